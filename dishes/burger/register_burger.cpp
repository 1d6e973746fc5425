/*
 * Enters the burger in the dish table and registers its three scenes by name. The table row names
 * Phase2_Burger_View twice, and that string has to stay the same as the one registered below.
 */
#include "dishes/burger/register_burger.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/burger/Phase2_Burger_View.h"
#include "dishes/burger/Phase2_Burger_View1.h"
#include "dishes/burger/Phase2_Burger_View2.h"

void registerBurger() {
    registerDish({"burger", 2, 3, "3.png", 181, 378, "burgerlock.png", "Phase2_Burger_View",
                  nullptr, "Phase2_Burger_View", nullptr});
    registerScreenClass<Phase2_Burger_View>("Phase2_Burger_View");
    registerScreenClass<Phase2_Burger_View1>("Phase2_Burger_View1");
    registerScreenClass<Phase2_Burger_View2>("Phase2_Burger_View2");
}
