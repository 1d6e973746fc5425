// The oven that the pizza and the cake bake in, on the virtual clock: the door opens and
// shuts by itself with its sound, the switch shows the bar and starts the oven one second
// later. What goes in and how it bakes are each dish's (tests/dishes/pizza, cake).
#include "dishes/common/oven.h"

#include <string>

#include "app/game_state.h"
#include "tests/support/game_fixture.h"

namespace {

using game_test::near;

constexpr const char* kClose = "Microwave close.mp3";
constexpr const char* kRun = "Microwave oven start and stop.mp3";
const kk::Vec2 kParked{-10000, -1000};  // screen points

struct OvenCase {
    const char* name;
    const char* screen;
    int cakePanel;  // the cake kitchen's step the oven is reached at (0: not the cake)
};

const OvenCase kOvens[] = {{"pizza", "Phase1_Pizza_View1", 0}, {"cake", "Phase3_Cacke_View3", 2}};

class OvenSceneTest : public game_test::GameTest, public ::testing::WithParamInterface<OvenCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (GetParam().cakePanel)
            game::findVariable("cacke_panel_selection")->set(GetParam().cakePanel);
        start(GetParam().screen);
        holder = director().runningScene()->children().front();
        oven = dynamic_cast<OvenScene*>(holder.get());
        ASSERT_TRUE(oven);
    }
    void expectHand(float x, float y, float rotation) const {
        EXPECT_TRUE(near(oven->hand->position(), pt(x, y)));
        EXPECT_FLOAT_EQ(oven->hand->rotation(), rotation);
    }
    kk::Ref<kk::Node> holder;
    OvenScene* oven = nullptr;
};

TEST_P(OvenSceneTest, TheDoorShutsByItselfAndTheSwitchStartsTheOvenASecondLater) {
    expectHand(629, 342, 0);
    tap(629, 342);
    EXPECT_TRUE(oven->door_opened);
    EXPECT_EQ(oven->close_door->opacity(), 0);
    EXPECT_EQ(oven->open_door->opacity(), 255);
    EXPECT_TRUE(near(oven->hand->position(), kParked));
    seconds(1.85f);
    EXPECT_EQ(effects(kClose), 0);
    EXPECT_EQ(oven->off_btn->opacity(), 0);
    seconds(0.2f);  // 2 s after the door tap
    EXPECT_EQ(effects(kClose), 1);
    EXPECT_EQ(oven->close_door->opacity(), 255);
    EXPECT_EQ(oven->open_door->opacity(), 0);
    EXPECT_EQ(oven->off_btn->opacity(), 255);
    expectHand(788, 443, -90);

    tap(741, 435);
    EXPECT_EQ(oven->status_bar->opacity(), 255);
    EXPECT_EQ(oven->on_btn->opacity(), 255);
    EXPECT_EQ(oven->off_btn->opacity(), 0);
    EXPECT_TRUE(near(oven->hand->position(), kParked));
    seconds(0.9f);
    EXPECT_EQ(effects(kRun), 0);
    EXPECT_TRUE(near(oven->status_bar->position(), pt(740, 356)));
    seconds(0.15f);  // 1 s: the oven starts
    EXPECT_EQ(effects(kRun), 1);
    EXPECT_EQ(oven->oven->picture(), "cold_oven.png");
}

INSTANTIATE_TEST_SUITE_P(Ovens, OvenSceneTest, ::testing::ValuesIn(kOvens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
