#include "dishes/cake/Phase3_Cacke_View2.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st13;

namespace {

// The smoother looks, in the batter picture's own unscaled space; each also takes the
// batter's factor itself, so it is drawn at the square of it.
struct Look {
    const char* picture;
    float x, y;
};
constexpr Look kLooks[] = {
    {"phase3_mixing_2.png", 157, 81},
    {"phase3_mixing_3.png", 159, 90},
    {"phase3_mixing_4.png", 161, 98},
};
// The tap that shows each look, and the one that shows the next button.
constexpr int kLookAt[] = {10, 15, 17};
constexpr int kDoneAt = 20;
// The bowl's rim as drawn (design points): the hand's fingertip rests on its back edge.
constexpr float kRim[4] = {513, 286, 200, 77};  // centre, half width, half height

}  // namespace

bool Phase3_Cacke_View2::init() {
    if (!Layer::init())
        return false;
    initCommon();
    Phase_Selection = 3;
    m_stir = Stirring(widthRatio, heightRatio);

    addPicture("kitchen_zoom_view.png", 512, 384);
    next_button = addMarker("next.png", 972, 606);
    addPicture("phase3_zoom_back_bowl.png", 513, 241);
    const float factor = (widthRatio + heightRatio) * 0.8f / 2;
    batter = kk::Sprite::create("phase3_mixing_1.png");
    batter->setPosition(at(509, 249));
    batter->setScale(factor);
    addChild(batter);
    kk::Ref<kk::Sprite>* looks[] = {&mixing_2, &mixing_3, &mixing_4};
    for (int k = 0; k < 3; ++k) {
        auto look = kk::Sprite::create(kLooks[k].picture);
        look->setPosition(kLooks[k].x, kLooks[k].y);
        look->setScale(factor);
        look->setOpacity(0);
        batter->addChild(look);
        *looks[k] = look;
    }
    addPicture("phase3_zoom_bowl_shadow.png", 519, 177);
    addPicture("phase3_zoom_up_bowl.png", 514, 239);
    hand = addPicture("hand.png", 519, 411);
    hand->setRotation(180);
    hand->runAction(handPulse());

    panel = Setting_Panel::addGathered(*this, 1000);
    st13 = panel;
    return true;
}

bool Phase3_Cacke_View2::onTouchBegan(const kk::Touch& touch) {
    if (reach(next_button, touch) && next_button->opacity() == 255) {
        // The kitchen reads these while it is built.
        cacke_tool_selection = 1;
        cacke_panel_selection = 2;
        changeScene(makeScreen("Phase3_Cacke_View"));
    }
    if (inBatter(touch)) {
        mixOnce();
        m_stir.start(touch.location);
    }
    return true;
}

bool Phase3_Cacke_View2::inBatter(const kk::Touch& touch) const {
    if (reach(batter, touch))
        return true;
    const float dx = (touch.location.x / widthRatio - kRim[0]) / (kRim[2] + kFingerMargin);
    const float dy = (touch.location.y / heightRatio - kRim[1]) / (kRim[3] + kFingerMargin);
    return dx * dx + dy * dy <= 1;
}

void Phase3_Cacke_View2::mixOnce() {
    hand->setPosition({-10000, -10000});
    ++mix_count;
    kk::Ref<kk::Sprite>* looks[] = {&mixing_2, &mixing_3, &mixing_4};
    for (int k = 0; k < 3; ++k)
        if (mix_count == kLookAt[k])
            (*looks[k])->setOpacity(255);
    if (mix_count == kDoneAt) {
        next_button->setOpacity(255);
        hand->setPosition(at(980, 540));
        hand->setRotation(0);
        hand->runAction(handPulseShown());
    }
}

void Phase3_Cacke_View2::onTouchMoved(const kk::Touch& touch) {
    if (!inBatter(touch)) {
        m_stir.stop();
    } else if (!m_stir.stirring()) {
        m_stir.start(touch.location);
    } else {
        for (int n = m_stir.moveTo(touch.location); n > 0; --n)
            mixOnce();
    }
    logTouchMove(touch);
}

void Phase3_Cacke_View2::onTouchEnded(const kk::Touch&) {
    m_stir.stop();
}

void Phase3_Cacke_View2::onTouchCancelled(const kk::Touch&) {
    m_stir.stop();
}

// Before the twentieth tap the hand over the batter, from then on at the next button,
// where taps after the twentieth no longer bring it back by themselves.
bool Phase3_Cacke_View2::showStepHint() {
    if (mix_count >= kDoneAt) {
        hand->setPosition(at(980, 540));
        hand->setRotation(0);
    } else {
        hand->setPosition(at(519, 411));
        hand->setRotation(180);
    }
    return true;
}
