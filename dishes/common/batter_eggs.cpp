/*
 * Runs the eggs one at a time: a drag to the rim cracks the current egg, a second carry holds it
 * over the bowl, and a tap there opens it. Touch handlers move egg_index's egg through egg_cracked
 * and egg_placed; when eggTouchBegan returns true the egg is ready for openEgg, and eggOpened must
 * follow to advance to the next. Eggs use slots 1 to 3, which leaves 0 free to mean none.
 */
#include "dishes/common/batter_eggs.h"

#include <utility>

#include "app/scene_helpers.h"
#include "app/scene_layer.h"
#include "engine/director.h"
#include "engine/log.h"

namespace {
const kk::Vec2& kAway = kOffScreen;
// A small finger lands a little beside the egg it aims at (design units).
constexpr float kFingerMargin = 20;
}  // namespace

// Homes and z-orders are copied because eggTouchBegan swaps them between eggs.
BatterEggs::BatterEggs(const EggLayout& layout) : m_layout(layout) {
    for (int e = 0; e < 4; ++e) {
        m_home[e][0] = layout.home[e].x;
        m_home[e][1] = layout.home[e].y;
        m_z[e] = layout.z[e];
    }
}

// Returns 0 when no later uncracked egg lies under the point. With egg 1 current and eggs 2 and 3
// overlapping at equal z-order, best becomes 2, then 3.
int BatterEggs::laterEggAt(kk::Vec2 p) const {
    int best = 0;
    for (int k = egg_index + 1; k <= 3; ++k) {
        if (!eggs[k] || egg_cracked[k] || !eggs[k]->boundingBox().containsPoint(p))
            continue;
        // Of two eggs drawn here, the one on top: the higher z-order, or the later one.
        if (!best || eggs[k]->localZOrder() >= eggs[best]->localZOrder())
            best = k;
    }
    return best;
}

// Dividing by the ratios turns the screen point into design units, the units of the bowl and the
// margin.
bool BatterEggs::overBowl(kk::Vec2 p, float margin) const {
    return m_layout.bowl.contains(p.x / m_widthRatio, p.y / m_heightRatio, margin);
}

// True only when this touch opens an egg held over the bowl; a touch that merely picks an egg up
// returns false, just like one that is ignored.
bool BatterEggs::eggTouchBegan(const kk::Touch& touch, bool ready, bool pointed,
                               SceneLayer& clicker, HintHand& hand) {
    if (!current())
        return false;
    int e = egg_index;
    if (!eggs[e] || !ready)
        return false;
    const kk::Vec2 p = touch.location;
    if (!eggs[e]->boundingBox().containsPoint(p)) {
        // A cracked egg has to be finished first, so it is not exchanged for another.
        const int other = egg_cracked[e] ? 0 : laterEggAt(p);
        if (other) {
            // The touched egg takes the current number, along with its home and z-order, so it
            // still returns to its own place. The cracked and placed flags stay put, as both eggs
            // are still whole.
            std::swap(eggs[e], eggs[other]);
            std::swap(m_home[e], m_home[other]);
            std::swap(m_z[e], m_z[other]);
        } else {
            const kk::Rect b = eggs[e]->boundingBox();
            const float mx = kFingerMargin * m_widthRatio, my = kFingerMargin * m_heightRatio;
            if (!pointed && !kk::Rect(b.minX() - mx, b.minY() - my, b.size.width + 2 * mx,
                                      b.size.height + 2 * my)
                                 .containsPoint(p))
                return false;
        }
    }
    hand.moveTo({m_layout.handAway.x, m_layout.handAway.y});
    egg_picked = false;
    cracked_egg_picked = false;
    clicker.tap_sound();
    egg_picked = true;
    auto& audio = kk::Director::instance().audio();
    // Carrying is allowed only for an egg that was already cracked when the touch began, so the
    // touch that cracks the first egg does not also carry it.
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
    // Keeps eggHint silent until eggOpened clears it.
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
        // Cracking sends the egg home at once, and egg_cracked then stops this branch from
        // dragging it further.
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
        // Either the egg's box meets the spot or the finger itself is over the bowl; the wider
        // margin applies only on release.
        if (egg_spot->boundingBox().intersectsRect(egg->boundingBox()) ||
            overBowl(touch.location, 0))
            holdOverBowl(e);
    }
}

void BatterEggs::holdOverBowl(int e) {
    eggs[e]->setPosition(eggPoint(m_layout.spot));
    egg_placed[e] = true;
}

// True only when a whole egg is let go and sent home. A cracked one stays where it was dropped, or
// snaps over the bowl if released within 20 design units of it.
bool BatterEggs::eggTouchEnded(const kk::Touch& touch) {
    if (!current())
        return false;
    const int e = egg_index;
    if (egg_picked && egg_cracked[e]) {
        if (cracked_egg_picked && !egg_placed[e] && overBowl(touch.location, kFingerMargin))
            holdOverBowl(e);
        return false;
    }
    if (!egg_picked)
        return false;
    putEggHome(e);
    eggs[e]->setLocalZOrder(m_z[e]);
    egg_picked = false;
    cracked_egg_picked = false;
    return true;
}

// The hand follows the egg's progress: from egg to rim while whole, from egg to bowl once cracked,
// and a pulse over the bowl when it waits for the tap.
bool BatterEggs::eggHint(HintHand& hand) const {
    if (!current() || egg_pouring || !eggs[egg_index])
        return false;
    const int e = egg_index;
    const kk::Vec2 at = eggs[e]->position();
    const kk::Vec2 above{at.x, at.y + 50 * m_heightRatio};
    const DesignPoint spot = m_layout.spot;
    const kk::Vec2 overSpot = handAbove(spot.x, spot.y, m_widthRatio, m_heightRatio);
    if (egg_placed[e])
        hand.pulseAt(overSpot, 180);
    else if (egg_cracked[e])
        hand.sweep(above, overSpot);
    else
        hand.sweep(above, handAbove(m_layout.rim.x, m_layout.rim.y, m_widthRatio, m_heightRatio));
    return true;
}

void BatterEggs::putEggHome(int e) {
    eggs[e]->setPosition(eggPoint(m_home[e]));
}

kk::Ref<kk::Sprite> BatterEggs::addShellPart(kk::Node& layer, const char* picture, DesignPoint p,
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
    // The egg's sprite is only made transparent, so eggOpened can still move it away at the end.
    const int e = egg_index;
    shell_half1 = addShellPart(layer, "phase4_egg_1.png", m_layout.leftShell, 0);
    shell_half1->setAnchorPoint({0, 0.5f});
    shell_half2 = addShellPart(layer, "phase4_egg_2.png", m_layout.rightShell, 0);
    shell_half2->setAnchorPoint({1, 0.5f});
    yolk = addShellPart(layer, "phase4egg.png", m_layout.content, 200);
    shell_half1->runAction(kk::easeSineIn(kk::rotateBy(1.0f, -30)));
    shell_half2->runAction(kk::easeSineIn(kk::rotateBy(1.0f, 30)));
    eggs[e]->setOpacity(0);
    // contentTo goes by the egg's turn, not its sprite, so a swapped egg's yolk still lands in the
    // place for that turn. The shells stop turning after 1 s, half a second before the yolk
    // arrives.
    yolk->runAction(kk::easeSineIn(kk::moveTo(1.5f, eggPoint(m_layout.contentTo[e]))));
}

bool BatterEggs::eggOpened(HintHand& hand) {
    if (!current())
        return false;
    if (shell_half1)
        shell_half1->setOpacity(0);
    if (shell_half2)
        shell_half2->setOpacity(0);
    // After the third egg the index goes from 3 to 4, which marks the end, and is reset to 0 below
    // so that 4 is not left behind as an array index.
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
        hand.turnTo(180);
        hand.moveTo(eggPoint(m_layout.handAfter));
    }
    kk::log("++++++++++++%d", egg_index);
    return last;
}
