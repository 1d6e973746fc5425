#include "menus/Home_Screen.h"

#include "app/ad_bridge.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"

namespace {

// Positions are in a 1024 by 768 layout: the background at (512, 384) sits in its middle.
struct Placed {
    const char* picture;
    float x, y;
};
// Drawn in this order, scaled by the ratios.
constexpr Placed kScenery[] = {
    {"bg.png", 512, 384},     {"cloud.png", -100, 690}, {"cloud.png", -2000, 690},
    {"sun.png", 161, 683},    {"tree.png", 126, 471},   {"cooking_board.png", 517, 597},
    {"burger.png", 709, 660}, {"mom.png", 509, 669},    {"Cooking.png", 509, 441},
};

}  // namespace

bool Home_Screen::init() {
    if (!Layer::init())
        return false;
    setKeyboardEnabled(true);
    AdBridge::showFullscreenAd();
    AdBridge::showBannerAd(0);
    initCommon();

    for (const Placed& p : kScenery) addPicture(p.picture, p.x, p.y);
    auto button = [this](const char* picture, float x, float y) {
        auto s = kk::Sprite::create(picture);
        s->setPosition(at(x, y));
        s->setScale(uniformScale());
        addChild(s);
        return s;
    };
    play_button = button("play.png", 509, 260);
    more_button = button("mainmore.png", 510, 134);
    sound_button = button("sound.png", 57, 134);
    answersOn({play_button, more_button, sound_button});
    // Pulsing from the start but hidden until a child waits: showing it then costs nothing.
    hand = addHand(509, 210);
    hand->runAction(handPulse());
    hand->setVisible(false);

    auto& audio = kk::Director::instance().audio();
    if (sound == 1) {
        audio.playMusic("BG.mp3", true);
        audio.setMusicVolume(1);
        sound_button->setPicture("sound.png");
    } else if (sound == 0) {
        audio.setMusicVolume(0);
        audio.stopAllEffects();
        sound_button->setPicture("mute.png");
    }
    return true;
}

// Changes the volume and not the track, which plays on silently while muted. Any value but 1
// counts as off, so the first tap then sets 1.
void Home_Screen::Sound_Method() {
    auto& audio = kk::Director::instance().audio();
    if (sound == 1) {
        audio.setMusicVolume(0);
        sound_button->setPicture("mute.png");
        sound = 0;
    } else {
        audio.setMusicVolume(1);
        sound_button->setPicture("sound.png");
        sound = 1;
    }
}

// init has already placed the hand at (509, 210), 50 below the middle of the play button at (509,
// 260), so only its visibility changes here.
bool Home_Screen::showStepHint() {
    hand->setVisible(true);
    return true;
}

bool Home_Screen::onTouchBegan(const kk::Touch& touch) {
    // Beside the play button counts too, but not where the more button is drawn: at 16:9
    // the two lie close, and on a phone's shape their boxes overlap, where the more
    // button, drawn over the play button, takes the tap alone.
    if (reach(play_button, touch) && !hit(more_button, touch)) {
        tap_sound();
        play_button->runAction(kk::sequence(kk::rotateBy(0.5f, 360)));
        fadeToScene(makeScreen("Level_Screen"));
    }
    if (hit(sound_button, touch)) {
        tap_sound();  // before the toggle: heard when switching off, not when switching on
        Sound_Method();
    }
    if (hit(more_button, touch)) {
        tap_sound();
        AdBridge::hideBannerAd();
    }
    return true;
}

void Home_Screen::onKeyReleased(int code) {
    if (code != kk::kKeyBack)
        return;
    kk::Director::instance().end();
    // Ending the run drops every listener with the scene; nothing else can reach it.
}
