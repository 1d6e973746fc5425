/*
 * Plays the game with one simulated finger and judges how well the screen guides it. The play loop
 * asks the move chooser for a move and turns it into touches or waiting, and game frames pass
 * through one tick that runs the frame, looks at the screen and then updates the wait, scene,
 * hint, progress and stuck state. Touches and waits are charged to the dish whose scene is
 * current, so that scene name must change only after the old wait is closed. A dish counts as
 * finished by comparing settled looks of the screen it was entered from. The run at the end wires
 * this to the real game and prints the report.
 */
#include "tools/child_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/dish_table.h"
#include "app/screen_registry.h"
#include "engine/director.h"
#include "tools/game_run.h"

namespace {

kk::Director& director() {
    return kk::Director::instance();
}

// How often (frames) the screen is compared with what it showed before.
constexpr long kLookEvery = 6;
// A scene is settled (its fade over, its pictures in place) this long after it came.
constexpr double kSettleAfter = 1.5;
// Looks remembered per visit of a scene, so a long visit stays bounded.
constexpr size_t kMostLooks = 5000;

std::string fixed1(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

ChildPlayer::ChildPlayer(kk::Size screen, unsigned long seed, Game game)
    : m_screen(screen), m_game(std::move(game)), m_eyes(screen), m_moves(seed) {
    // A dish's scenes share the stem of its first scene's name.
    for (const DishRow& row : dishRows()) m_dishGroups.insert(dishOf(row.firstScene));
}

// Only digits at the end go: "Soup12" gives "Soup", while "Soup2b" stays whole and a name of
// digits alone gives an empty stem.
std::string ChildPlayer::dishOf(const std::string& scene) {
    size_t end = scene.size();
    while (end > 0 && scene[end - 1] >= '0' && scene[end - 1] <= '9') --end;
    return scene.substr(0, end);
}

bool ChildPlayer::isDish(const std::string& group) const {
    return m_dishGroups.count(group) > 0;
}

double ChildPlayer::now() const {
    return director().time();
}

// Scales to 1024 by 768 and writes two bare JSON fields. noteMove cuts this text by position, so
// the key lengths and the single comma must stay as they are.
std::string ChildPlayer::design(kk::Vec2 p) const {
    return "\"x\":" + std::to_string(std::lround(p.x * 1024 / m_screen.width)) +
           ",\"y\":" + std::to_string(std::lround(p.y * 768 / m_screen.height));
}

// Sorted, so a change in drawing order alone makes no difference. Repeats are kept, and a running
// action adds "~", so a picture that starts or stops moving changes the look too.
std::string ChildPlayer::settledLook() const {
    std::vector<std::string> names;
    for (const kk::ShownPicture& p : m_eyes.pictures())
        if (p.sprite->picture() != kHandPicture)
            names.push_back(p.sprite->picture() + (p.sprite->numberOfRunningActions() ? "~" : ""));
    std::sort(names.begin(), names.end());
    std::string look;
    for (const std::string& n : names) look += n + "|";
    return look;
}

// Harmless when no wait runs. It reads m_sceneName, so tick calls it before moving on to a new
// scene.
void ChildPlayer::endWait() {
    if (m_noHandSince < 0)
        return;
    const double waited = now() - m_noHandSince;
    m_noHandSince = -1;
    const std::string group = dishOf(m_sceneName);
    // Tested before m_dishes is indexed, as indexing would add an entry and the report would list
    // a dish that does not exist.
    if (!isDish(group))
        return;
    Dish& d = m_dishes[group];
    if (waited > d.longestWait) {
        d.longestWait = waited;
        d.waitedIn = m_sceneName;
    }
}

void ChildPlayer::sceneChanged(const std::string& was, const std::string& now_) {
    const std::string from = dishOf(was), to = dishOf(now_);
    if (from == to)
        return;
    // Done before m_dishFrom is overwritten below, which matters when one dish leads straight to
    // another. Without a settled look of the entry screen there is nothing to compare later, so no
    // entry is made.
    if (isDish(from) && !m_dishFrom.empty() && m_lookOf.count(m_dishFrom))
        m_left.push_back({from, m_dishFrom, m_lookOf[m_dishFrom]});
    if (isDish(to)) {
        m_dishFrom = was;
        Dish& d = m_dishes[to];
        // The lookup above has already added the entry, so the first dish gets 1, and 0 can mean
        // not yet numbered.
        if (d.order == 0)
            d.order = static_cast<int>(m_dishes.size());
    }
}

void ChildPlayer::settle() {
    m_settled = true;
    const std::string look = settledLook();
    // Only dishes entered from this very screen are judged now; the others wait until their own
    // screen settles.
    for (auto it = m_left.begin(); it != m_left.end();) {
        if (it->from != m_sceneName) {
            ++it;
            continue;
        }
        if (look != it->look)
            m_dishes[it->dish].finished = true;
        // Dropped whether or not the look changed, so each leaving is judged once. The finished
        // flag is never set back.
        it = m_left.erase(it);
    }
    m_lookOf[m_sceneName] = look;
}

// The frame runs first and the eyes look next, because everything below reads what they saw. With
// no running scene the tick ends early and judges nothing.
void ChildPlayer::tick() {
    m_game.frame();
    kk::Scene* scene = director().runningScene();
    if (!scene)
        return;
    ++m_ticks;
    m_eyes.look(*scene);
    const double t = now();
    // An expired pointer locks to null, so a new scene is noticed even if it sits at the address
    // of the old one.
    const bool changed = m_scene.lock().get() != scene;
    const bool handShown = !m_eyes.hands().shown(m_screen).empty();
    if (changed || handShown || m_fingerDown)
        endWait();
    if (changed) {
        const std::string was = m_sceneName;
        m_scene = scene->shared_from_this();
        m_sceneName = scene->layerClassName();
        // Looks count per visit, so coming back to a scene makes its familiar looks new again.
        m_looks.clear();
        m_lastProgress = m_enteredAt = t;
        m_settled = false;
        sceneChanged(was, m_sceneName);
    }
    // After a scene change this starts a fresh wait in the same tick, so one long wait across two
    // scenes is measured as two.
    if (!handShown && !m_fingerDown && m_noHandSince < 0)
        m_noHandSince = t;
    for (const HandWatch::Seen& h : m_eyes.hands().shown(m_screen))
        if (h.pointing || h.swept) {
            m_lastHint = h.pointing ? "a hand pointing at " : "a hand sweeping from ";
            const kk::Vec2 p = h.pointing ? h.tip : h.from;
            m_lastHint += "(" + std::to_string(std::lround(p.x * 1024 / m_screen.width)) + ", " +
                          std::to_string(std::lround(p.y * 768 / m_screen.height)) + ")";
            if (!h.pointing)
                m_lastHint += " to (" +
                              std::to_string(std::lround(h.to.x * 1024 / m_screen.width)) + ", " +
                              std::to_string(std::lround(h.to.y * 768 / m_screen.height)) + ")";
            m_lastHintScene = m_sceneName;
            m_lastHintAt = t;
            break;
        }
    if (!m_settled && !director().isChangingScene() && t - m_enteredAt >= kSettleAfter)
        settle();
    // Only a look not yet seen in this visit is progress: going from A to B and back to A counts
    // twice, not three times, so a screen that merely alternates still ends in being stuck.
    if (changed || m_ticks % kLookEvery == 0) {
        if (m_looks.size() < kMostLooks &&
            m_looks.insert(placeName(*scene, m_eyes.pictures(), m_eyes.hands())).second)
            m_lastProgress = t;
    }
    // Latched and never cleared, so the reason is written once, with the hint as it stood at that
    // moment.
    if (t - m_lastProgress > kStuckAfter && !m_stuckNow) {
        m_stuckNow = true;
        m_stuckWhy = "no progress for " + fixed1(kStuckAfter) + " s in " + m_sceneName + "; ";
        if (m_lastHintScene == m_sceneName)
            m_stuckWhy += "the last hint it saw: " + m_lastHint + ", " + fixed1(t - m_lastHintAt) +
                          " s before";
        else
            m_stuckWhy += "it saw no hint in this scene";
    }
}

// Counted in game time, and cut short when the child gets stuck or the game is over.
void ChildPlayer::wait(float seconds) {
    const double until = now() + seconds;
    while (now() < until && !m_stuckNow && !m_game.over()) tick();
}

void ChildPlayer::touchDown(kk::Vec2 p) {
    ++m_touches;
    const std::string group = dishOf(m_sceneName);
    if (isDish(group))
        ++m_dishes[group].touches;
    // Noted before the touch is sent, so a hand that appears in answer to it counts as new.
    m_pointingAtDown.clear();
    for (const HandWatch::Seen& h : m_eyes.hands().shown(m_screen))
        if (h.pointing)
            m_pointingAtDown.push_back(h.tip);
    m_fingerDown = true;
    director().touchBegan(0, p);
    tick();
}

void ChildPlayer::touchUp(kk::Vec2 p) {
    director().touchEnded(0, p);
    // Cleared before the tick, so a wait with no hand can begin in that same frame.
    m_fingerDown = false;
    tick();
}

// On a screen 2048 points wide, a tip must be at least 120 points from the finger and no closer
// than 80 to each tip already noted. The tip is written only when the result is true.
bool ChildPlayer::newPointing(kk::Vec2 finger, kk::Vec2& tip) const {
    const float away = 60 * m_screen.width / 1024, same = 40 * m_screen.width / 1024;
    auto distance = [](kk::Vec2 a, kk::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (const HandWatch::Seen& h : m_eyes.hands().shown(m_screen)) {
        if (!h.pointing || distance(h.tip, finger) < away)
            continue;
        bool before = false;
        for (kk::Vec2 p : m_pointingAtDown) before = before || distance(p, h.tip) < same;
        if (!before) {
            tip = h.tip;
            return true;
        }
    }
    return false;
}

void ChildPlayer::tap(const ChildMove& m) {
    touchDown(m.from);
    const long hold = std::max(1L, std::lround(m.seconds / director().animationInterval()));
    // Starts at 1 because touchDown has already run a frame: 0.2 s at an interval of 1/60 is 12
    // frames, one there and 11 here.
    for (long k = 1; k < hold && !m_game.over(); ++k) tick();
    if (!m_game.over())
        touchUp(m.from);
}

void ChildPlayer::drag(const ChildMove& m) {
    kk::Vec2 a = m.from, b = m.to;
    float seconds = m.seconds;
    int redirects = 0;
    touchDown(a);
    kk::Vec2 at = a;
    bool again = true;
    // Each round is one straight leg; a redirect starts another from where the finger is, without
    // lifting it.
    while (again && !m_game.over()) {
        again = false;
        const kk::Vec2 way = b - a;
        // The floor avoids dividing by zero when both ends are the same point.
        const float len = std::max(1e-3f, std::hypot(way.x, way.y));
        const kk::Vec2 side(-way.y / len, way.x / len);
        const long steps = std::max(1L, std::lround(seconds / director().animationInterval()));
        for (long k = 1; k <= steps && !m_game.over(); ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float sway = m.wobble * std::sin(2 * static_cast<float>(M_PI) * m.sways * t);
            // The sway is dropped on the last step so the leg ends exactly on its goal; with 1.25
            // sways the finger would otherwise stop a full wobble to the side.
            at = a + way * t + side * (k == steps ? 0.0f : sway);
            director().touchMoved(0, at);
            tick();
            // Carrying a piece, the child lets go where the hand now pulses.
            kk::Vec2 tip;
            // At most two redirects, so a drag has no more than three legs even if new hands keep
            // appearing.
            if (redirects < 2 && k < steps && newPointing(at, tip)) {
                ++redirects;
                a = at;
                b = m_moves.aim(tip, m_screen);
                seconds = m_moves.dice().between(0.4f, 1.0f);
                ChildMove carry;
                carry.kind = ChildMove::Drag;
                carry.why = ChildMove::HandTap;
                carry.from = a;
                carry.to = b;
                carry.seconds = seconds;
                noteMove("carry", carry);
                // Remembered so that the same hand does not redirect the drag again on the next
                // frame.
                m_pointingAtDown.push_back(tip);
                again = true;
                break;
            }
        }
    }
    if (!m_game.over())
        touchUp(at);
}

void ChildPlayer::noteMove(const char* what, const ChildMove& m) {
    if (!m_game.note)
        return;
    // Indexed by ChildMove::Why, so the order and number of names must follow that enum.
    static const char* const kWhy[] = {"pause", "watch", "hand",     "sweep",
                                       "pulse", "drawn", "elsewhere"};
    std::string f = std::string("\"do\":\"") + what + "\",\"why\":\"" + kWhy[m.why] + "\"";
    if (m.kind != ChildMove::Wait) {
        f += "," + design(m.from);
        if (m.kind == ChildMove::Drag) {
            const std::string to = design(m.to);
            // From "x":512,"y":300 this takes 512 by skipping four characters, and 300 by skipping
            // five from the comma.
            f += ",\"to_x\":" + to.substr(4, to.find(',') - 4) +
                 ",\"to_y\":" + to.substr(to.find(',') + 5);
        }
    }
    f += ",\"seconds\":" + fixed1(m.seconds);
    m_game.note(f);
}

int ChildPlayer::play(long steps) {
    // One frame first, so the eyes have seen the screen before the first move is chosen.
    tick();
    for (; m_steps < steps && !m_game.over() && !m_stuckNow; ++m_steps) {
        const ChildMove m = m_moves.next(m_eyes);
        if (m.kind == ChildMove::Wait) {
            wait(m.seconds);
            continue;
        }
        const double began = now();
        // Taken from the move itself, since a sweep may be followed while its hand is hidden and
        // tick notes only hands on show.
        if (!m.hint.empty()) {
            m_lastHint = m.hint;
            m_lastHintScene = m_sceneName;
            m_lastHintAt = began;
        }
        noteMove(m.kind == ChildMove::Tap ? "tap" : "drag", m);
        if (m.kind == ChildMove::Tap)
            tap(m);
        else
            drag(m);
        wait(m_moves.pause());
        // Judged after the pause, so a change that comes a little after the touch still counts for
        // it.
        m_moves.outcome(m, m_lastProgress >= began);
    }
    // Closes a wait still running at the end, which the report would otherwise miss.
    endWait();
    return m_stuckNow ? 1 : 0;
}

std::string ChildPlayer::report() const {
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [name, d] : m_dishes) order.push_back({d.order, name});
    // The map is sorted by name; this puts the dishes in the order they were first entered.
    std::sort(order.begin(), order.end());
    std::string out;
    for (const auto& [k, name] : order) {
        const Dish& d = m_dishes.at(name);
        out += "child: dish " + name + ": " + (d.finished ? "finished" : "not finished") + ", " +
               std::to_string(d.touches) + " touches, longest wait with no hand " +
               fixed1(d.longestWait) + " s" +
               (d.waitedIn.empty() ? "" : " (in " + d.waitedIn + ")") + "\n";
    }
    out += "child: " + std::to_string(m_steps) + " steps, " + std::to_string(m_touches) +
           " touches, " + fixed1(now()) + " s of game time, last in " + m_sceneName + "\n";
    return out;
}

int GameRun::runChild(long steps, unsigned long seed, float aimError) {
    ChildPlayer::Game game;
    game.frame = [this] { frame(); };
    game.over = [this] { return ended() || stopRequested(); };
    // Without a trace the callback stays empty, which noteMove checks for.
    if (m_trace)
        game.note = [this](const std::string& fields) {
            m_trace->setTime(director().time());
            m_trace->event("child", fields);
        };
    ChildPlayer child(m_backend->screenSize(), seed, std::move(game));
    child.setAimError(aimError);
    const int status = child.play(steps);
    // Printed before the status is looked at, so a stuck run gets its report too.
    std::fputs(child.report().c_str(), stderr);
    return status != 0 ? fail("child: stuck: " + child.stuck()) : status;
}
