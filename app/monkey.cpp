#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/screen_registry.h"
#include "engine/director.h"

namespace {

// A small generator of our own, so a seed gives the same run on every machine.
class Dice {
public:
    explicit Dice(unsigned long seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    float between(float a, float b) {
        return a + (b - a) * static_cast<float>(next() % 1000000) / 1000000.0f;
    }

private:
    std::uint64_t m_state;
};

// Screen boxes of every picture on the screen (invisible ones too: the game tests those),
// and where the pointing hand is, since it shows what the game waits for.
void collectBoxes(const kk::Node& n, const kk::Affine& parent, std::vector<kk::Rect>& out,
                  std::vector<kk::Vec2>& hands) {
    const kk::Affine world = parent * n.nodeToParentTransform();
    if (auto* s = dynamic_cast<const kk::Sprite*>(&n)) {
        const kk::Rect r = world.applyToRect({0, 0, n.contentSize().width, n.contentSize().height});
        if (!r.empty() && r.maxX() > 0 && r.maxY() > 0 && r.minX() < 4096 && r.minY() < 4096) {
            out.push_back(r);
            if (s->picture() == "hand.png" && n.isVisible())
                hands.push_back({r.midX(), r.midY()});
        }
    }
    for (const auto& c : n.sortedChildren()) collectBoxes(*c, world, out, hands);
}

}  // namespace

int GameRun::runMonkey(long events, unsigned long seed) {
    Dice dice(seed);
    auto& d = kk::Director::instance();
    // Half the points land on a picture of the running scene, where the game listens; of
    // those, a quarter go where the pointing hand is (on or just around it: it points from
    // below or beside what it shows), which is what carries a run deep into a dish.
    auto point = [&] {
        if (dice.below(2) == 0) {
            std::vector<kk::Rect> boxes;
            std::vector<kk::Vec2> hands;
            if (kk::Scene* scene = d.runningScene())
                collectBoxes(*scene, kk::Affine::identity(), boxes, hands);
            if (!hands.empty() && dice.below(4) == 0) {
                const kk::Vec2 h =
                    hands[static_cast<size_t>(dice.below(static_cast<int>(hands.size())))];
                return kk::Vec2(h.x + dice.between(-90, 90), h.y + dice.between(-90, 90));
            }
            if (!boxes.empty()) {
                const kk::Rect& r =
                    boxes[static_cast<size_t>(dice.below(static_cast<int>(boxes.size())))];
                return kk::Vec2(dice.between(r.minX(), r.maxX()), dice.between(r.minY(), r.maxY()));
            }
        }
        return designToScreen(dice.between(0, 1024), dice.between(0, 768));
    };
    std::map<std::string, long> perScreen;
    for (long i = 0; i < events; ++i) {
        if (kk::Scene* s = d.runningScene())
            ++perScreen[s->layerClassName()];
        if (stopRequested())
            break;  // a signal or the window's close button
        if (ended())
            launch();  // the child closed the game: start it again, fresh
        const int kind = dice.below(100);
        if (kind < 40) {
            tap(point(), 0);
        } else if (kind < 65) {
            drag(point(), point(), dice.between(0.05f, 1.0f), 0);
        } else if (kind < 72) {
            d.touchBegan(0, point());
            frames(framesFor(dice.between(0.3f, 1.5f)));
            d.touchEnded(0, point());
            frame();
        } else if (kind < 82) {
            frames(framesFor(dice.between(0.05f, 2.0f)));
        } else if (kind < 90) {
            // Two or three fingers, pressed, moved and lifted in a shuffled order.
            const int fingers = 2 + dice.below(2);
            for (int f = 0; f < fingers; ++f) {
                d.touchBegan(f, point());
                frame();
            }
            for (int step = 0; step < 3; ++step)
                for (int f = 0; f < fingers; ++f) {
                    d.touchMoved(f, point());
                    frame();
                }
            for (int f = fingers - 1; f >= 0; --f) {
                if (dice.below(4) == 0)
                    d.touchCancelled(f);
                else
                    d.touchEnded(f, point());
                frame();
            }
        } else if (kind < 95) {
            d.keyReleased(kk::kKeyBack);
            frame();
        } else {
            m_app->applicationDidEnterBackground();
            frames(1 + dice.below(5));
            m_app->applicationWillEnterForeground();
            frame();
        }
    }
    // Which screens this run exercised, so a long run shows what it never reached.
    std::string reached, missed;
    for (const auto& [name, count] : perScreen) reached += " " + name + "=" + std::to_string(count);
    for (const auto& name : screenNames())
        if (!perScreen.count(name) && name != "Setting_Panel")
            missed += " " + name;
    std::fprintf(stderr, "monkey: events per screen:%s\nmonkey: never reached:%s\n",
                 reached.c_str(), missed.empty() ? " none" : missed.c_str());
    return 0;
}
