/*
 * Adds the jelly's dish row and the scene class that row names.
 */
#include "tests/dishes/jelly/register_jelly.h"

#include "app/dish_table.h"
#include "app/screen_registry.h"
#include "tests/dishes/jelly/Jelly_View.h"

void registerJelly() {
    DishRow row;
    row.name = "jelly";
    row.number = 6;
    // The next free place; a taken one or a gap is refused.
    row.order = 6;  // after the cake
    row.card = "next.png";
    row.cardX = 700;
    row.cardY = 250;
    row.lock = "CloseNormal.png";
    row.firstScene = "Jelly_View";
    row.busiestScene = "Jelly_View";
    registerDish(row);
    registerScreenClass<Jelly_View>("Jelly_View");
}
