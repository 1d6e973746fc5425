// Reads the pointing hand off the screen, as a child sees it, and does what it shows: a
// tap on its fingertip for a pulse, a drag from where a sweep starts to where it ends.
// Nothing here knows a scene: the hand is whatever "hand.png" is drawn on the screen.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene_query.h"
#include "tests/support/game_fixture.h"

namespace hand_test {

// What the hand shows, in design points: a pulse at `from`, or a sweep from `from` to `to`.
struct Pointing {
    kk::Vec2 from, to;
    bool sweep = false;
};

// A child's run through a few screens by the hand alone.
struct Followed {
    int gestures = 0;
    float longestWait = 0;  // seconds with no hand on the screen
    std::string stuckOn;    // the screen where no hand came, if one did not
};

class HandReader : public game_test::GameTest {
protected:
    // The hand drawn on the screen now (the topmost), or null.
    const kk::Sprite* shownHand() const {
        kk::Scene* scene = director().runningScene();
        if (!scene)
            return nullptr;
        std::vector<kk::ShownPicture> shown;
        kk::shownPictures(*scene, backend.screenSize(), shown);
        const kk::Sprite* hand = nullptr;
        for (const auto& p : shown)
            if (p.sprite->picture() == "hand.png")
                hand = p.sprite;
        return hand;
    }
    // Its fingertip in design points: half the hand's height in design units from its
    // middle, along where it points (0 up, clockwise).
    kk::Vec2 fingertip(const kk::Sprite& hand) const {
        const float r = hand.rotation() * 3.14159265f / 180;
        const kk::Vec2 middle = design(hand.position());
        return {middle.x + 50 * std::sin(r), middle.y + 50 * std::cos(r)};
    }

    // Frames until a hand shows or the screen `until` runs, at most `limit` seconds; the
    // seconds waited, or -1 when no hand came.
    float waitForHand(float limit, const std::string& until = "") {
        const float dt = director().animationInterval();
        for (float waited = 0; waited <= limit; waited += dt) {
            if (shownHand() || (!until.empty() && runningName() == until))
                return waited;
            frames(1);
        }
        return -1;
    }

    // Watches a hand that shows: one that keeps still for half a second pulses; one that
    // moves sweeps, read over a whole round from the moment it shows again.
    Pointing readHand() {
        Pointing p;
        const kk::Sprite* hand = shownHand();
        if (!hand)
            return p;
        p.from = p.to = fingertip(*hand);
        bool moved = false;
        for (int f = 0; f < 30 && !moved; ++f) {
            frames(1);
            hand = shownHand();
            moved = !hand || distance(fingertip(*hand), p.from) > 3;
        }
        if (!moved)
            return p;
        p.sweep = true;
        for (int f = 0; f < 400 && shownHand(); ++f) frames(1);
        for (int f = 0; f < 400 && !shownHand(); ++f) frames(1);
        if ((hand = shownHand()))
            p.from = p.to = fingertip(*hand);
        for (int f = 0; f < 400 && (hand = shownHand()); ++f) {
            p.to = fingertip(*hand);
            frames(1);
        }
        return p;
    }

    // Does what the hand shows.
    void follow(const Pointing& p) {
        if (p.sweep)
            drag(p.from.x, p.from.y, p.to.x, p.to.y);
        else
            tap(p.from.x, p.from.y);
    }

    // Follows the hand until the screen `until` runs, at most `maxGestures` times; a
    // screen with no hand for more than `patience` seconds ends it there.
    Followed followUntil(const std::string& until, int maxGestures, float patience = 6) {
        Followed run;
        while (runningName() != until && run.gestures < maxGestures) {
            const float waited = waitForHand(patience, until);
            if (waited < 0) {
                run.stuckOn = runningName();
                break;
            }
            run.longestWait = std::fmax(run.longestWait, waited);
            if (runningName() == until)
                break;
            follow(readHand());
            ++run.gestures;
        }
        return run;
    }

    static float distance(kk::Vec2 a, kk::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// The sizes a child's screen may have: 4:3, 16:9 and a phone's 19.5:9.
inline const kk::Size kScreens[] = {{1024, 768}, {1280, 720}, {1560, 720}};

}  // namespace hand_test
