// What a small child does with what the screen shows: follow the pointing hand, tap what
// pulses, wait, tap something drawn now and then, and touch somewhere else at times. It
// knows nothing of any scene: only the pictures shown (through the read-only scene
// query) and the hands. The child player plays these moves; so can the monkey.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/node.h"
#include "engine/scene_query.h"
#include "tools/dice.h"
#include "tools/hand_watch.h"

// What a child sees as things to touch: the pictures that answer touches, but not the
// backdrops (over a third of the screen) nor the hand, and of pictures stacked on one
// spot (buttons gathered under another, a lock over a dish) only the one on top, by
// index into `shown`.
void touchTargets(const std::vector<kk::ShownPicture>& shown, kk::Size screen, float stackedWithin,
                  std::vector<size_t>& out);

// What a scene shows, for telling one moment from another: the scene, the names of the
// pictures at rest (up to eight of a kind) and where the hands rest or sweep from.
std::string placeName(const kk::Scene& scene, const std::vector<kk::ShownPicture>& shown,
                      const HandWatch& hands);

// The screen as a child watching it sees it, followed frame by frame: the hands, the
// pictures shown, and which of them pulse (grow and shrink again and again).
class ChildEyes {
public:
    explicit ChildEyes(kk::Size screen) : m_screen(screen), m_hands(screen) {}
    // After every frame.
    void look(const kk::Scene& scene);
    // The same in two parts, for a watcher that cannot afford a full look every frame:
    // the hands followed after every frame, the pictures seen now and then (a pulse is
    // still told when they are seen every few frames).
    void follow();
    void see(const kk::Scene& scene);
    // Forgets everything (a fresh start of the game).
    void clear();

    kk::Size screen() const { return m_screen; }
    const HandWatch& hands() const { return m_hands; }
    HandWatch& hands() { return m_hands; }
    // As of the last look.
    const std::vector<kk::ShownPicture>& pictures() const { return m_shown; }
    bool pulses(size_t picture) const;
    // The top picture (not a hand) under a point, "" for none.
    std::string pictureAt(kk::Vec2 p) const;

private:
    void seePictures(const kk::Scene& scene);

    struct Beat {
        std::weak_ptr<const kk::Node> node;
        float scale = 0;
        int way = 0;                     // growing or shrinking
        long turns[2] = {-1000, -1000};  // frames of the last two turns
        long seen = 0;
    };
    kk::Size m_screen;
    HandWatch m_hands;
    std::vector<kk::ShownPicture> m_shown;
    std::vector<bool> m_pulsing;
    std::unordered_map<const kk::Sprite*, Beat> m_beats;
    long m_frame = 0;
    long m_forgotAt = 0;
};

// One move of the child, in screen points.
struct ChildMove {
    enum Kind { Wait, Tap, Drag } kind = Wait;
    // Why it does it: a pause, a watch of a hand on its way, what a hand shows, what
    // pulses, something drawn, or a touch somewhere else.
    enum Why { Pause, Watch, HandTap, HandSweep, Pulse, Drawn, Stray } why = Pause;
    kk::Vec2 from, to;
    float seconds = 0;  // the finger down, or the wait
    float wobble = 0;   // a drag's sway to the side, in points, and how many times it sways
    float sways = 0;
    std::string target;  // the picture aimed at (a pulse or a drawn thing)
    std::string hint;    // the hand it followed, in design points
};

class ChildMoves {
public:
    explicit ChildMoves(unsigned long seed) : m_dice(seed) {}
    ChildMove next(const ChildEyes& eyes);
    // How the last touch went: a touch on a pulse or on a drawn thing that changed nothing
    // makes that picture dull for a while; any change makes everything worth a try again.
    void outcome(const ChildMove& move, bool progressed);
    // The pause after a touch.
    float pause();
    Dice& dice() { return m_dice; }
    // A point as a child's finger finds it: off by up to 20 design units times the aim
    // error (a younger child's hand is less sure).
    kk::Vec2 aim(kk::Vec2 p, kk::Size screen);
    void setAimError(float times) { m_aimError = times; }

private:
    ChildMove touch(const ChildEyes& eyes, ChildMove intended);

    Dice m_dice;
    float m_aimError = 1;
    std::unordered_map<std::string, int> m_dull;
    std::vector<size_t> m_targets;
};
