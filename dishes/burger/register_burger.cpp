/*
 * Enters the burger in the dish table and registers its three scenes by name, so that other code
 * can build them from a string.
 */
#include "dishes/burger/register_burger.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/burger/Phase2_Burger_View.h"
#include "dishes/burger/Phase2_Burger_View1.h"
#include "dishes/burger/Phase2_Burger_View2.h"

void registerBurger() {
    DishRow row;
    row.name = "burger";
    row.number = 2;
    row.order = 3;
    row.card = "3.png";
    row.cardX = 181;
    row.cardY = 378;
    row.lock = "burgerlock.png";
    row.firstScene = "Phase2_Burger_View";
    row.busiestScene = "Phase2_Burger_View";
    registerDish(row);
    registerScreenClass<Phase2_Burger_View>("Phase2_Burger_View");
    registerScreenClass<Phase2_Burger_View1>("Phase2_Burger_View1");
    // This string must match the one the assembly passes to makeScreen when next is tapped.
    registerScreenClass<Phase2_Burger_View2>("Phase2_Burger_View2");
}
