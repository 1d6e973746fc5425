#include "dishes/common/batter_eggs.h"

#include "app/scene_layer.h"
#include "engine/director.h"
#include "engine/log.h"

namespace {
const kk::Vec2 kAway{-1000, -1000};  // screen points: off the screen
}  // namespace

bool BatterEggs::eggTouchBegan(const kk::Touch& touch, bool ready, SceneLayer& clicker,
                               kk::Sprite& hand) {
    if (!current())
        return false;
    const int e = egg_index;
    if (!eggs[e] || !eggs[e]->boundingBox().containsPoint(touch.location) || !ready)
        return false;
    hand.setPosition({m_layout.handAway[0], m_layout.handAway[1]});
    egg_picked = false;
    cracked_egg_picked = false;
    clicker.tap_sound();
    egg_picked = true;
    auto& audio = kk::Director::instance().audio();
    if (egg_cracked[e]) {
        audio.stopAllEffects();
        cracked_egg_picked = true;
    }
    if (!egg_placed[e])
        return false;
    audio.stopAllEffects();
    playEffect("Egg brack.mp3");
    if (m_layout.tipsWhenOpened)
        eggs[e]->runAction(kk::easeSineIn(kk::rotateTo(0.2f, 90)));
    egg_pouring = true;
    return true;
}

void BatterEggs::eggTouchMoved(const kk::Touch& touch) {
    if (!current())
        return;
    const int e = egg_index;
    auto& egg = eggs[e];
    // Both rules are tried on every move: after an egg has opened, the flags are still
    // set, so the next egg follows the finger at once.
    if (egg_picked && !egg_cracked[e]) {
        egg->setPosition(touch.location);
        if (crack_line->boundingBox().intersectsRect(egg->boundingBox())) {
            if (e > 1)
                kk::log("Egg++++++++%d", e);
            playEffect("Egg crack.mp3");
            egg->setPicture("phase3_egg.png");
            egg_cracked[e] = true;
            putEggHome(e);
        }
    }
    if (cracked_egg_picked && !egg_placed[e]) {
        egg->setPosition(touch.location);
        if (egg_spot->boundingBox().intersectsRect(egg->boundingBox())) {
            egg->setPosition(eggPoint(m_layout.spot));
            egg_placed[e] = true;
        }
    }
}

bool BatterEggs::eggTouchEnded() {
    if (!current())
        return false;
    const int e = egg_index;
    if (!egg_picked || egg_cracked[e])
        return false;
    putEggHome(e);
    eggs[e]->setLocalZOrder(m_layout.z[e]);
    egg_picked = false;
    cracked_egg_picked = false;
    return true;
}

void BatterEggs::putEggHome(int e) {
    eggs[e]->setPosition(eggPoint(m_layout.home[e]));
}

kk::Ref<kk::Sprite> BatterEggs::addShellPart(kk::Node& layer, const char* picture, const float p[2],
                                             int z) {
    auto s = kk::Sprite::create(picture);
    s->setPosition(eggPoint(p));
    s->setScale(m_widthRatio, m_heightRatio);
    layer.addChild(s, z);
    return s;
}

void BatterEggs::openEgg(kk::Node& layer) {
    if (!current())
        return;
    const int e = egg_index;
    shell_half1 = addShellPart(layer, "phase4_egg_1.png", m_layout.leftShell, 0);
    shell_half1->setAnchorPoint({0, 0.5f});
    shell_half2 = addShellPart(layer, "phase4_egg_2.png", m_layout.rightShell, 0);
    shell_half2->setAnchorPoint({1, 0.5f});
    yolk = addShellPart(layer, "phase4egg.png", m_layout.content, 200);
    shell_half1->runAction(kk::easeSineIn(kk::rotateBy(1.0f, -30)));
    shell_half2->runAction(kk::easeSineIn(kk::rotateBy(1.0f, 30)));
    eggs[e]->setOpacity(0);
    yolk->runAction(kk::easeSineIn(kk::moveTo(1.5f, eggPoint(m_layout.contentTo[e]))));
}

bool BatterEggs::eggOpened(kk::Sprite& hand) {
    if (!current())
        return false;
    if (shell_half1)
        shell_half1->setOpacity(0);
    if (shell_half2)
        shell_half2->setOpacity(0);
    ++egg_index;
    egg_pouring = false;
    const bool last = egg_index == 4;
    if (last) {
        egg_picked = false;
        cracked_egg_picked = false;
        for (int e = 1; e <= 3; ++e)
            if (eggs[e])
                eggs[e]->setPosition(kAway);
        if (shell_half1)
            shell_half1->setPosition(kAway);
        if (shell_half2)
            shell_half2->setPosition(kAway);
        egg_index = 0;
        hand.setRotation(180);
        hand.setPosition(eggPoint(m_layout.handAfter));
    }
    kk::log("++++++++++++%d", egg_index);
    return last;
}
