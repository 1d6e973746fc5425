#include "dishes/burger/Phase2_Burger_View2.h"

#include "app/scene_helpers.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st16;

namespace {

struct Placed {
    const char* picture;
    float x, y;
};
// Always the same stack, wherever the pieces were dropped in the assembly, and at the full
// ratio scale.
constexpr Placed kBurger[] = {
    {"kitchen_zoom_view.png", 512, 384},
    {"phase2_plate.png", 522, 270},
    {"dwn_burger.png", 522, 270},
    {"tiki.png", 524, 286},
    {"Phase2_onion_slice1.png", 526, 315},
    {"tomato.png", 562, 340},
    {"cabij.png", 544, 348},
    {"Phase2_burger_cheese.png", 531, 347},
    {"phase2_top_burger.png", 529, 391},
};
// Under next, as on the other scenes of the burger.

}  // namespace

bool Phase2_Burger_View2::init() {
    if (!beginConclusion("burger"))
        return false;
    for (const Placed& p : kBurger) addPicture(p.picture, p.x, p.y);
    addTitle("Phase2_burger_conclusion.png", 543, 600);
    addNextButton();
    st16 = addOpenPanel();
    return true;
}

bool Phase2_Burger_View2::showStepHint() {
    if (!hand)
        hand = addHand(kHandAtNext.x, kHandAtNext.y);
    hand->stopAllActions();
    hand->setPosition(at(kHandAtNext));
    hand->runAction(handPulseShown());
    return true;
}
