#include <cstdint>
#include <vector>

#include "app/game_run.h"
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

// Screen boxes of every picture on the screen (invisible ones too: the game tests those).
void collectBoxes(const kk::Node& n, const kk::Affine& parent, std::vector<kk::Rect>& out) {
    const kk::Affine world = parent * n.nodeToParentTransform();
    if (dynamic_cast<const kk::Sprite*>(&n)) {
        const kk::Rect r = world.applyToRect({0, 0, n.contentSize().width, n.contentSize().height});
        if (!r.empty() && r.maxX() > 0 && r.maxY() > 0 && r.minX() < 4096 && r.minY() < 4096)
            out.push_back(r);
    }
    for (const auto& c : n.sortedChildren()) collectBoxes(*c, world, out);
}

}  // namespace

int GameRun::runMonkey(long events, unsigned long seed) {
    Dice dice(seed);
    auto& d = kk::Director::instance();
    // Half the points land on a picture of the running scene, where the game listens.
    auto point = [&] {
        if (dice.below(2) == 0) {
            std::vector<kk::Rect> boxes;
            if (kk::Scene* scene = d.runningScene()) collectBoxes(*scene, kk::Affine::identity(), boxes);
            if (!boxes.empty()) {
                const kk::Rect& r = boxes[static_cast<size_t>(dice.below(static_cast<int>(boxes.size())))];
                return kk::Vec2(dice.between(r.minX(), r.maxX()), dice.between(r.minY(), r.maxY()));
            }
        }
        return designToScreen(dice.between(0, 1024), dice.between(0, 768));
    };
    for (long i = 0; i < events; ++i) {
        if (stopRequested()) break;  // a signal or the window's close button
        if (ended()) launch();       // the child closed the game: start it again, fresh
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
    return 0;
}
