#include "tools/monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/screen_registry.h"
#include "engine/director.h"
#include "tools/game_run.h"
#include "tools/trace.h"

namespace {

kk::Director& director() {
    return kk::Director::instance();
}

}  // namespace

void MoveStreak::after(const Move& last, bool changed) {
    if (changed && !last.from.empty()) {
        if (!m_active || last.from != m_move.from || last.to != m_move.to)
            m_repeats = 0;
        m_move = last;
        m_active = true;
        m_misses = 0;
    } else if (m_active && ++m_misses > kMostMisses) {
        m_active = false;
    }
}

void MoveStreak::repeated() {
    m_active = ++m_repeats < kMostRepeats;
}

Monkey::Monkey(kk::Size screen, unsigned long seed, int aimPercent, Game game)
    : m_screen(screen),
      m_jitter(12 * screen.width / 1024),
      m_aim(aimPercent),
      m_seeEvery(aimPercent > 0 ? kSeeEvery : 1 << 30),
      m_game(std::move(game)),
      m_dice(seed),
      m_chooser(seed ^ 0xC0FFEEu),
      m_eyes(screen),
      m_child(0) {}

// --- the game's side ---

void Monkey::frame() {
    m_game.frame();
    kk::Scene* s = director().runningScene();
    if (!s)
        return;
    m_eyes.follow();
    ++m_unseen;
    // While a hand shows, the child follows it and looks for no pulse.
    if (++m_sinceLook >= m_seeEvery) {
        m_sinceLook = 0;
        if (m_eyes.hands().shown(m_screen).empty())
            see();
    }
}

void Monkey::see() {
    if (kk::Scene* s = director().runningScene())
        m_eyes.see(*s);
    m_unseen = 0;
}

void Monkey::frames(int n) {
    for (int i = 0; i < n && !m_game.ended(); ++i) frame();
}

int Monkey::framesFor(float seconds) const {
    return static_cast<int>(std::lround(seconds / director().animationInterval()));
}

void Monkey::tap(kk::Vec2 p, float seconds) {
    m_last = {false, m_eyes.pictureAt(p), {}};
    if (tracing())
        note("\"do\":\"tap\"," + design(p));
    director().touchBegan(0, p);
    frame();
    for (int k = 1; k < framesFor(seconds) && !m_game.ended(); ++k) frame();
    director().touchEnded(0, p);
    frame();
}

void Monkey::drag(kk::Vec2 a, kk::Vec2 b, float seconds) {
    m_last = {true, m_eyes.pictureAt(a), m_eyes.pictureAt(b)};
    if (tracing())
        note("\"do\":\"drag\"," + design(a) + ",\"to\":{" + design(b) + "}");
    director().touchBegan(0, a);
    frame();
    const int steps = std::max(1, framesFor(seconds));
    for (int k = 1; k <= steps && !m_game.ended(); ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        director().touchMoved(0, a + (b - a) * t);
        frame();
    }
    director().touchEnded(0, b);
    frame();
}

void Monkey::begin() {
    m_eyes.clear();
    m_unseen = m_sinceLook = 0;
    m_streak.clear();
    m_last = {};
    m_before.clear();
    m_childRun = m_childMoved = false;
    frame();
}

void Monkey::restart() {
    m_game.restart();
    begin();
}

bool Monkey::tracing() const {
    return m_game.note && !m_quiet;
}

void Monkey::note(const std::string& fields) {
    if (tracing())
        m_game.note(fields);
}

std::string Monkey::design(kk::Vec2 p) const {
    return "\"x\":" + std::to_string(std::lround(p.x * 1024 / m_screen.width)) +
           ",\"y\":" + std::to_string(std::lround(p.y * 768 / m_screen.height));
}

// --- where to aim ---

kk::Vec2 Monkey::anywhere() {
    return {m_dice.between(0, m_screen.width), m_dice.between(0, m_screen.height)};
}

// The middle of a box: a picture's box has clear margins around what it draws.
kk::Vec2 Monkey::inside(const kk::Rect& r) {
    return kk::Vec2(r.midX() + r.size.width * m_dice.between(-0.35f, 0.35f),
                    r.midY() + r.size.height * m_dice.between(-0.35f, 0.35f));
}

kk::Vec2 Monkey::near(kk::Vec2 p) {
    return kk::Vec2(p.x + m_dice.between(-m_jitter, m_jitter),
                    p.y + m_dice.between(-m_jitter, m_jitter));
}

// Where a sweep ends the hand shows what to drag onto, or sits just beside it: the drag
// ends there, or on the picture nearest to it.
kk::Vec2 Monkey::towards(const HandWatch::Seen& h, size_t startedOn) {
    const auto& shown = m_eyes.pictures();
    const kk::Vec2 end = m_dice.below(2) == 0 ? h.to : h.middleTo;
    if (m_dice.below(2) == 0)
        return near(end);
    size_t best = shown.size();
    float bestDistance = 0;
    for (size_t k : m_answering) {
        if (k == startedOn)
            continue;
        const kk::Rect& r = shown[k].box;
        const float dx = std::max({r.minX() - end.x, 0.0f, end.x - r.maxX()});
        const float dy = std::max({r.minY() - end.y, 0.0f, end.y - r.maxY()});
        if (best == shown.size() || dx + dy < bestDistance)
            best = k, bestDistance = dx + dy;
    }
    return best == shown.size() ? near(end) : inside(shown[best].box);
}

// --- one event ---

std::string Monkey::look() {
    kk::Scene* s = director().runningScene();
    return s ? placeName(*s, m_eyes.pictures(), m_eyes.hands()) : std::string();
}

void Monkey::oneEvent(bool counted) {
    if (m_unseen > 0)
        see();
    kk::Scene* scene = director().runningScene();
    if (scene) {
        if (counted)
            ++m_perScreen[scene->layerClassName()];
        const std::string name = look();
        if (m_places.visit(name, m_way, m_wayLength))
            m_found = true;
        const bool changed = name != m_before;
        if (m_aim > 0)
            m_streak.after(m_last, changed);
        if (m_childMoved) {
            m_child.outcome(m_childMove, changed);
            // While the child's moves get somewhere, the monkey goes on with them: a dish
            // is a long run of steps that a stray touch between them can undo.
            m_childRun = changed || (m_childRun && m_childMove.kind == ChildMove::Wait);
        }
        m_before = name;
    }
    m_last = {};
    m_childMoved = false;
    if (scene && m_childRun)
        childEvent();
    else if (scene && m_streak.active() && m_dice.below(4) != 0 && again(m_streak.move()))
        m_streak.repeated();
    else if (scene && m_dice.below(100) < m_aim) {
        // Of the aimed events, one in three goes at what answers touches or where a hand
        // is; the others are the child's moves.
        if (m_dice.below(3) == 0)
            aimedEvent();
        else
            childEvent();
    } else {
        randomEvent();
    }
}

// The same move once more, on pictures of the same names wherever they are now; false
// when one of them is not shown.
bool Monkey::again(const MoveStreak::Move& m) {
    const auto& shown = m_eyes.pictures();
    std::vector<size_t> starts, ends;
    for (size_t k = 0; k < shown.size(); ++k) {
        const std::string& name = shown[k].sprite->picture();
        if (name == m.from)
            starts.push_back(k);
        if (m.isDrag && name == m.to)
            ends.push_back(k);
    }
    if (starts.empty() || (m.isDrag && ends.empty()))
        return false;
    const size_t s = m_dice.pick(starts);
    const kk::Vec2 from = inside(shown[s].box);
    if (!m.isDrag) {
        tap(from);
        return true;
    }
    size_t e = m_dice.pick(ends);
    if (e == s && ends.size() > 1)
        e = ends[(std::find(ends.begin(), ends.end(), e) - ends.begin() + 1) % ends.size()];
    drag(from, inside(shown[e].box), m_dice.between(0.2f, 1.0f));
    return true;
}

// What the child player would do now: the hand's tap or sweep, what pulses, something
// drawn, a wait.
void Monkey::childEvent() {
    const ChildMove m = m_child.next(m_eyes);
    m_childMove = m;
    m_childMoved = true;
    if (m.kind == ChildMove::Tap)
        tap(m.from, m.seconds);
    else if (m.kind == ChildMove::Drag)
        drag(m.from, m.to, m.seconds);
    // A short look at what the move did (the child waits longer).
    const float wait =
        m.kind == ChildMove::Wait ? std::min(m.seconds, 0.7f) : m_dice.between(0.1f, 0.35f);
    if (tracing() && m.kind == ChildMove::Wait)
        note("\"do\":\"wait\",\"seconds\":" + Trace::number(wait));
    frames(std::max(1, framesFor(wait)));
}

// A tap or a drag as a child aims it: it starts on a picture that answers touches or where
// the hand is, and a drag ends on another picture shown or where the hand's sweep ends.
void Monkey::aimedEvent() {
    const auto& shown = m_eyes.pictures();
    touchTargets(shown, m_screen, m_jitter, m_answering);
    std::vector<HandWatch::Seen> seen = m_eyes.hands().shown(m_screen);
    int handShare = 2;  // one in so many aimed events goes where a hand shows
    if (seen.empty()) {
        seen = m_eyes.hands().remembered();
        handShare = 3;
    }
    std::vector<const HandWatch::Seen*> swept;
    for (const auto& h : seen)
        if (h.swept)
            swept.push_back(&h);

    const bool isDrag = m_dice.below(5) < 2;
    kk::Vec2 from = anywhere(), to;
    bool done = false;                // the drag's end is chosen too
    size_t startedOn = shown.size();  // none
    // The hand sits under (or beside) what it points at: at its fingertip or a little
    // beyond it, the way the finger points.
    auto pointedAt = [&](kk::Vec2 middle, kk::Vec2 tip) {
        return middle + (tip - middle) * m_dice.between(1.0f, 2.0f);
    };
    if (!seen.empty() && (m_answering.empty() || m_dice.below(handShare) == 0)) {
        const HandWatch::Seen& h = m_dice.pick(seen);
        if (isDrag && h.swept) {
            const bool tip = m_dice.below(2) == 0;
            from = near(tip ? pointedAt(h.middleFrom, h.from) : h.middleFrom);
            to = towards(h, startedOn);
            done = true;
        } else {
            from = near(m_dice.below(2) == 0 ? pointedAt(h.middle, h.tip) : h.middle);
        }
    } else if (!m_answering.empty()) {
        startedOn = m_dice.pick(m_answering);
        from = inside(shown[startedOn].box);
    }
    if (!isDrag) {
        tap(from);
        return;
    }
    if (!done) {
        std::vector<kk::Rect> others;
        for (size_t k = 0; k < shown.size(); ++k)
            if (k != startedOn)
                others.push_back(shown[k].box);
        if (!swept.empty() && m_dice.below(2) == 0)
            to = towards(*m_dice.pick(swept), startedOn);
        else
            to = others.empty() ? anywhere() : inside(m_dice.pick(others));
    }
    drag(from, to, m_dice.between(0.2f, 1.0f));
}

// Anything at all, anywhere: taps, drags, long presses, pauses, several fingers, the back
// key, the game sent to the background.
void Monkey::randomEvent() {
    auto& d = director();
    const int kind = m_dice.below(100);
    if (kind < 40) {
        tap(anywhere());
    } else if (kind < 65) {
        const kk::Vec2 a = anywhere();
        drag(a, anywhere(), m_dice.between(0.05f, 1.0f));
    } else if (kind < 72) {
        note("\"do\":\"press\"");
        d.touchBegan(0, anywhere());
        frames(framesFor(m_dice.between(0.3f, 1.5f)));
        d.touchEnded(0, anywhere());
        frame();
    } else if (kind < 82) {
        note("\"do\":\"wait\"");
        frames(framesFor(m_dice.between(0.05f, 2.0f)));
    } else if (kind < 90) {
        // Two or three fingers, pressed, moved and lifted in a shuffled order.
        const int fingers = 2 + m_dice.below(2);
        note("\"do\":\"fingers\",\"fingers\":" + std::to_string(fingers));
        for (int f = 0; f < fingers; ++f) {
            d.touchBegan(f, anywhere());
            frame();
        }
        for (int step = 0; step < 3; ++step)
            for (int f = 0; f < fingers; ++f) {
                d.touchMoved(f, anywhere());
                frame();
            }
        for (int f = fingers - 1; f >= 0; --f) {
            if (m_dice.below(4) == 0)
                d.touchCancelled(f);
            else
                d.touchEnded(f, anywhere());
            frame();
        }
    } else if (kind < 95) {
        note("\"do\":\"back_key\"");
        d.keyReleased(kk::kKeyBack);
        frame();
    } else {
        note("\"do\":\"background\"");
        m_game.background(true);
        frames(1 + m_dice.below(5));
        m_game.background(false);
        frame();
    }
}

// --- legs and goings back ---

void Monkey::startLeg(Dice dice) {
    m_way.push_back({dice, 0});
    m_dice = dice;
    m_child = ChildMoves(m_dice.next());
}

void Monkey::freshWay() {
    m_way.clear();
    m_wayLength = 0;
    startLeg(m_dice);
}

void Monkey::step(bool counted) {
    oneEvent(counted);
    ++m_way.back().count;
    ++m_wayLength;
}

// When a leg has found nothing new for a while, the aiming monkey goes back to a place it
// has been and plays on from there with new dice. A restart button or an ended game then
// costs the run only the way back, so it can get through a whole dish. The way back is
// played again quietly and counts apart; it never takes more than a share of the events.
bool Monkey::goBack() {
    const long budget = std::lround(kMostReplayed * static_cast<double>(m_sent)) - m_replayed;
    const size_t c = m_places.choose(m_chooser, m_perScreen, budget);
    if (c == m_places.size())
        return false;
    const std::string target = m_places[c].name;
    const MonkeyWay back = m_places[c].way;
    const long length = m_places[c].length;
    ++m_returns;
    m_quiet = true;
    m_game.quiet(true);
    restart();
    m_way.clear();
    m_wayLength = 0;
    for (const MonkeyLeg& leg : back) {
        startLeg(leg.dice);
        for (long k = 0; k < leg.count && !m_game.stopped() && !m_game.ended(); ++k) {
            step(false);
            ++m_replayed;
        }
    }
    m_game.quiet(false);
    m_quiet = false;
    if (m_unseen > 0)
        see();
    const bool arrived = look() == target;
    if (!arrived)
        ++m_astray;
    note("\"do\":\"back\",\"to\":" + Trace::quote(MonkeyPlaces::screenOf(target)) +
         ",\"events\":" + std::to_string(length) + ",\"arrived\":" + (arrived ? "true" : "false"));
    startLeg(Dice(m_chooser.next()));
    return true;
}

void Monkey::play(long events) {
    begin();
    freshWay();
    long sinceBack = 0;
    while (m_sent < events && !m_game.stopped()) {
        if (m_game.ended()) {
            restart();  // the child closed the game: start it again, fresh
            freshWay();
        }
        m_found = false;
        step(true);
        ++m_sent;
        // A leg goes on while it keeps finding new places.
        sinceBack = m_found ? 0 : sinceBack + 1;
        if (m_aim > 0 && sinceBack >= kLegLength && m_places.size() > 0) {
            goBack();
            sinceBack = 0;
        }
    }
}

std::string Monkey::report(const std::vector<std::string>& screens) const {
    // Which screens this run exercised, so a long run shows what it never reached.
    std::string reached, missed;
    for (const auto& [name, count] : m_perScreen)
        reached += " " + name + "=" + std::to_string(count);
    for (const auto& name : screens)
        if (!m_perScreen.count(name))
            missed += " " + name;
    std::string out = "monkey: events per screen:" + reached + "\n" +
                      "monkey: never reached:" + (missed.empty() ? " none" : missed) + "\n";
    char line[200];
    std::snprintf(line, sizeof line,
                  "monkey: %ld events, %zu places found, went back %ld times (%ld events played "
                  "again, not counted)\n",
                  m_sent, m_places.size(), m_returns, m_replayed);
    out += line;
    if (m_astray) {
        std::snprintf(line, sizeof line,
                      "monkey: %ld times the same events did not lead back to the same place: "
                      "the game did not play the same way twice\n",
                      m_astray);
        out += line;
    }
    return out;
}

int GameRun::runMonkey(long events, unsigned long seed, int aimPercent, const ReplayScript* start) {
    Monkey::Game game;
    game.frame = [this] { frame(); };
    game.restart = [this, start] {
        launch();
        if (start)
            runScript(*start);
    };
    game.ended = [this] { return ended(); };
    game.stopped = [this] { return stopRequested(); };
    game.background = [this](bool away) {
        if (away)
            m_app->applicationDidEnterBackground();
        else
            m_app->applicationWillEnterForeground();
    };
    game.quiet = [this](bool on) {
        if (m_trace)
            m_trace->setMuted(on);
    };
    if (m_trace) {
        m_trace->foldRepeatedLogs(true);
        game.note = [this](const std::string& fields) {
            m_trace->setTime(director().time());
            m_trace->event("monkey", fields);
        };
    }
    Monkey monkey(m_backend->screenSize(), seed, aimPercent, std::move(game));
    monkey.play(events);
    std::vector<std::string> screens;
    for (const auto& name : screenNames())
        if (name != "Setting_Panel")
            screens.push_back(name);
    std::fputs(monkey.report(screens).c_str(), stderr);
    return 0;
}
