// The dish selection screen: which dishes are open and which one pulses for each unlock
// value, what starting each dish resets, and the order in which the dishes are tested.
#include <map>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/screen_registry.h"
#include "engine/log.h"
#include "tests/menus/menus_fixture.h"

namespace {

using menus_test::MenusOverDishesTest;
using menus_test::standInScene;
using menus_test::standInVariable;

constexpr const char* kClick = "Selection button.mp3";

// The first sprite in the tree that shows `picture`.
kk::Sprite* findPicture(kk::Node& root, const std::string& picture) {
    if (auto* s = dynamic_cast<kk::Sprite*>(&root); s && s->picture() == picture)
        return s;
    for (const auto& c : root.children())
        if (kk::Sprite* found = findPicture(*c, picture))
            return found;
    return nullptr;
}

class LogCapture {
public:
    LogCapture() : m_id(kk::addLogSink([this](const std::string& l) { lines.push_back(l); })) {}
    ~LogCapture() { kk::removeLogSink(m_id); }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    std::vector<std::string> lines;

private:
    int m_id;
};

// Every test runs over five stand-in dishes and over six.
class LevelScreenTest : public MenusOverDishesTest {
protected:
    kk::Sprite& picture(const std::string& name) {
        kk::Sprite* s = findPicture(*director().runningScene(), name);
        EXPECT_TRUE(s) << name;
        return *s;
    }
    // Every variable a dish start may write, set to a value no start writes.
    static void junkDishVariables() {
        for (const auto& v : game::variables())
            if (std::string(v.name) != "sound" && std::string(v.name) != "lockscene")
                v.set(77);
    }
    // The variables that differ from the junk value.
    static std::map<std::string, int> changedFromJunk() {
        std::map<std::string, int> changed;
        for (const auto& v : game::variables()) {
            const std::string name = v.name;
            if (name == "sound" || name == "lockscene")
                continue;
            const int junk = v.boolValue ? 1 : 77;
            if (v.get() != junk)
                changed[name] = v.get();
        }
        return changed;
    }
};

// Dish pictures in play order and their locks (the softy has none); the sixth is there
// only in a game of six.
const char* const kDishPictures[] = {"1.png", "2.png", "3.png",
                                     "4.png", "5.png", menus_test::kSixthCard};
const char* const kLocks[] = {nullptr,         "pizzalock.png", "burgerlock.png",
                              "tikkilock.png", "cakelock.png",  menus_test::kSixthLock};
constexpr float kSixthX = menus_test::kSixthX, kSixthY = menus_test::kSixthY;

TEST_P(LevelScreenTest, UnlockTable) {
    struct Row {
        int lockscene;
        int open;     // dishes 2.. open + 1 of the play order have no lock
        int pulsing;  // index into kDishPictures, or -1
        bool logsGggggg;
    };
    const std::vector<Row> five = {{0, 0, -1, false}, {1, 1, 1, false},  {2, 2, 2, true},
                                   {3, 3, 3, false},  {4, 4, 4, false},  {5, 4, -1, false},
                                   {6, 0, -1, false}, {-1, 0, -1, false}};
    // The cake's ending opens the sixth, which pulses; the sixth's own opens nothing more
    // and locks nothing.
    const std::vector<Row> six = {{0, 0, -1, false}, {1, 1, 1, false},  {2, 2, 2, true},
                                  {3, 3, 3, false},  {4, 4, 4, false},  {5, 5, 5, false},
                                  {6, 5, -1, false}, {7, 0, -1, false}, {-1, 0, -1, false}};
    const int n = GetParam();
    const std::vector<Row>& rows = n == 6 ? six : five;
    // Not 4:3, so the ratios differ and a uniform pulse scale is told apart from them.
    kk::HeadlessBackend wide{kk::Size(1280, 720)};
    for (const Row& row : rows) {
        SCOPED_TRACE("lockscene " + std::to_string(row.lockscene));
        SetUp();
        audio.calls.clear();
        director().setBackend(&wide);
        lockscene = row.lockscene;
        LogCapture log;
        start("Level_Screen");
        EXPECT_EQ(log.count("gggggg"), row.logsGggggg ? 1 : 0);
        for (int k = 1; k < n; ++k)
            EXPECT_EQ(picture(kLocks[k]).opacity(), k <= row.open ? 0 : 255) << kLocks[k];
        seconds(0.5f);  // the pulse's first scale (to 1.0 over 0.4 s) is over
        for (int k = 0; k < n; ++k) {
            kk::Sprite& dish = picture(kDishPictures[k]);
            if (k == row.pulsing) {
                EXPECT_EQ(dish.numberOfRunningActions(), 1u) << kDishPictures[k];
                EXPECT_FLOAT_EQ(dish.scaleX(), dish.scaleY()) << kDishPictures[k];
                EXPECT_LT(dish.scaleX(), 1.0f) << kDishPictures[k];
            } else {
                EXPECT_EQ(dish.numberOfRunningActions(), 0u) << kDishPictures[k];
                EXPECT_FLOAT_EQ(dish.scaleX(), 1.25f) << kDishPictures[k];
                EXPECT_FLOAT_EQ(dish.scaleY(), 0.9375f) << kDishPictures[k];
            }
        }
        EXPECT_EQ(lockscene, row.lockscene);  // the screen only reads it
    }
    director().setBackend(&backend);
}

TEST_P(LevelScreenTest, StartingADishResetsItsVariablesFirst) {
    struct Row {
        const char* dish;
        float x, y;
        std::string firstScene;
        std::map<std::string, int> written;
    };
    std::vector<Row> rows = {
        {"softy", 149, 595, standInScene<4>(), {{"Phase_Selection", 4}, {"stand_in_softy", 1}}},
        {"pizza", 426, 595, standInScene<1>(), {{"Phase_Selection", 1}, {"stand_in_pizza", 1}}},
        {"burger", 181, 378, standInScene<2>(), {{"Phase_Selection", 2}, {"stand_in_burger", 1}}},
        {"tikki", 451, 394, standInScene<5>(), {{"Phase_Selection", 5}, {"stand_in_tikki", 1}}},
        {"cake", 311, 198, standInScene<3>(), {{"Phase_Selection", 3}, {"stand_in_cake", 1}}},
    };
    if (GetParam() == 6)
        rows.push_back({"sixth",
                        kSixthX,
                        kSixthY,
                        standInScene<6>(),
                        {{"Phase_Selection", 6}, {"stand_in_sixth", 1}}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dish);
        SetUp();
        audio.calls.clear();
        lockscene = GetParam();  // every dish open, nothing pulsing
        start("Level_Screen");
        junkDishVariables();
        LogCapture log;
        tap(row.x, row.y);
        EXPECT_EQ(effects(kClick), 1);
        EXPECT_EQ(log.count("burger"), std::string(row.dish) == "burger" ? 1 : 0);
        EXPECT_EQ(changedFromJunk(), row.written);
        EXPECT_TRUE(director().isChangingScene());
        seconds(0.5f);
        EXPECT_EQ(runningName(), "Level_Screen");  // a fade of one second
        seconds(0.6f);
        EXPECT_EQ(runningName(), row.firstScene);
        EXPECT_FALSE(director().isChangingScene());
    }
}

TEST_P(LevelScreenTest, TheFirstSceneIsBuiltAfterTheResets) {
    start("Level_Screen");
    standInVariable[4] = 9;
    tap(149, 595);
    seconds(1.1f);
    auto* first = layer<menus_test::Stand_In_Dish<4>>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->seenAtStart, 1);
}

TEST_P(LevelScreenTest, TheDishPictureIsPressed) {
    lockscene = 5;
    start("Level_Screen");
    kk::Sprite& pizza = picture("2.png");
    tap(426, 595);
    EXPECT_GT(pizza.scaleX(), 1.0f);  // growing to 1.1 times the ratios
    seconds(0.3f);
    EXPECT_FLOAT_EQ(pizza.scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(pizza.scaleY(), 1.0f);
    EXPECT_EQ(pizza.numberOfRunningActions(), 0u);
}

TEST_P(LevelScreenTest, LockedDishesIgnoreTapsSilently) {
    const float locked[][2] = {{426, 595}, {181, 378}, {451, 394}, {311, 198}, {kSixthX, kSixthY}};
    const int n = GetParam();
    start("Level_Screen");
    junkDishVariables();
    LogCapture log;
    for (int k = 0; k < n - 1; ++k) tap(locked[k][0], locked[k][1]);
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(log.count("burger"), 0);
    EXPECT_TRUE(changedFromJunk().empty());
    EXPECT_FALSE(director().isChangingScene());
    for (int k = 1; k < n; ++k) EXPECT_EQ(picture(kLocks[k]).opacity(), 255) << kLocks[k];
}

// The tests run softy, pizza, burger, cake, tikki, home; the first that passes ends them,
// and a locked dish fails its test so the later ones are still made. The dish pictures do
// not overlap, so one picture is moved over another to make two tests meet.
TEST_P(LevelScreenTest, TheFirstPassingTestWins) {
    struct Row {
        const char* moved;  // this picture is put on the spot of...
        const char* onto;   // ...this one, where the tap lands
        float x, y;         // the spot of `onto`
        int lockscene;
        int phaseSelection;   // what the winner writes (77: nothing)
        std::string fadesTo;  // the winner's scene
    };
    std::vector<Row> rows = {
        {"home.png", "2.png", 426, 595, 0, 77, "Home_Screen"},  // locked pizza: home is tested
        {"home.png", "2.png", 426, 595, 1, 1, standInScene<1>()},
        {"1.png", "3.png", 181, 378, 5, 4, standInScene<4>()},
        {"3.png", "5.png", 311, 198, 5, 2, standInScene<2>()},
        {"5.png", "4.png", 451, 394, 5, 3, standInScene<3>()},  // the cake before the tikki
        {"5.png", "4.png", 451, 394, 3, 5, standInScene<5>()},  // cake still locked
    };
    if (GetParam() == 6) {
        // The sixth card comes after the others; locked, it lets home answer.
        rows.push_back({kDishPictures[5], "4.png", 451, 394, 6, 5, standInScene<5>()});
        rows.push_back({kDishPictures[5], "home.png", 961, 633, 6, 6, standInScene<6>()});
        rows.push_back({kDishPictures[5], "home.png", 961, 633, 4, 77, "Home_Screen"});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.moved) + " on " + row.onto + " at lockscene " +
                     std::to_string(row.lockscene));
        SetUp();
        audio.calls.clear();
        lockscene = row.lockscene;
        start("Level_Screen");
        picture(row.moved).setPosition(picture(row.onto).position());
        junkDishVariables();
        LogCapture log;
        tap(row.x, row.y);
        EXPECT_EQ(effects(kClick), 1);  // one winner, one click
        EXPECT_EQ(Phase_Selection, row.phaseSelection);
        EXPECT_EQ(log.count("burger"), row.phaseSelection == 2 ? 1 : 0);
        seconds(1.1f);
        EXPECT_EQ(runningName(), row.fadesTo);
    }
}

TEST_P(LevelScreenTest, HomeButtonFadesHome) {
    start("Level_Screen");
    tap(961, 633);
    EXPECT_EQ(effects(kClick), 1);
    seconds(0.5f);
    EXPECT_EQ(runningName(), "Level_Screen");
    seconds(0.6f);
    EXPECT_EQ(runningName(), "Home_Screen");
}

// A child who waits is shown the dish to play next by a hand whose fingertip is on its card.
TEST_P(LevelScreenTest, AWaitingChildIsShownTheNextDish) {
    struct Row {
        int lockscene;
        const char* card;
    };
    const std::vector<Row> rows =
        GetParam() == 6
            ? std::vector<Row>{{0, "1.png"}, {2, "3.png"}, {5, kDishPictures[5]}, {6, "1.png"}}
            : std::vector<Row>{{0, "1.png"}, {2, "3.png"}, {4, "5.png"}, {5, "1.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.card);
        SetUp();
        lockscene = row.lockscene;
        start("Level_Screen");
        kk::Sprite& hand = picture("hand.png");
        seconds(3.5f);
        EXPECT_FALSE(hand.isVisible());
        seconds(1.1f);
        ASSERT_TRUE(hand.isVisible());
        const kk::Vec2 tip = hand.position() + kk::Vec2{0, 50 * hand.scaleY()};
        EXPECT_TRUE(picture(row.card).boundingBox().containsPoint(tip));
    }
}

INSTANTIATE_TEST_SUITE_P(Dishes, LevelScreenTest, ::testing::Values(5, 6));

}  // namespace
