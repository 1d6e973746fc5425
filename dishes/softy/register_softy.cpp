/*
 * Describes the softy to the dish table in one row and registers its five scene classes under
 * string keys, two of which the row repeats as its first and busiest scene, so such a key must
 * change in both places.
 */
#include "dishes/softy/register_softy.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "dishes/softy/Phase_4_Softy_Cup_View1.h"
#include "dishes/softy/Phase_4_Softy_Cup_View2.h"
#include "dishes/softy/Phase_4_Softy_Cup_View3.h"
#include "dishes/softy/Phase_4_Softy_Cup_View4.h"
#include "dishes/softy/softy_state.h"

void registerSofty() {
    DishRow row;
    row.name = "softy";
    row.number = 4;
    row.order = 1;
    row.card = "1.png";
    row.cardX = 149;
    row.cardY = 595;
    row.firstScene = "Phase_4_Softy_Cup_View";
    row.reset = resetSofty;
    row.busiestScene = "Phase_4_Softy_Cup_View1";
    // The list is a function's static, so this pointer stays valid after the local row is gone.
    row.variables = &softyVariables();
    registerDish(row);
    registerScreenClass<Phase_4_Softy_Cup_View>("Phase_4_Softy_Cup_View");
    registerScreenClass<Phase_4_Softy_Cup_View1>("Phase_4_Softy_Cup_View1");
    registerScreenClass<Phase_4_Softy_Cup_View2>("Phase_4_Softy_Cup_View2");
    registerScreenClass<Phase_4_Softy_Cup_View3>("Phase_4_Softy_Cup_View3");
    registerScreenClass<Phase_4_Softy_Cup_View4>("Phase_4_Softy_Cup_View4");
}
