#include "dishes/softy/Phase_4_Softy_Cup_View4.h"

#include "app/ad_bridge.h"
#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "dishes/softy/softy_state.h"

namespace {
// In the batter picture's own unscaled space: they turn with it.
constexpr float kYolks[3][2] = {{164, 200}, {77, 139}, {169, 114}};
constexpr float kMixCentre[2] = {128, 137};

// The batter turns towards each tap; from the twentieth on, each tap brings the hand back
// to the next button.
constexpr MixingRow kMixing{{7, 15, 20},
                            20,
                            /*doneAgain*/ true,
                            /*pulseWhenDone*/ false,
                            /*turnsBatter*/ true,
                            {-1000, -1000},
                            {501, 500},
                            {0, 0, 0, 0}};
}  // namespace

bool Phase_4_Softy_Cup_View4::init() {
    if (!Layer::init())
        return false;
    AdBridge::showFullscreenAd();
    // Reaching the mixing opens the next dish: the softy's place in the play order.
    if (const DishRow* row = dishNamed("softy"))
        lockscene = row->order;
    initCommon();
    mix_count = 0;
    Phase_Selection = 4;

    hub = embedSoftyHub(*this, {-1000, -1000});  // screen points
    cup2 = hub;
    hub->panel_hand->setRotation(180);
    hub->panel_hand->setPosition(at(501, 500));

    next_button = addPicture("next.png", 972, 606);
    next_button->setOpacity(0);
    bowl = addPicture("phase4_main_bowl.png", 503, 308);
    batter = addPicture("phase4_mix_flour.png", 505, 307);
    auto child = [this](const char* picture, const float* p, int opacity) {
        auto s = kk::Sprite::create(picture);
        s->setPosition(p[0], p[1]);
        s->setOpacity(opacity);
        batter->addChild(s);
        return s;
    };
    for (const auto& y : kYolks) child("phase4egg.png", y, 255);
    mix_1 = child("phase4_mix_1.png", kMixCentre, 0);
    mix_2 = child("phase4_mix_2.png", kMixCentre, 0);
    mix_3 = child("phase4_mix_3.png", kMixCentre, 0);
    startMixing(kMixing, hub->panel_hand, {mix_1, mix_2, mix_3});
    return true;
}

bool Phase_4_Softy_Cup_View4::onTouchBegan(const kk::Touch& touch) {
    mixTouchBegan(touch);
    if (nextTapped(touch)) {
        parkHand(*hub->panel_hand, {-1000, -1000});
        softy_tool_Selection = 2;
        changeScene(Phase_4_Softy_Cup_View::createScene());
    }
    return true;
}
