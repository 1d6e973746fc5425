// A sixth dish added as a new dish is (its folder, its row and its line after the others in
// the list of dishes): it shows on the selection screen, opens once the cake is done, and
// its own ending opens nothing more and locks nothing.
#include <string>

#include "app/dish_table.h"
#include "app/game_state.h"
#include "engine/log.h"
#include "tests/dishes/jelly/register_jelly.h"
#include "tests/support/game_fixture.h"

namespace {

using game_test::near;

const char* const kLocks[] = {"pizzalock.png", "burgerlock.png", "tikkilock.png", "cakelock.png",
                              "CloseNormal.png"};
const char* const kCards[] = {"1.png", "2.png", "3.png", "4.png", "5.png", "next.png"};

class JellyTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        registerJelly();  // the line the list of dishes gains
    }
    kk::Sprite& picture(const std::string& name) {
        kk::Sprite* found = nullptr;
        for (const auto& c : layerNode().children())
            if (auto* s = dynamic_cast<kk::Sprite*>(c.get()); s && s->picture() == name)
                found = s;
        EXPECT_TRUE(found) << name;
        return *found;
    }
    kk::Node& layerNode() { return *director().runningScene()->children().front(); }
    // The selection screen as it is built after `ending` was shown.
    void selectionAfter(const std::string& ending) {
        start(ending);
        start("Level_Screen");
        seconds(0.5f);  // a pulse's first scale is over
    }
    bool locked(const char* lock) { return picture(lock).opacity() != 0; }
    bool pulsing(const char* card) { return picture(card).numberOfRunningActions() > 0; }
};

TEST_F(JellyTest, ItsCardIsLockedUntilTheCakeEnds) {
    ASSERT_TRUE(dishNamed("jelly"));
    EXPECT_EQ(dishRows().size(), 6u);
    start("Level_Screen");
    EXPECT_TRUE(near(picture("next.png").position(), pt(700, 250)));
    EXPECT_TRUE(near(picture("CloseNormal.png").position(), pt(700, 250)));
    selectionAfter("Phase5_Salmon_Tikki_View6");
    EXPECT_EQ(lockscene, 4);
    EXPECT_FALSE(locked("cakelock.png"));
    EXPECT_TRUE(locked("CloseNormal.png"));
    audio.calls.clear();
    tap(700, 250);
    EXPECT_EQ(effects(), 0);  // still locked
    EXPECT_FALSE(director().isChangingScene());

    selectionAfter("Phase3_Cacke_View6");
    EXPECT_EQ(lockscene, 5);
    for (const char* lock : kLocks) EXPECT_FALSE(locked(lock)) << lock;
    for (const char* card : kCards) EXPECT_EQ(pulsing(card), card == std::string("next.png"));
    tap(700, 250);
    EXPECT_EQ(Phase_Selection, 6);
    seconds(1.1f);
    EXPECT_EQ(runningName(), "Jelly_View");
}

TEST_F(JellyTest, ItsEndingOpensNothingAndLocksNothing) {
    selectionAfter("Jelly_View");
    EXPECT_EQ(lockscene, 6);
    for (const char* lock : kLocks) EXPECT_FALSE(locked(lock)) << lock;
    for (const char* card : kCards) EXPECT_FALSE(pulsing(card)) << card;
    // Its next button goes back to the selection, as every ending's does.
    start("Jelly_View");
    tap(972, 606);
    seconds(1.1f);
    EXPECT_EQ(runningName(), "Level_Screen");
}

// A row at a place another dish holds, or past the next free place, is refused and says why.
TEST_F(JellyTest, APlaceTakenOrAGapIsRefused) {
    std::string said;
    const int sink = kk::addLogSink([&](const std::string& line) { said = line; });
    kk::setWarningsOnStderr(false);
    DishRow row = *dishNamed("jelly");
    row.name = "flan";
    row.number = 7;
    const struct {
        int order;
        const char* why;
    } cases[] = {{3, "its place 3 is burger's"},
                 {8, "its place 8 leaves a gap: the next place is 7"},
                 {0, "its place 0 leaves a gap: the next place is 7"}};
    for (const auto& c : cases) {
        row.order = c.order;
        EXPECT_FALSE(registerDish(row)) << c.order;
        EXPECT_NE(said.find("dish flan (number 7) refused: " + std::string(c.why)),
                  std::string::npos)
            << said;
    }
    EXPECT_EQ(dishRows().size(), 6u);
    EXPECT_FALSE(dishNamed("flan"));
    row.order = 7;
    EXPECT_TRUE(registerDish(row));
    kk::setWarningsOnStderr(true);
    kk::removeLogSink(sink);
}

}  // namespace
