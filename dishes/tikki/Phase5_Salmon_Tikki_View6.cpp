/*
 * Builds the closing scene in one pass on top of the shared conclusion: beginConclusion must
 * succeed first, then the plate, the tikkis, the title, the next button and the panel are added.
 */
#include "dishes/tikki/Phase5_Salmon_Tikki_View6.h"

#include "app/game_state.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st11;

namespace {
constexpr float kTikkiAt[Phase5_Salmon_Tikki_View6::kTikkis][2] = {
    {602, 313}, {502, 252}, {486, 346}};
}  // namespace

bool Phase5_Salmon_Tikki_View6::init() {
    if (!beginConclusion("tikki"))
        return false;
    Phase_Selection = 5;

    addPicture("kitchen_zoom_view.png", 512, 384);
    addPicture("phase5_Tool-4_plate8.png", 528, 282);
    // Shifts from 0-based to 1-based: kTikkiAt[0] becomes tikki_points[1], (602, 313).
    for (int t = 1; t <= kTikkis; ++t) tikki_points[t] = {kTikkiAt[t - 1][0], kTikkiAt[t - 1][1]};
    for (int t = 1; t <= kTikkis; ++t) {
        const kk::Vec2 p = tikki_points[t];
        tikkis[t] = addPicture("phase5_Tool-4_tiki9.png", p.x, p.y);
        // Shares its tikki's point and is added after it.
        garnishes[t] = addPicture("phase5_Tool-4_corianderindian7.png", p.x, p.y);
    }
    addTitle("aloo_tikki.png", 488, 517);
    addNextButton();
    st11 = addOpenPanel();
    return true;
}
