// The pointing hands of the running scene, followed frame by frame, as a child watching
// the screen sees them: where the fingertip is, whether the hand rests (pulsing under a
// thing to tap) or sweeps the way of a drag, and where its last sweep went.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene_helpers.h"
#include "engine/geometry.h"
#include "engine/node.h"

// The hand shows what the game waits for: it pulses under a thing to tap, or sweeps the
// way of a drag (it shows at the start, moves, turns and hides at the end, and goes back
// hidden). Holds the hands weakly: a hand taken out of the scene is simply forgotten.
class HandWatch {
public:
    explicit HandWatch(kk::Size screen) : m_screen(screen) {}
    struct Seen {
        int id = 0;  // the hand, numbered as this watch first saw it
        kk::Vec2 tip, middle;
        bool swept = false;  // the way of the last sweep, of the fingertip and of the middle
        kk::Vec2 from, to, middleFrom, middleTo;
        // Shown and scaling up and down on the spot: it points at what to tap.
        bool pulsing = false;
        // Shown and pointing where it is: pulsing, or standing still since it showed (or
        // long after it moved).
        bool pointing = false;
        // Shown and on its way somewhere (it moved since it showed and has not come to rest).
        bool sweeping = false;
        // Frames since the hand was last shown (0: shown now).
        long hiddenFor = 0;
    };
    // What a hand did on a frame, for the trace: it showed, hid, or came to rest (or
    // jumped) somewhere else. The fingertip in screen points.
    struct Change {
        enum Kind { Show, Hide, Move } kind;
        int id;
        kk::Vec2 tip;
    };

    // Takes in the hands of the scene, shown or not (scenes change and hands are made on
    // the way).
    void refresh(const kk::Node& scene);
    // After every frame.
    void follow();

    // What the hands show, for telling places apart: where a hand's sweep starts, or where
    // a hand rests, on a coarse grid (a pulse or a turn is no change).
    std::string describe() const;
    // The last sweep of each hand that swept, shown now or not, as if the hand were at its
    // start: a hand put away while the child carries a piece told where it goes.
    std::vector<Seen> remembered() const;
    // The hands shown now on a screen of this size.
    std::vector<Seen> shown(kk::Size screen) const;

    // Changes are collected only when asked for, and handed out once.
    void recordChanges(bool on) { m_recording = on; }
    std::vector<Change> takeChanges();

private:
    struct Track {
        std::weak_ptr<const kk::Node> node;
        bool shown = false;
        kk::Vec2 middle;
        kk::Vec2 wayFrom, wayTo;  // the fingertip's way since the hand last showed
        kk::Vec2 middleFrom, middleTo;
        bool moving = false;
        bool still = false;  // it did not move on the last frame
        float angle = 0;     // which way the finger points
        int restFrames = 0;  // frames neither moved nor turned
        long lastShown = 0;  // frame
        long lastPulse = 0;  // frame the hand last grew or shrank
        kk::Vec2 reported;   // the fingertip last told as a change
        Seen seen;
    };

    void look(Track& t);
    void note(Change::Kind kind, const Track& t, kk::Vec2 tip);

    kk::Size m_screen;
    std::vector<Track> m_tracks;
    std::vector<const kk::Node*> m_found;
    std::vector<Change> m_changes;
    bool m_recording = false;
    int m_nextId = 0;
    long m_frame = 0;
};
