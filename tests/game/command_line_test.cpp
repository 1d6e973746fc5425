// The command line: what each option asks for, and what is refused and why.
#include "game/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the arguments by value so it can put a program name in front, as main's argv has one. The
// output text is dropped here, so a test that needs it calls readCommandLine itself.
CommandLine read(std::vector<const char*> args, Options& o, std::string& problem) {
    args.insert(args.begin(), "kidskitchen");
    std::string output;
    return readCommandLine(static_cast<int>(args.size()), args.data(), o, problem, output);
}

TEST(CommandLine, WhatEachOptionAsksFor) {
    Options o;
    std::string problem;
    // An assertion rather than an expectation: the fields below mean nothing if the line was
    // refused, and the problem text is printed then.
    ASSERT_EQ(read({"--headless", "--size", "1280x720", "--replay", "a.replay", "--trace", "-",
                    "--child", "300", "--seed", "7", "--shots", "out", "--verbose", "--assist",
                    "switch", "--child-aim", "3"},
                   o, problem),
              CommandLine::Run)
        << problem;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.replay, "a.replay");
    EXPECT_EQ(o.trace, "-");
    EXPECT_EQ(o.child, 300);
    // No --monkey was given, so its field keeps -1; it cannot join this line because --monkey and
    // --child are refused together.
    EXPECT_EQ(o.monkey, -1);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.shots, "out");
    EXPECT_EQ(o.assist, "switch");
    EXPECT_EQ(o.childAimError, 3);
    // Off by default: the game as it is.
    EXPECT_EQ(Options().assist, "off");
}

TEST(CommandLine, RefusedWithTheReason) {
    const struct {
        std::vector<const char*> args;
        // A fragment the problem text must contain, so the rest of the message can be reworded
        // freely.
        const char* says;
    } rows[] = {
        {{"--monkey", "+5"}, "whole number"},
        {{"--monkey", " 5"}, "whole number"},
        {{"--monkey", "5 "}, "whole number"},
        {{"--monkey", "0"}, "1 or more"},
        {{"--child", "0"}, "1 or more"},
        {{"--seed", "-1"}, "whole number"},
        {{"--aim", "101"}, "percentage"},
        {{"--size", "1280"}, "WxH"},
        {{"--size", "10x10"}, "WxH"},
        {{"--replay"}, "takes a value"},
        {{"--trace", ""}, "takes a value"},
        {{"--monkey", "5", "--child", "5"}, "do not go together"},
        {{"--fast"}, "unknown option"},
        {{"--assist", "on"}, "off, gentle or switch"},
        {{"--assist"}, "off, gentle or switch"},
        {{"--child-aim", "0"}, "1 to 10"},
    };
    for (const auto& row : rows) {
        // Fresh for each row, so a value stored by one refused line cannot affect the next.
        Options o;
        std::string problem;
        // Names the failing row by its first two arguments; front() needs every row to have at
        // least one, and "--replay" alone has no second.
        SCOPED_TRACE(row.args.front() + std::string(" ") +
                     (row.args.size() > 1 ? row.args[1] : ""));
        EXPECT_EQ(read(row.args, o, problem), CommandLine::Bad);
        EXPECT_NE(problem.find(row.says), std::string::npos) << problem;
    }
}

TEST(CommandLine, HelpAndVersionAreAnswered) {
    for (const char* a : {"--help", "--version"}) {
        Options o;
        std::string problem, output;
        // Built by hand, with the count of 2 matching it, because the output is checked below.
        const char* argv[] = {"kidskitchen", a};
        EXPECT_EQ(readCommandLine(2, argv, o, problem, output), CommandLine::Done);
        EXPECT_FALSE(output.empty());
    }
}

}  // namespace
