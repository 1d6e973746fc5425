/*
 * Turns a tap on a decoration card into softy state: chooseDecoration records the number and sets
 * the step to 4, at which the hub counts the softy as finished.
 */
#include "dishes/softy/Phase_4_Softy_Cup_View2.h"

#include "app/game_state.h"
#include "dishes/softy/softy_state.h"

namespace {
void chooseDecoration(int n) {
    decoration_tag = n;
    decoration_tool = 1;
    softy_tool_Selection = 4;
}
}  // namespace

bool Phase_4_Softy_Cup_View2::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 4;
    static const SoftyChoiceKind kDecorations{
        "phase4_decoration_choice_%d.png", {-10000, -10000}, chooseDecoration};
    build(*this, kDecorations, widthRatio, heightRatio);
    cup3 = hub;
    return true;
}

bool Phase_4_Softy_Cup_View2::onTouchBegan(const kk::Touch& touch) {
    // Zero means that no card was hit, so the tap changes nothing.
    if (int n = cardAt(touch))
        choose(n, widthRatio, heightRatio);
    return true;
}
