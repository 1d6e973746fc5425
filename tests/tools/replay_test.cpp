// The replay script parser: each kind of bad line names the file and the line; a good
// script gives its commands.
#include "tools/replay.h"

#include <string>

#include "app/assist.h"
#include "dishes/softy/softy_state.h"
#include "tests/dishes/softy/softy_fixture.h"

namespace {

using softy_test::SoftyTest;

// Text goes into parseReplay, or a path into loadReplay, and the tests look at the three results:
// the returned bool, the filled ReplayScript and the error string. No command is played here. The
// names given to set and goto are looked up while parsing, so an unknown variable or screen class
// already fails at this stage. The class adds nothing to its base; it only gives these tests a
// name of their own on the softy fixture.
class ReplayParserTest : public SoftyTest {};

TEST_F(ReplayParserTest, BadLinesNameTheFileAndLine) {
    struct Row {
        const char* line;
        const char* problem;  // part of the message
    };
    // Near misses mark the limits: a finger id of 10 or 0.5 is refused while 2 passes in the good
    // script, and a drag's fifth number may be left out but not be 0. A number must use up its
    // whole word, so 1s fails, and nan is refused although C's own number parsing accepts it. Shot
    // names may hold neither a slash nor a leading dot.
    const Row rows[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"tap 1", "'tap' takes 2 numbers, got 1"},
        {"tap 1 2 3", "'tap' takes 2 numbers, got 3"},
        {"drag 1 2 3", "'drag' takes 4 to 5 numbers, got 3"},
        {"back 1", "'back' takes 0 numbers, got 1"},
        {"tap 1 x", "'x' is not a number"},
        {"wait 1s", "'1s' is not a number"},
        {"move 1 2 nan", "'nan' is not a number"},
        {"down 1 2 10", "finger id"},
        {"up 1 2 0.5", "finger id"},
        {"wait -1", "wait takes 0 to 3600 seconds"},
        {"drag 1 2 3 4 0", "drag takes more than 0"},
        {"set nosuch 1", "unknown variable 'nosuch'"},
        {"set sound 1.5", "'1.5' is not a whole number"},
        {"set sound", "'set' takes a variable and a value"},
        {"expect var nosuch 1", "unknown variable 'nosuch'"},
        {"expect var sound", "'expect var' takes a variable and a value"},
        {"expect scene", "'expect scene' takes one screen class"},
        {"expect sound 1", "'expect' must be followed by 'scene', 'var' or 'loops'"},
        {"expect loops", "'expect loops' takes a count"},
        {"expect loops -1", "'-1' is not a count"},
        {"goto Nowhere_Screen", "unknown screen class 'Nowhere_Screen'"},
        {"goto", "'goto' takes one screen class"},
        {"shot ../x", "shot name '../x'"},
        {"shot a/b", "shot name 'a/b'"},
        {"shot .hidden", "shot name '.hidden'"},
        {"shot", "'shot' takes one name"},
        {"press 1", "'press' takes 0 numbers, got 1"},
        {"assist", "'assist' takes off, gentle or switch"},
        {"assist loud", "'assist' takes off, gentle or switch"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Comments and blank lines count: the bad line is line 4.
        const std::string text =
            "# a comment\n\ntap 100 200  # fine\n" + std::string(row.line) + "\ntap 1 2\n";
        // Made anew for each row, so a message left by the row before can't satisfy the checks.
        ReplayScript script;
        std::string error;
        EXPECT_FALSE(parseReplay("bad.replay", text, script, error));
        // rfind with position 0 can match only at the start, so this is a prefix test. For the
        // first row the message has to begin with "bad.replay:4: " and hold "unknown command
        // 'jump'" somewhere.
        EXPECT_EQ(error.rfind("bad.replay:4: ", 0), 0u) << error;
        EXPECT_NE(error.find(row.problem), std::string::npos) << error;
    }
}

TEST_F(ReplayParserTest, AGoodScriptParses) {
    const std::string text =
        "# the softy from the selection screen\n"
        "goto Level_Screen\n"
        "set lockscene 3   # open up to the tikki\n"
        "tap 149 595\n"
        "wait 1.5\n"
        "down 302 707 2\n"
        "move 310 700 2\n"
        "up 310 700 2\n"
        "cancel 1\n"
        "drag 722 425 563 539 0.5\n"
        "drag 1 2 3 4\n"
        "back\n"
        "background\n"
        "foreground\n"
        "shot softy_hub-1.png\n"
        "expect scene Phase_4_Softy_Cup_View\n"
        "expect var softy_tool_Selection -1\n"
        "expect loops 0\n"
        "assist switch\n"
        "press\n";
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(parseReplay("good.replay", text, script, error)) << error;
    EXPECT_EQ(script.file, "good.replay");
    // Twenty lines less the comment give 19. It is an assertion because the indexes below would
    // run off a shorter list.
    ASSERT_EQ(script.commands.size(), 19u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].op, "goto");
    EXPECT_EQ(c[0].word, "Level_Screen");
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].op, "set");
    EXPECT_EQ(c[1].word, "lockscene");
    EXPECT_EQ(c[1].value, 3);
    EXPECT_EQ(c[2].numbers, (std::vector<float>{149, 595}));
    EXPECT_EQ(c[3].numbers, (std::vector<float>{1.5f}));
    // The finger id stays in the list as a third float after x and y.
    EXPECT_EQ(c[4].numbers, (std::vector<float>{302, 707, 2}));
    EXPECT_EQ(c[8].numbers, (std::vector<float>{722, 425, 563, 539, 0.5f}));
    EXPECT_EQ(c[13].word, "softy_hub-1.png");
    // The two words of an expect command are joined into one op, so whoever reads the commands
    // tells the kinds apart by op alone.
    EXPECT_EQ(c[14].op, "expect_scene");
    EXPECT_EQ(c[14].word, "Phase_4_Softy_Cup_View");
    EXPECT_EQ(c[15].op, "expect_var");
    EXPECT_EQ(c[15].word, "softy_tool_Selection");
    // A variable may be expected to be negative, while expect loops refuses -1 as a count.
    EXPECT_EQ(c[15].value, -1);
    EXPECT_EQ(c[15].line, 17);
    EXPECT_EQ(c[16].op, "expect_loops");
    EXPECT_EQ(c[16].value, 0);
    EXPECT_EQ(c[17].op, "assist");
    // The level's name is turned into the enum's number at parse time and kept in value, not left
    // as a word to look up later.
    EXPECT_EQ(c[17].value, static_cast<int>(AssistLevel::Switch));
    EXPECT_EQ(c[18].op, "press");
}

TEST_F(ReplayParserTest, AMissingFileIsAnError) {
    ReplayScript script;
    std::string error;
    EXPECT_FALSE(loadReplay("/nonexistent/walk.replay", script, error));
    EXPECT_EQ(error.rfind("/nonexistent/walk.replay:0: ", 0), 0u) << error;
}

}  // namespace
