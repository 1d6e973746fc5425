// The whole softy played with plain gestures on a 4:3 and a 16:9 screen, as a child who
// follows the hand plays it: a tap on the middle of the thing the hand pulses on (or of
// the card to pick), a drag from the middle of the thing to move to where the scene takes
// it (over the bowl where it pours, the rim's crack line, the spot over the bowl). Each
// step must complete with that one gesture.
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "dishes/softy/Phase_4_Softy_Cup_View.h"
#include "dishes/softy/Phase_4_Softy_Cup_View4.h"
#include "dishes/softy/softy_state.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace softy_test {
namespace {

using Hub = Phase_4_Softy_Cup_View;
using Batter = Phase_4_Softy_Cup_View3;
using Mixing = Phase_4_Softy_Cup_View4;

const kk::Sprite* findPicture(const kk::Node& root, const std::string& picture) {
    if (auto* s = dynamic_cast<const kk::Sprite*>(&root); s && s->picture() == picture)
        return s;
    for (const auto& c : root.children())
        if (const kk::Sprite* found = findPicture(*c, picture))
            return found;
    return nullptr;
}

class PlainGesturesTest : public SoftyTest {
protected:
    // The running step's pointing hand (its embedded hub's in a step scene), if any.
    const kk::Sprite* hand() const {
        if (auto* h = layer<Hub>())
            return h->panel_hand.get();
        if (auto* b = layer<Batter>())
            return b->hub->panel_hand.get();
        if (auto* m = layer<Mixing>())
            return m->hub->panel_hand.get();
        return nullptr;
    }
    kk::Vec2 middle(const kk::Sprite& s) const {
        const kk::Rect box = s.boundingBox();
        return design({box.midX(), box.midY()});
    }
    // The hand is on the screen and its fingertip (half its height along where it points;
    // 0 is up, clockwise) is on the thing, or within a fingertip's width of it.
    ::testing::AssertionResult pointsAt(const kk::Sprite& thing) const {
        const kk::Sprite* h = hand();
        if (!h || !h->isVisible())
            return ::testing::AssertionFailure() << "no hand";
        const kk::Vec2 p = design(h->position());
        const float r = h->rotation() * 3.14159265f / 180;
        const kk::Vec2 tip{p.x + 50 * std::sin(r), p.y + 50 * std::cos(r)};
        const kk::Rect box = thing.boundingBox();
        const kk::Vec2 lo = design(box.origin), hi = design({box.maxX(), box.maxY()});
        const float slack = 20;
        if (tip.x >= lo.x - slack && tip.x <= hi.x + slack && tip.y >= lo.y - slack &&
            tip.y <= hi.y + slack)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the fingertip at (" << tip.x << ", " << tip.y << ") is off (" << lo.x << ", "
               << lo.y << ") to (" << hi.x << ", " << hi.y << ")";
    }
    // A picture of the running step, looked up when the step comes.
    template <class L>
    std::function<const kk::Sprite&()> of(kk::Ref<kk::Sprite> L::*picture) const {
        return [this, picture]() -> const kk::Sprite& { return *(layer<L>()->*picture); };
    }
    Batter& batter() const { return *layer<Batter>(); }
    Mixing& mixing() const { return *layer<Mixing>(); }
    const kk::Sprite& card(const char* format, int n) const {
        char name[64];
        std::snprintf(name, sizeof name, format, n);
        return *findPicture(*director().runningScene()->children().front(), name);
    }
};

TEST_F(PlainGesturesTest, EveryStepCompletesAtBothSizes) {
    struct Step {
        const char* what;
        const char* scene;  // where it is played
        std::function<const kk::Sprite&()> thing;
        std::function<kk::Vec2()> to;  // null: a tap
        bool pointed;                  // the hand pulses on the thing
        float wait;                    // what the step takes to finish
        std::function<bool()> done;
    };
    const char* kHub = "Phase_4_Softy_Cup_View";
    const char* kBatter = "Phase_4_Softy_Cup_View3";
    const char* kMixing = "Phase_4_Softy_Cup_View4";
    // Over the bowl, where each ingredient's invisible pour spot waits.
    auto pourPoint = [](float x, float y) { return [x, y] { return kk::Vec2{x, y}; }; };
    auto egg = [this](int e) {
        return [this, e]() -> const kk::Sprite& { return *batter().eggs[e]; };
    };
    auto toRim = [this] { return middle(*batter().crack_line); };
    auto toSpot = [this] { return middle(*batter().egg_spot); };
    std::vector<Step> steps = {
        {"mixing tool", kHub, of(&Hub::mixing_tool), nullptr, true, 0,
         [this] { return layer<Batter>() != nullptr; }},
        {"flour", kBatter, of(&Batter::flour_packet), pourPoint(563, 539), true, 2.6f,
         [this] { return batter().suger_ready; }},
        {"sugar", kBatter, of(&Batter::suger_packet), pourPoint(625, 489), true, 2.6f,
         [this] { return batter().milk_ready; }},
        {"milk", kBatter, of(&Batter::milk_bottle), pourPoint(602, 457), true, 2.1f,
         [this] { return batter().eggs_ready; }},
    };
    for (int e = 1; e <= 3; ++e) {
        steps.push_back({"egg knocked on the rim", kBatter, egg(e), toRim, e == 1, 0,
                         [this, e] { return batter().egg_cracked[e]; }});
        steps.push_back({"egg carried over the bowl", kBatter, egg(e), toSpot, false, 0,
                         [this, e] { return batter().egg_placed[e]; }});
        steps.push_back({"egg tapped open", kBatter, egg(e), nullptr, false, 1.6f,
                         [this, e] { return batter().egg_index == (e == 3 ? 0 : e + 1); }});
    }
    steps.push_back({"vanilla", kBatter, of(&Batter::vanila_bottle), pourPoint(602, 457), true,
                     2.6f, [this] { return batter().next_button->opacity() == 255; }});
    steps.push_back({"batter's next", kBatter, of(&Batter::next_button), nullptr, true, 0,
                     [this] { return layer<Mixing>() != nullptr; }});
    for (int n = 1; n <= 20; ++n)
        steps.push_back({"stir", kMixing, of(&Mixing::batter), nullptr, n == 1, 0.15f,
                         [this, n] { return mixing().mix_count == n; }});
    steps.push_back({"mixing's next", kMixing, of(&Mixing::next_button), nullptr, true, 0,
                     [this] { return softy_tool_Selection == 2 && layer<Hub>(); }});
    steps.push_back({"softy tool", kHub, of(&Hub::softy_tool_icon), nullptr, true, 0,
                     [this] { return runningName() == "Phase_4_Softy_Cup_View1"; }});
    steps.push_back(
        {"flavour", "Phase_4_Softy_Cup_View1",
         [this]() -> const kk::Sprite& { return card("Phase4_softy_choice_%d.png", 5); }, nullptr,
         false, 0, [this] { return softy_tool_Selection == 3 && softy_tag == 5; }});
    steps.push_back({"decoration tool", kHub, of(&Hub::decoration_tool_icon), nullptr, true, 0,
                     [this] { return runningName() == "Phase_4_Softy_Cup_View2"; }});
    steps.push_back(
        {"decoration", "Phase_4_Softy_Cup_View2",
         [this]() -> const kk::Sprite& { return card("phase4_decoration_choice_%d.png", 3); },
         nullptr, false, 0, [this] { return softy_tool_Selection == 4 && decoration_tag == 3; }});
    steps.push_back({"finished softy's next", kHub, of(&Hub::next_button), nullptr, false, 1.1f,
                     [this] { return runningName() == "Level_Screen" && lockscene == 1; }});

    const kk::Size sizes[] = {{1024, 768}, {1280, 720}};
    for (const kk::Size& size : sizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)));
        backend = kk::HeadlessBackend(size);
        SoftyTest::SetUp();
        start("Phase_4_Softy_Cup_View");
        int k = 0;
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.what) + " (step " + std::to_string(++k) + ")");
            ASSERT_EQ(runningName(), step.scene);
            const kk::Sprite& thing = step.thing();
            if (step.pointed) {
                EXPECT_TRUE(pointsAt(thing));
            }
            const kk::Vec2 from = middle(thing);
            if (step.to) {
                const kk::Vec2 to = step.to();
                drag(from.x, from.y, to.x, to.y);
            } else {
                tap(from.x, from.y);
            }
            seconds(step.wait);
            ASSERT_TRUE(step.done());
        }
    }
}

}  // namespace
}  // namespace softy_test
