/*
 * Builds the jelly's ending, stopping before any picture is added here if beginConclusion fails.
 */
#include "tests/dishes/jelly/Jelly_View.h"

#include "app/game_state.h"

bool Jelly_View::init() {
    if (!beginConclusion("jelly"))
        return false;
    addPicture("kitchen_zoom_view.png", 512, 384);
    addTitle("Cooking.png", 519, 530);
    addNextButton();
    addOpenPanel();
    return true;
}
