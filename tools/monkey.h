// The monkey: events derived only from a seed. Most are anything at all, anywhere; a
// share is aimed as a child aims them (the child player's moves, what answers touches,
// where the pointing hand is, the move that just did something done again). Now and then
// it goes back to a place it has been, from a fresh start, so that it gets through whole
// dishes. It knows no scene: only the pictures shown and the hands.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/child_moves.h"
#include "tools/dice.h"
#include "tools/monkey_places.h"

// A move that changed what the scene shows at rest (a piece put down, a step done) is done
// again while it keeps doing so, as a child does: many steps are the same move several
// times, and a stray touch between them can undo what was carried. Three events in a row
// that change nothing end it, and so do twelve repeats (a button that only opens and
// closes something).
class MoveStreak {
public:
    // A tap or a drag by the pictures it started and ended on (the top one under the
    // finger), so that it can be done again on the same pictures wherever they are.
    struct Move {
        bool isDrag = false;
        std::string from, to;  // empty: nothing under the finger
    };
    static constexpr int kMostMisses = 2;
    static constexpr int kMostRepeats = 12;

    // After an event: the move it was (empty when it was neither a tap nor a drag) and
    // whether what the scene shows changed.
    void after(const Move& last, bool changed);
    // The streak's move was sent once more.
    void repeated();
    bool active() const { return m_active; }
    const Move& move() const { return m_move; }
    void clear() { *this = MoveStreak(); }

private:
    Move m_move;
    bool m_active = false;
    int m_repeats = 0, m_misses = 0;
};

class Monkey {
public:
    // What the monkey needs of the game.
    struct Game {
        std::function<void()> frame;
        // A fresh start the way the run started: the game launched, and the script that
        // came before the monkey played again.
        std::function<void()> restart;
        std::function<bool()> ended;    // the game closed itself
        std::function<bool()> stopped;  // a signal, the window's close button
        std::function<void(bool)> background;
        // While set, the trace writes nothing: a going back is one line, not played in full.
        std::function<void(bool)> quiet;
        // A line of the trace, as its fields (may be empty: no trace).
        std::function<void(const std::string& fields)> note;
    };
    // A leg finds nothing new for this many events: time to go back.
    static constexpr long kLegLength = 300;
    // Events played again on the way back, at most this share of the events sent (they
    // cost the time of the events they are).
    static constexpr double kMostReplayed = 0.1;
    // Between its events the aiming monkey looks at the pictures every so many frames
    // while no hand shows, to tell what pulses (the hands it follows every frame).
    static constexpr int kSeeEvery = 8;

    // `aimPercent` of the events are aimed (0: every event purely random, one run straight
    // on, never going back).
    Monkey(kk::Size screen, unsigned long seed, int aimPercent, Game game);
    // Sends `events` events; the ones played again on the way back come on top.
    void play(long events);

    // Events per screen reached, the screens of `screens` never reached, places, goings
    // back, as lines for standard error.
    std::string report(const std::vector<std::string>& screens) const;
    const std::map<std::string, long>& eventsPerScreen() const { return m_perScreen; }
    long sent() const { return m_sent; }
    long returns() const { return m_returns; }
    long replayed() const { return m_replayed; }
    long astray() const { return m_astray; }

private:
    // The game's side.
    void frame();
    void see();
    void frames(int n);
    int framesFor(float seconds) const;
    void tap(kk::Vec2 p, float seconds = 0);
    void drag(kk::Vec2 a, kk::Vec2 b, float seconds);
    void begin();
    void restart();
    bool tracing() const;
    void note(const std::string& fields);

    // One event, and what it can be.
    void oneEvent(bool counted);
    std::string look();
    void randomEvent();
    void aimedEvent();
    void childEvent();
    bool again(const MoveStreak::Move& m);

    // Where to aim.
    kk::Vec2 anywhere();
    kk::Vec2 inside(const kk::Rect& r);
    kk::Vec2 near(kk::Vec2 p);
    kk::Vec2 towards(const HandWatch::Seen& h, size_t startedOn);
    std::string design(kk::Vec2 p) const;

    // Legs and goings back.
    void startLeg(Dice dice);
    void freshWay();
    void step(bool counted);
    bool goBack();

    kk::Size m_screen;
    float m_jitter;
    int m_aim;
    int m_seeEvery;
    int m_unseen = 0;     // frames since the pictures were seen
    int m_sinceLook = 0;  // frames since it last looked for pulses
    Game m_game;

    Dice m_dice;     // the events of the leg being played
    Dice m_chooser;  // where to go back to, and the dice of each new leg
    ChildEyes m_eyes;
    ChildMoves m_child;
    std::vector<size_t> m_answering;  // into the pictures shown
    MoveStreak m_streak;
    MoveStreak::Move m_last;  // the event just sent, if it was a tap or a drag
    std::string m_before;     // the place before the event just sent
    ChildMove m_childMove;    // the child's move just sent, if it was one
    bool m_childMoved = false;
    bool m_childRun = false;  // the child's moves are getting somewhere
    bool m_quiet = false;     // going back

    MonkeyPlaces m_places;
    MonkeyWay m_way;
    long m_wayLength = 0;
    bool m_found = false;  // a new place on this event
    std::map<std::string, long> m_perScreen;
    long m_sent = 0, m_returns = 0, m_replayed = 0, m_astray = 0;
};
