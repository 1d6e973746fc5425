// A child who follows the hand through the whole burger, on a 4:3 and a 16:9 screen: each
// drag starts on the middle of what is to move and ends where the hand's sweep stops,
// under the hand's middle or under its fingertip; a tap goes on the middle of the knife
// where it stopped, or of the next button. Every step must complete.
#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>

#include "tests/dishes/burger/burger_fixture.h"

namespace burger_test {
namespace {

using Board = Phase2_Burger_View;
using Assembly = Phase2_Burger_View1;

enum class Gesture {
    ToHand,    // drag from the middle of `from` to where the hand's sweep ends
    ToLine,    // drag the knife from its middle to the guide line
    TapKnife,  // tap the knife in hand where it stopped, and let the cut show
};

template <class Scene>
struct Step {
    const char* name;
    Gesture gesture;
    kk::Ref<kk::Sprite> Scene::*from;  // what is dragged (ToHand)
    bool Scene::*done;                 // set once the step is complete, if given
};

using BoardStep = Step<Board>;
const BoardStep kOnion{"onion to the board", Gesture::ToHand, &Board::onion_1, &Board::onion_taken};
const BoardStep kTomato{"tomato to the board", Gesture::ToHand, &Board::tomato_1,
                        &Board::tomato_taken};
// After either vegetable: the knife as the hand shows, and five cuts (the counts are
// checked after them).
const BoardStep kCuts[] = {
    {"knife to the board", Gesture::ToHand, &Board::knife_at_rest, nullptr},
    {"cut 1", Gesture::TapKnife, nullptr, nullptr},
    {"cut 2", Gesture::ToLine, nullptr, nullptr},
    {"", Gesture::TapKnife, nullptr, nullptr},
    {"cut 3", Gesture::ToLine, nullptr, nullptr},
    {"", Gesture::TapKnife, nullptr, nullptr},
    {"cut 4", Gesture::ToLine, nullptr, nullptr},
    {"", Gesture::TapKnife, nullptr, nullptr},
    {"cut 5", Gesture::ToLine, nullptr, nullptr},
    {"", Gesture::TapKnife, nullptr, nullptr},
};

using AssemblyStep = Step<Assembly>;
const AssemblyStep kAssembly[] = {
    {"bun", Gesture::ToHand, &Assembly::whole_bun, &Assembly::bun_on_plate},
    {"knife", Gesture::ToHand, &Assembly::knife, &Assembly::bun_sliced},
    {"top half", Gesture::ToHand, &Assembly::top_half, &Assembly::top_set_aside},
    {"patty", Gesture::ToHand, &Assembly::patty_on_plate, &Assembly::patty_on_burger},
    {"onion", Gesture::ToHand, &Assembly::onion_source, &Assembly::onion_on_burger},
    {"tomato", Gesture::ToHand, &Assembly::tomato_source, &Assembly::tomato_on_burger},
    {"cabbage", Gesture::ToHand, &Assembly::cabbage_source, &Assembly::cabbage_on_burger},
    {"cheese", Gesture::ToHand, &Assembly::cheese_source, &Assembly::cheese_on_burger},
    {"top", Gesture::ToHand, &Assembly::top_aside, &Assembly::burger_finished},
};

class FollowTheHandTest : public BurgerTest {
protected:
    // Each drag is a straight path made of this many moves.
    int moves = 20;

    // Where the running hint's sweep ends: the last place the hand shows before it hides,
    // moved to the fingertip (half the hand's height along where it points, 0 is up,
    // clockwise) when asked. {-1, -1} when no hint comes.
    kk::Vec2 sweepEnd(const kk::Ref<kk::Sprite>& hand, bool fingertip) {
        kk::Vec2 end{-1, -1};
        float angle = 0;
        auto onScreen = [&] {
            const kk::Vec2 p = design(hand->position());
            return hand->isVisible() && p.x > 0 && p.x < 1024 && p.y > 0 && p.y < 768;
        };
        for (int f = 0; f < 300 && !onScreen(); ++f) frames(1);
        for (int f = 0; f < 300 && onScreen(); ++f) {
            end = design(hand->position());
            angle = hand->rotation();
            frames(1);
        }
        if (fingertip && end.x > 0) {
            const float r = angle * 3.14159265f / 180;
            end = {end.x + 50 * std::sin(r), end.y + 50 * std::cos(r)};
        }
        return end;
    }

    template <class Scene>
    void play(Scene& scene, const Step<Scene>* steps, int count, bool fingertip) {
        for (int k = 0; k < count; ++k) {
            const Step<Scene>& step = steps[k];
            SCOPED_TRACE(step.name);
            if (step.gesture == Gesture::ToHand) {
                const kk::Vec2 from = designOf(scene.*step.from);
                const kk::Vec2 to = sweepEnd(scene.hand, fingertip);
                ASSERT_GT(to.x, 0) << "no hint";
                drag(from.x, from.y, to.x, to.y, moves);
            } else if constexpr (std::is_same_v<Scene, Board>) {
                const kk::Vec2 knife = designOf(scene.knife_in_hand);
                if (step.gesture == Gesture::ToLine) {
                    const kk::Vec2 line = designOf(scene.guide_line);
                    drag(knife.x, knife.y, line.x, line.y, moves);
                } else if (step.gesture == Gesture::TapKnife) {
                    tap(knife.x, knife.y);
                    seconds(1.05f);
                }
            }
            if (step.done) {
                ASSERT_TRUE(scene.*step.done);
            }
        }
    }
    void tapNext(const kk::Ref<kk::Sprite>& next) {
        const kk::Vec2 at = designOf(next);
        tap(at.x, at.y);
    }
};

TEST_F(FollowTheHandTest, EveryStepCompletesAtBothSizes) {
    const kk::Size sizes[] = {{1024, 768}, {1280, 720}};
    for (const kk::Size& size : sizes) {
        for (int k = 0; k < 4; ++k) {
            // A dozen moves still land the top half on the upper plate's corner.
            const bool fingertip = k % 2 == 1;
            moves = k < 2 ? 20 : 12;
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) +
                         (fingertip ? " fingertip, " : " middle of the hand, ") +
                         std::to_string(moves) + " moves");
            backend = kk::HeadlessBackend(size);
            BurgerTest::SetUp();
            start("Phase2_Burger_View");
            auto board = running<Board>();
            ASSERT_TRUE(board);
            const int cuts = static_cast<int>(std::size(kCuts));
            play(*board, &kOnion, 1, fingertip);
            play(*board, kCuts, cuts, fingertip);
            EXPECT_EQ(board->onion_cut_count, 5);
            play(*board, &kTomato, 1, fingertip);
            play(*board, kCuts, cuts, fingertip);
            EXPECT_EQ(board->tomato_cut_count, 5);
            seconds(1.1f);
            ASSERT_EQ(board->next_button->opacity(), 255);
            tapNext(board->next_button);

            auto assembly = running<Assembly>();
            ASSERT_TRUE(assembly);
            const int slices = effects("Burger slice.mp3");
            play(*assembly, kAssembly, static_cast<int>(std::size(kAssembly)), fingertip);
            EXPECT_EQ(effects("Burger slice.mp3") - slices, 1) << "the knife met one line only";
            tapNext(assembly->next_button);
            EXPECT_EQ(runningName(), "Phase2_Burger_View2");
        }
    }
}

}  // namespace
}  // namespace burger_test
