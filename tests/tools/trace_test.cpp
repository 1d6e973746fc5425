// Trace strings are JSON whatever bytes they are given: well-formed UTF-8 passes as it is,
// controls, quotes and any byte that is not UTF-8 are escaped. A muted trace writes
// nothing, and a monkey's trace folds the log lines of a gesture.
#include "tools/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_state.h"

namespace {

// Trace::quote is checked directly on a table of strings. Folding and muting are checked on what
// reaches the disk: traced() opens a trace on a temporary file, hands it to a callback, closes it
// and returns the lines cut from "ev" onwards. That is why the expected lines end in a brace but
// have no opening one.
TEST(TraceQuote, EveryStringBecomesValidJson) {
    struct Row {
        // These are std::string and not C strings because one row has a zero byte inside, which
        // would end a C string early.
        std::string in, out;
    };
    const Row rows[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ back", "\"say \\\"hi\\\" \\\\ back\""},
        {"tab\tline\n", "\"tab\\u0009line\\u000a\""},
        {"cr\xc3\xa8me \xe2\x82\xac \xf0\x9f\x8d\xb0",
         "\"cr\xc3\xa8me \xe2\x82\xac \xf0\x9f\x8d\xb0\""},
        {"res\xff", "\"res\\u00ff\""},
        {"\x80 stray", "\"\\u0080 stray\""},
        {"cut \xc3", "\"cut \\u00c3\""},
        {"cut \xe2\x82", "\"cut \\u00e2\\u0082\""},
        {"overlong \xc0\xaf", "\"overlong \\u00c0\\u00af\""},
        {"overlong \xe0\x80\xaf", "\"overlong \\u00e0\\u0080\\u00af\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \\u00ed\\u00a0\\u0080\""},
        {"past the end \xf4\x90\x80\x80", "\"past the end \\u00f4\\u0090\\u0080\\u0080\""},
        {"last \xf4\x8f\xbf\xbf", "\"last \xf4\x8f\xbf\xbf\""},
        {std::string("nul\0in", 6), "\"nul\\u0000in\""},
    };
    for (const Row& r : rows) EXPECT_EQ(Trace::quote(r.in), r.out) << r.in;
}

// The lines a trace wrote while `write` ran, without their time.
std::vector<std::string> traced(const std::function<void(Trace&)>& write) {
    const std::string path = testing::TempDir() + "trace_test.jsonl";
    {
        // The inner block ends the trace before the file is opened for reading.
        Trace trace;
        EXPECT_TRUE(trace.open(path));
        write(trace);
        EXPECT_TRUE(trace.close());
    }
    std::vector<std::string> lines;
    std::ifstream in(path);
    // Every line must hold "ev": without it find returns npos and substr throws.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(line.find("\"ev\"")));
    std::remove(path.c_str());
    return lines;
}

std::string log(const std::string& text) {
    return "\"text\":" + Trace::quote(text);
}

// Lines that differ only in their numbers are one kind. The first of a kind is written at once and
// later ones are only counted, until another event writes one log_again per kind with the count
// and the latest text. Here POSX comes three times before the sound: one line, then times 2 with 5
// and 6. After the sound the counting starts afresh, so 7 and 8 are written in full.
TEST(TraceFold, AGesturesLogLinesAreFoldedByKindBeforeTheNextOtherEvent) {
    const auto lines = traced([](Trace& t) {
        t.foldRepeatedLogs(true);
        t.event("log", log("POSX ===1.5,POSY====2"));
        t.event("log", log("1.5 2"));
        t.event("log", log("POSX ===3,POSY====-4"));
        t.event("log", log("3 -4"));
        t.event("log", log("POSX ===5,POSY====6"));
        t.event("sound", "\"file\":\"a.mp3\"");
        t.event("log", log("POSX ===7,POSY====8"));
        t.event("log", log("picture a.png is missing"));
    });
    const std::vector<std::string> want = {
        "\"ev\":\"log\",\"text\":\"POSX ===1.5,POSY====2\"}",
        "\"ev\":\"log\",\"text\":\"1.5 2\"}",
        "\"ev\":\"log_again\",\"times\":2,\"text\":\"POSX ===5,POSY====6\"}",
        "\"ev\":\"log_again\",\"times\":1,\"text\":\"3 -4\"}",
        "\"ev\":\"sound\",\"file\":\"a.mp3\"}",
        "\"ev\":\"log\",\"text\":\"POSX ===7,POSY====8\"}",
        "\"ev\":\"log\",\"text\":\"picture a.png is missing\"}",
    };
    EXPECT_EQ(lines, want);
    // Unless asked, every line is written.
    EXPECT_EQ(traced([](Trace& t) {
                  t.event("log", log("POSX ===1,POSY====2"));
                  t.event("log", log("POSX ===3,POSY====4"));
              }).size(),
              2u);
}

TEST(TraceMute, NothingIsWrittenAndTheFirstCheckAfterTellsWhatChanged) {
    game::resetGameState();
    const auto& vars = game::variables();
    const game::Variable& var =
        *std::find_if(vars.begin(), vars.end(), [](const game::Variable& v) { return v.intValue; });
    // The new values are built from the current one, so each is sure to be a change.
    const int was = var.get();
    const auto lines = traced([&](Trace& t) {
        t.dumpVariables();
        t.setMuted(true);
        t.event("scene", "\"name\":\"Home_Screen\"");
        var.set(was + 1);
        // A muted check must not take the new value as already told, or the check after unmuting
        // would find no difference and write nothing.
        t.checkVariables();
        t.dumpVariables();  // a fresh start while muted
        var.set(was + 2);
        t.checkVariables();
        t.setMuted(false);
        t.checkVariables();
    });
    // The variables are global, so the changed one is put back before later tests run.
    game::resetGameState();
    // The first dump writes one line per variable and the last check adds one; was + 1 never
    // appears.
    ASSERT_EQ(lines.size(), game::variables().size() + 1);
    EXPECT_EQ(lines.back(), "\"ev\":\"var\",\"name\":" + Trace::quote(var.name) +
                                ",\"value\":" + std::to_string(was + 2) + "}");
}

}  // namespace
