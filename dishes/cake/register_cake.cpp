/*
 * Enters the cake in the game's dish table and makes its scenes buildable by name. One row carries
 * the dish's card, lock picture, reset function and variables; the scenes then reach one another
 * by passing a registered name to makeScreen.
 */
#include "dishes/cake/register_cake.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/cake/Phase3_Cacke_View.h"
#include "dishes/cake/Phase3_Cacke_View1.h"
#include "dishes/cake/Phase3_Cacke_View2.h"
#include "dishes/cake/Phase3_Cacke_View3.h"
#include "dishes/cake/Phase3_Cacke_View4.h"
#include "dishes/cake/Phase3_Cacke_View5.h"
#include "dishes/cake/Phase3_Cacke_View6.h"
#include "dishes/cake/cake_state.h"

void registerCake() {
    DishRow row;
    row.name = "cake";
    row.number = 3;
    row.order = 5;
    row.card = "5.png";
    row.cardX = 311;
    row.cardY = 198;
    row.lock = "cakelock.png";
    row.firstScene = "Phase3_Cacke_View";
    row.reset = resetCake;
    row.busiestScene = "Phase3_Cacke_View5";
    // The row takes the list's address, so what cakeVariables() returns must outlive the row.
    row.variables = &cakeVariables();
    row.cardBefore = "tikki";  // the selection screen tests the cake's card first
    registerDish(row);
    // The row's firstScene and busiestScene are plain strings too, and must match these names
    // letter for letter.
    registerScreenClass<Phase3_Cacke_View>("Phase3_Cacke_View");
    registerScreenClass<Phase3_Cacke_View1>("Phase3_Cacke_View1");
    registerScreenClass<Phase3_Cacke_View2>("Phase3_Cacke_View2");
    registerScreenClass<Phase3_Cacke_View3>("Phase3_Cacke_View3");
    registerScreenClass<Phase3_Cacke_View4>("Phase3_Cacke_View4");
    registerScreenClass<Phase3_Cacke_View5>("Phase3_Cacke_View5");
    registerScreenClass<Phase3_Cacke_View6>("Phase3_Cacke_View6");
}
