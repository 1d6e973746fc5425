#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/child_moves.h"
#include "app/dice.h"
#include "app/game_run.h"
#include "app/hand_watch.h"
#include "app/screen_registry.h"
#include "engine/director.h"
#include "engine/scene_query.h"

int GameRun::runMonkey(long events, unsigned long seed, int aimPercent, const ReplayScript* start) {
    auto& d = kk::Director::instance();
    const kk::Size screen = m_backend->screenSize();
    const float jitter = 12 * screen.width / 1024;

    Dice stream(seed);               // the events
    Dice chooser(seed ^ 0xC0FFEEu);  // where to go back to
    Dice* dice = &stream;
    HandWatch hands(screen);
    m_frameWatch = [&hands] { hands.follow(); };
    std::vector<kk::ShownPicture> shown;
    std::vector<size_t> answering;  // into shown
    std::vector<kk::Rect> others;

    // A tap or drag by the pictures it started and ended on (the top one under the finger),
    // so that one that made something happen can be done again on the same pictures.
    struct Move {
        bool isDrag = false;
        std::string from, to;  // empty: nothing under the finger
    };
    Move last;    // the event just sent, if it was a tap or a drag
    Move streak;  // the one being done again
    bool inStreak = false;
    int repeats = 0, misses = 0;
    std::string before;  // what the scene showed at rest before the event just sent

    auto anywhere = [&] { return designToScreen(dice->between(0, 1024), dice->between(0, 768)); };
    // The middle of a box: a picture's box has clear margins around what it draws.
    auto inside = [&](const kk::Rect& r) {
        return kk::Vec2(r.midX() + r.size.width * dice->between(-0.35f, 0.35f),
                        r.midY() + r.size.height * dice->between(-0.35f, 0.35f));
    };
    auto near = [&](kk::Vec2 p) {
        return kk::Vec2(p.x + dice->between(-jitter, jitter), p.y + dice->between(-jitter, jitter));
    };
    auto pictureAt = [&](kk::Vec2 p) {
        for (size_t k = shown.size(); k-- > 0;)
            if (shown[k].sprite->picture() != kHandPicture && shown[k].box.containsPoint(p))
                return shown[k].sprite->picture();
        return std::string();
    };
    auto tapAt = [&](kk::Vec2 p) {
        last = {false, pictureAt(p), {}};
        tap(p, 0);
    };
    auto dragAlong = [&](kk::Vec2 a, kk::Vec2 b, float seconds) {
        last = {true, pictureAt(a), pictureAt(b)};
        drag(a, b, seconds, 0);
    };
    // The same move once more, on pictures of the same names wherever they are now; false
    // when one of them is not shown.
    auto again = [&](const Move& m) {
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
        const size_t s = dice->pick(starts);
        const kk::Vec2 from = inside(shown[s].box);
        if (!m.isDrag) {
            tapAt(from);
            return true;
        }
        size_t e = dice->pick(ends);
        if (e == s && ends.size() > 1)
            e = ends[(std::find(ends.begin(), ends.end(), e) - ends.begin() + 1) % ends.size()];
        dragAlong(from, inside(shown[e].box), dice->between(0.2f, 1.0f));
        return true;
    };

    auto findTargets = [&] { touchTargets(shown, screen, jitter, answering); };

    // A tap or a drag as a child aims it: it starts on a picture that answers touches or
    // where the hand is, and a drag ends on another picture shown or where the hand's
    // sweep ends.
    auto aimed = [&] {
        findTargets();
        std::vector<HandWatch::Seen> seen = hands.shown(screen);
        int handShare = 2;  // one in so many aimed events goes where a hand shows
        if (seen.empty()) {
            seen = hands.remembered();
            handShare = 3;
        }
        std::vector<const HandWatch::Seen*> swept;
        for (const auto& h : seen)
            if (h.swept)
                swept.push_back(&h);

        const bool isDrag = dice->below(5) < 2;
        kk::Vec2 from = anywhere(), to;
        bool done = false;                // the drag's end is chosen too
        size_t startedOn = shown.size();  // none
        // The hand sits under (or beside) what it points at: at its fingertip or a little
        // beyond it, the way the finger points.
        auto pointedAt = [&](kk::Vec2 middle, kk::Vec2 tip) {
            return middle + (tip - middle) * dice->between(1.0f, 2.0f);
        };
        // Where a sweep ends the hand shows what to drag onto, or sits just beside it: the
        // drag ends there, or on the picture nearest to it.
        auto towards = [&](const HandWatch::Seen& h) {
            const kk::Vec2 end = dice->below(2) == 0 ? h.to : h.middleTo;
            if (dice->below(2) == 0)
                return near(end);
            size_t best = shown.size();
            float bestDistance = 0;
            for (size_t k : answering) {
                if (k == startedOn)
                    continue;
                const kk::Rect& r = shown[k].box;
                const float dx = std::max({r.minX() - end.x, 0.0f, end.x - r.maxX()});
                const float dy = std::max({r.minY() - end.y, 0.0f, end.y - r.maxY()});
                if (best == shown.size() || dx + dy < bestDistance)
                    best = k, bestDistance = dx + dy;
            }
            return best == shown.size() ? near(end) : inside(shown[best].box);
        };
        if (!seen.empty() && (answering.empty() || dice->below(handShare) == 0)) {
            const HandWatch::Seen& h = dice->pick(seen);
            if (isDrag && h.swept) {
                const bool tip = dice->below(2) == 0;
                from = near(tip ? pointedAt(h.middleFrom, h.from) : h.middleFrom);
                to = towards(h);
                done = true;
            } else {
                from = near(dice->below(2) == 0 ? pointedAt(h.middle, h.tip) : h.middle);
            }
        } else if (!answering.empty()) {
            startedOn = dice->pick(answering);
            from = inside(shown[startedOn].box);
        }
        if (!isDrag) {
            tapAt(from);
            return;
        }
        if (!done) {
            others.clear();
            for (size_t k = 0; k < shown.size(); ++k)
                if (k != startedOn)
                    others.push_back(shown[k].box);
            if (!swept.empty() && dice->below(2) == 0)
                to = towards(*dice->pick(swept));
            else
                to = others.empty() ? anywhere() : inside(dice->pick(others));
        }
        dragAlong(from, to, dice->between(0.2f, 1.0f));
    };

    // Anything at all, anywhere: taps, drags, long presses, pauses, several fingers, the
    // back key, the game sent to the background.
    auto random = [&] {
        const int kind = dice->below(100);
        if (kind < 40) {
            tapAt(anywhere());
        } else if (kind < 65) {
            dragAlong(anywhere(), anywhere(), dice->between(0.05f, 1.0f));
        } else if (kind < 72) {
            d.touchBegan(0, anywhere());
            frames(framesFor(dice->between(0.3f, 1.5f)));
            d.touchEnded(0, anywhere());
            frame();
        } else if (kind < 82) {
            frames(framesFor(dice->between(0.05f, 2.0f)));
        } else if (kind < 90) {
            // Two or three fingers, pressed, moved and lifted in a shuffled order.
            const int fingers = 2 + dice->below(2);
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
                if (dice->below(4) == 0)
                    d.touchCancelled(f);
                else
                    d.touchEnded(f, anywhere());
                frame();
            }
        } else if (kind < 95) {
            d.keyReleased(kk::kKeyBack);
            frame();
        } else {
            m_app->applicationDidEnterBackground();
            frames(1 + dice->below(5));
            m_app->applicationWillEnterForeground();
            frame();
        }
    };

    // Where the run has been. A place is a screen with the set of pictures it shows, so
    // each step a dish takes (flour in the bowl, a cracked egg, a lock gone) is a new
    // place. The way to a place is the run of events that led there from the start, kept
    // as the dice it began with and the number of events: the game plays the same way
    // every time, so playing the same events again from a fresh start comes back to it.
    struct Leg {
        Dice dice;
        long count;
    };
    using Way = std::vector<Leg>;
    struct Place {
        std::string name;
        Way way;
        long length;  // events
        long chosen = 0;
    };
    constexpr size_t kMostPlaces = 20000;
    std::map<std::string, size_t> placeAt;
    std::vector<Place> places;
    Way way{{stream, 0}};
    long wayLength = 0;
    std::map<std::string, long> perScreen;
    long sent = 0, returns = 0, astray = 0, replayed = 0;
    bool found = false;  // a new place on this event

    auto nameOf = [&](const kk::Scene& scene) { return placeName(scene, shown, hands); };
    auto oneEvent = [&] {
        kk::Scene* scene = d.runningScene();
        if (scene) {
            ++perScreen[scene->layerClassName()];
            hands.refresh(*scene);
            shown.clear();
            kk::shownPictures(*scene, screen, shown);
            const std::string name = nameOf(*scene);
            const auto it = placeAt.find(name);
            if (it == placeAt.end()) {
                // However long the run, what it remembers stays bounded.
                if (places.size() < kMostPlaces) {
                    placeAt.emplace(name, places.size());
                    places.push_back({name, way, wayLength});
                    found = true;
                }
            } else if (wayLength < places[it->second].length) {
                places[it->second].way = way;  // a shorter way there
                places[it->second].length = wayLength;
            }
            // A move that changed what the scene shows at rest (a piece put down, a step
            // done) is done again while it keeps doing so, as a child does: many steps
            // are the same move several times, and a stray touch between them can undo
            // what was carried. Three events in a row that change nothing end it, and so
            // do twelve repeats (a button that only opens and closes something).
            if (aimPercent > 0) {
                if (name != before && !last.from.empty()) {
                    if (!inStreak || last.from != streak.from || last.to != streak.to)
                        repeats = 0;
                    streak = last;
                    inStreak = true;
                    misses = 0;
                } else if (inStreak && ++misses > 2) {
                    inStreak = false;
                }
            }
            before = name;
        }
        last = {};
        constexpr int kMostRepeats = 12;
        if (scene && inStreak && dice->below(4) != 0 && again(streak)) {
            inStreak = ++repeats < kMostRepeats;
        } else if (scene && dice->below(100) < aimPercent) {
            aimed();
        } else {
            random();
        }
        ++sent;
    };
    // A fresh start the way this run started: the game launched, and the script that
    // came before the monkey played again.
    auto startAfresh = [&] {
        launch();
        hands = HandWatch(screen);
        last = streak = {};
        inStreak = false;
        repeats = misses = 0;
        before.clear();
        if (start)
            runScript(*start);
    };

    // When a leg has found nothing new for a while, the aiming monkey goes back to a place
    // it has been (one of the newest, where it got furthest; the newest place of any screen
    // it reached; or any place, likelier the less often chosen and the fewer events its
    // screen has had) and plays on from there with new dice. A restart button or an ended
    // game then costs the run only the way back, so it can get through a whole dish.
    constexpr long kLegLength = 60;
    auto goBack = [&] {
        const int mode = chooser.below(4);
        size_t c = places.size() - 1;
        if (mode == 2) {
            // One of the newest places.
            c -= static_cast<size_t>(
                chooser.below(static_cast<int>(std::min<size_t>(8, places.size()))));
        } else if (mode == 1) {
            // A screen it has reached, any one alike, at the newest place found on it.
            std::map<std::string, size_t> newest;
            for (size_t k = 0; k < places.size(); ++k)
                newest[places[k].name.substr(0, places[k].name.find('|'))] = k;
            auto it = newest.begin();
            std::advance(it, chooser.below(static_cast<int>(newest.size())));
            c = it->second;
        } else {
            // Any place, the less often chosen the likelier, and the likelier still on a
            // screen that has had few events: that is where the run is getting to.
            std::vector<double> weight(places.size());
            double total = 0;
            for (size_t k = 0; k < places.size(); ++k) {
                const Place& q = places[k];
                const long onScreen = perScreen[q.name.substr(0, q.name.find('|'))];
                weight[k] = 1.0 / std::sqrt((1.0 + static_cast<double>(q.chosen)) *
                                            (1.0 + static_cast<double>(onScreen) / 100.0));
                total += weight[k];
            }
            double at = chooser.between(0, 1) * total;
            for (c = 0; c + 1 < places.size(); ++c) {
                at -= weight[c];
                if (at <= 0)
                    break;
            }
        }
        Place& p = places[c];
        ++p.chosen;
        ++returns;
        const std::string target = p.name;
        startAfresh();
        const Way back = p.way;
        way.clear();
        wayLength = 0;
        for (const Leg& leg : back) {
            stream = leg.dice;
            way.push_back({stream, 0});
            for (long k = 0; k < leg.count && sent < events && !stopRequested() && !ended(); ++k) {
                oneEvent();
                ++way.back().count;
                ++wayLength;
                ++replayed;
            }
        }
        if (sent < events && !stopRequested()) {
            if (kk::Scene* s = d.runningScene()) {
                hands.refresh(*s);
                shown.clear();
                kk::shownPictures(*s, screen, shown);
                if (nameOf(*s) != target)
                    ++astray;
            }
        }
        stream = Dice(chooser.next());
        way.push_back({stream, 0});
    };

    long sinceBack = 0;
    while (sent < events && !stopRequested()) {  // a signal or the window's close button
        if (ended()) {
            startAfresh();  // the child closed the game: start it again, fresh
            way = {{stream, 0}};
            wayLength = 0;
        }
        found = false;
        oneEvent();
        ++way.back().count;
        ++wayLength;
        // A leg goes on while it keeps finding new places.
        sinceBack = found ? 0 : sinceBack + 1;
        if (aimPercent > 0 && sinceBack >= kLegLength && !places.empty()) {
            goBack();
            sinceBack = 0;
        }
    }
    m_frameWatch = nullptr;

    // Which screens this run exercised, so a long run shows what it never reached.
    std::string reached, missed;
    for (const auto& [name, count] : perScreen) reached += " " + name + "=" + std::to_string(count);
    for (const auto& name : screenNames())
        if (!perScreen.count(name) && name != "Setting_Panel")
            missed += " " + name;
    std::fprintf(stderr, "monkey: events per screen:%s\nmonkey: never reached:%s\n",
                 reached.c_str(), missed.empty() ? " none" : missed.c_str());
    std::fprintf(stderr,
                 "monkey: %zu places found, went back %ld times (%ld events played again)\n",
                 places.size(), returns, replayed);
    if (astray)
        std::fprintf(stderr,
                     "monkey: %ld times the same events did not lead back to the same place: "
                     "the game did not play the same way twice\n",
                     astray);
    return 0;
}
