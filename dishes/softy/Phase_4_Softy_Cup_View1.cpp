/*
 * Turns a tap on a flavour card into softy state: the shared choice finds the card, and
 * chooseFlavour records its number and moves the hub on to step 3.
 */
#include "dishes/softy/Phase_4_Softy_Cup_View1.h"

#include "app/game_state.h"
#include "dishes/softy/softy_state.h"

namespace {
void chooseFlavour(int n) {
    softy_tag = n;
    // The hub's decoration tool waits for this flag.
    softy_tool = 1;
    softy_tool_Selection = 3;
}
}  // namespace

bool Phase_4_Softy_Cup_View1::init() {
    if (!initScreen())
        return false;
    Phase_Selection = 4;
    static const SoftyChoiceKind kFlavours{
        "Phase4_softy_choice_%d.png", {-10000, -1000}, chooseFlavour};
    build(*this, kFlavours, widthRatio, heightRatio);
    cup = hub;
    return true;
}

bool Phase_4_Softy_Cup_View1::onTouchBegan(const kk::Touch& touch) {
    if (int n = cardAt(touch))
        choose(n, widthRatio, heightRatio);
    return true;
}
