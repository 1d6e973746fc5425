/*
 * Enters the tikki in the dish table and makes its seven scenes available by name. The scene names
 * in the row and in the makeScreen() calls of the other tikki files are plain strings, so they
 * must match the names registered here letter for letter; the compiler will not notice a
 * difference.
 */
#include "dishes/tikki/register_tikki.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View1.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View2.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View3.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View4.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View5.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View6.h"
#include "dishes/tikki/tikki_state.h"

void registerTikki() {
    DishRow row;
    row.name = "tikki";
    row.number = 5;
    row.order = 4;
    row.card = "4.png";
    row.cardX = 451;
    row.cardY = 394;
    row.lock = "tikkilock.png";
    row.firstScene = "Phase5_Salmon_Tikki_View";
    row.reset = resetTikki;
    row.busiestScene = "Phase5_Salmon_Tikki_View5";
    // Keeping the address is sound because the list is a function-local static, built on the first
    // call and alive until the process ends.
    row.variables = &tikkiVariables();
    registerDish(row);
    registerScreenClass<Phase5_Salmon_Tikki_View>("Phase5_Salmon_Tikki_View");
    registerScreenClass<Phase5_Salmon_Tikki_View1>("Phase5_Salmon_Tikki_View1");
    registerScreenClass<Phase5_Salmon_Tikki_View2>("Phase5_Salmon_Tikki_View2");
    registerScreenClass<Phase5_Salmon_Tikki_View3>("Phase5_Salmon_Tikki_View3");
    registerScreenClass<Phase5_Salmon_Tikki_View4>("Phase5_Salmon_Tikki_View4");
    registerScreenClass<Phase5_Salmon_Tikki_View5>("Phase5_Salmon_Tikki_View5");
    registerScreenClass<Phase5_Salmon_Tikki_View6>("Phase5_Salmon_Tikki_View6");
}
