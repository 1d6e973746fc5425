/*
 * Enters the pizza in the dish table and ties each scene name to its class, so that a lookup by
 * string, such as the oven scene's makeScreen("Phase1_Pizza_View2"), finds it.
 */
#include "dishes/pizza/register_pizza.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/pizza/Phase1_Pizza_View.h"
#include "dishes/pizza/Phase1_Pizza_View1.h"
#include "dishes/pizza/Phase1_Pizza_View2.h"

void registerPizza() {
    registerDish({"pizza", 1, 2, "2.png", 426, 595, "pizzalock.png", "Phase1_Pizza_View", nullptr,
                  "Phase1_Pizza_View2", nullptr});
    registerScreenClass<Phase1_Pizza_View>("Phase1_Pizza_View");
    registerScreenClass<Phase1_Pizza_View1>("Phase1_Pizza_View1");
    registerScreenClass<Phase1_Pizza_View2>("Phase1_Pizza_View2");
}
