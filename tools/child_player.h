// The child player: plays the game as a small child who follows the pointing hand would,
// seeing only what the screen shows, and tells where the guidance let it down. Progress
// is what the screen shows changing: a new scene, a hand resting or sweeping from a new
// place, pictures that were not there before.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/child_moves.h"

class ChildPlayer {
public:
    struct Game {
        std::function<void()> frame;  // one frame of the game
        std::function<bool()> over;   // the game ended or the run was asked to stop
        // One of the child's moves, as the fields of a trace event (may be empty).
        std::function<void(const std::string& fields)> note;
    };
    // No progress for this long (game seconds) is being stuck.
    static constexpr double kStuckAfter = 60;

    ChildPlayer(kk::Size screen, unsigned long seed, Game game);
    // The child's aim error, times its own (a younger child).
    void setAimError(float times) { m_moves.setAimError(times); }
    // 0 after `steps` steps (a touch with its pause, or a wait), 1 when stuck.
    int play(long steps);
    // One line a dish played (finished or not, touches, the longest wait with no hand on
    // the screen and where), then one for the whole run.
    std::string report() const;
    // Why it stopped when it was stuck: the scene and the last hint it saw.
    const std::string& stuck() const { return m_stuckWhy; }

    // The dish a scene belongs to, by its class name: the name without its number.
    static std::string dishOf(const std::string& scene);

private:
    struct Dish {
        bool finished = false;
        long touches = 0;
        double longestWait = 0;
        std::string waitedIn;
        int order = 0;
    };
    // A dish left, to be called finished if the screen it came from looks different when
    // the child is back on it (a lock gone, another dish pulsing).
    struct Left {
        std::string dish, from, look;
    };

    void tick();
    void wait(float seconds);
    void touchDown(kk::Vec2 p);
    void touchUp(kk::Vec2 p);
    void tap(const ChildMove& m);
    void drag(const ChildMove& m);
    // A hand that points now and did not when the finger went down, away from the finger.
    bool newPointing(kk::Vec2 finger, kk::Vec2& tip) const;
    void sceneChanged(const std::string& was, const std::string& now);
    void settle();
    void endWait();
    void noteMove(const char* what, const ChildMove& m);
    std::string settledLook() const;
    bool isDish(const std::string& group) const;
    std::string design(kk::Vec2 p) const;
    double now() const;

    kk::Size m_screen;
    Game m_game;
    ChildEyes m_eyes;
    ChildMoves m_moves;
    std::set<std::string> m_dishGroups;

    // Where it is and what it has seen there.
    std::weak_ptr<const kk::Node> m_scene;
    std::string m_sceneName;
    std::set<std::string> m_looks;
    double m_lastProgress = 0;
    double m_enteredAt = 0;
    bool m_settled = false;
    long m_ticks = 0;
    bool m_stuckNow = false;
    std::string m_stuckWhy;
    std::string m_lastHint, m_lastHintScene;
    double m_lastHintAt = 0;

    // The finger and what it saw pointing when it went down.
    bool m_fingerDown = false;
    std::vector<kk::Vec2> m_pointingAtDown;
    // The wait with no hand on the screen that runs (negative: none).
    double m_noHandSince = -1;

    std::map<std::string, Dish> m_dishes;
    std::map<std::string, std::string> m_lookOf;  // a screen's look when it last settled
    std::string m_dishFrom;                       // the screen the dish was entered from
    std::vector<Left> m_left;
    long m_touches = 0, m_steps = 0;
};
