#include "dishes/softy/Phase_4_Softy_Cup_View4.h"

#include <cmath>

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"

namespace {
// In the batter picture's own unscaled space: they turn with it.
constexpr float kYolks[3][2] = {{164, 200}, {77, 139}, {169, 114}};
constexpr float kMixCentre[2] = {128, 137};
}  // namespace

bool Phase_4_Softy_Cup_View4::init() {
    if (!Layer::init()) return false;
    AdBridge::showFullscreenAd();
    lockscene = 1;
    initCommon();
    mix_count = 0;
    Phase_Selection = 4;
    m_stir = Stirring(widthRatio, heightRatio);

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
    return true;
}

bool Phase_4_Softy_Cup_View4::onTouchBegan(const kk::Touch& touch) {
    auto& hand = *hub->panel_hand;
    if (reach(batter, touch)) {
        mixOnce(touch.location);
        m_stir.start(touch.location);
    }
    if (reach(next_button, touch) && next_button->opacity() == 255) {
        parkHand(hand, {-1000, -1000});
        softy_tool_Selection = 2;
        changeScene(Phase_4_Softy_Cup_View::createScene());
    }
    return true;
}

void Phase_4_Softy_Cup_View4::mixOnce(kk::Vec2 toward) {
    auto& hand = *hub->panel_hand;
    hand.setPosition({-1000, -1000});
    const kk::Vec2 d = toward - batter->position();
    const float a = std::atan2(d.y, d.x);
    batter->runAction(kk::rotateBy(0.1f, -a * 57.29578f));
    ++mix_count;
    if (mix_count == 7) {
        mix_1->setOpacity(255);
    } else if (mix_count == 15) {
        mix_2->setOpacity(255);
    } else if (mix_count > 19) {
        mix_3->setOpacity(255);
        next_button->setOpacity(255);
        hand.setPosition(at(980, 540));
        hand.setRotation(0);
    }
}

void Phase_4_Softy_Cup_View4::onTouchMoved(const kk::Touch& touch) {
    if (!reach(batter, touch)) {
        m_stir.stop();
    } else if (!m_stir.stirring()) {
        m_stir.start(touch.location);
    } else {
        for (int n = m_stir.moveTo(touch.location); n > 0; --n)
            mixOnce(touch.location);
    }
    logTouchMove(touch);
}

void Phase_4_Softy_Cup_View4::onTouchEnded(const kk::Touch&) {
    m_stir.stop();
}

void Phase_4_Softy_Cup_View4::onTouchCancelled(const kk::Touch&) {
    m_stir.stop();
}

bool Phase_4_Softy_Cup_View4::showStepHint() {
    auto& hand = *hub->panel_hand;
    if (hand.numberOfRunningActions() == 0)
        hand.runAction(handPulse());
    if (mix_count > 19) {
        hand.setPosition(at(980, 540));
        hand.setRotation(0);
    } else {
        hand.setPosition(at(501, 500));
        hand.setRotation(180);
    }
    return true;
}
