/*
 * Enters the pizza as one dish row and registers its three scene classes. Scenes are found by
 * string, so firstScene and busiestScene must match registered names exactly, as must the name the
 * oven passes to makeScreen.
 */
#include "dishes/pizza/register_pizza.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/pizza/Phase1_Pizza_View.h"
#include "dishes/pizza/Phase1_Pizza_View1.h"
#include "dishes/pizza/Phase1_Pizza_View2.h"

void registerPizza() {
    DishRow row;
    row.name = "pizza";
    row.number = 1;
    row.order = 2;
    row.card = "2.png";
    row.cardX = 426;
    row.cardY = 595;
    row.lock = "pizzalock.png";
    row.firstScene = "Phase1_Pizza_View";
    row.busiestScene = "Phase1_Pizza_View2";
    registerDish(row);
    registerScreenClass<Phase1_Pizza_View>("Phase1_Pizza_View");
    registerScreenClass<Phase1_Pizza_View1>("Phase1_Pizza_View1");
    registerScreenClass<Phase1_Pizza_View2>("Phase1_Pizza_View2");
}
