/*
 * Feeds argument lists to ParseCommandLine and checks the two outcomes it can have: filled
 * options, or empty options with an error text. Accepted lists cover the headless, editor and
 * screenshot modes; the refused ones sit in a table that pairs each with the text its error must
 * contain.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {

// The numeric options are optionals, so each is dereferenced to show that it was set as well as
// what it holds.
TEST(CommandLine, ParsesStageRun) {
    auto r = ParseCommandLine({"--headless", "--stage", "3", "--seed", "7", "--max-frames", "100"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(*r.options->stage, 3);
    EXPECT_EQ(*r.options->seed, 7u);
    EXPECT_EQ(*r.options->maxFrames, 100);
}

TEST(CommandLine, ParsesTheEditor) {
    auto r = ParseCommandLine({"--editor", "--stage", "12", "--assets", "a"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->editor);
    EXPECT_EQ(r.options->stage, 12);
    // A stage number alone must not switch the editor on.
    EXPECT_FALSE(ParseCommandLine({"--stage", "2"}).options->editor);
}

// Both ends of the range are accepted, so a limit that is off by one fails here.
TEST(CommandLine, AcceptsTheWholeStageRange) {
    for (const char* stage : {"1", "3600"}) {
        auto r = ParseCommandLine({"--headless", "--stage", stage});
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(*r.options->stage, std::stoi(stage));
    }
    // The upper limit also holds in screenshot mode, where the stage goes with a frame count
    // instead of --headless.
    auto shot = ParseCommandLine({"--screenshot", "a.png", "--stage", "3600", "--frames", "5"});
    EXPECT_TRUE(shot.options) << shot.error;
    auto map = ParseCommandLine({"--screenshot", "m.png", "--map"});
    ASSERT_TRUE(map.options) << map.error;
    EXPECT_TRUE(map.options->map);
    // --map leaves the intro off; only the explicit option below turns it on.
    EXPECT_FALSE(map.options->intro);
    auto intro = ParseCommandLine({"--screenshot", "m.png", "--map", "--intro"});
    ASSERT_TRUE(intro.options) << intro.error;
    EXPECT_TRUE(intro.options->intro);
}

TEST(CommandLine, RejectsBadArgumentsWithOneLineNamingThem) {
    // The fragment is a part of the message, not all of it, so rows that give just an option name
    // leave the rest of the wording free.
    struct Case { std::vector<std::string> args; std::string fragment; };
    // The large stage values test two different limits: 2147483647 still fits a 32-bit int but is
    // above 3600, while 99999999999 does not fit at all. Both must be quoted back as typed.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--stage"}, "--stage"},
        {{"--stage", "x"}, "--stage"},
        {{"--stage", "0"}, "--stage"},
        {{"--seed", "-1"}, "--seed"},
        {{"--max-frames", "12a"}, "--max-frames"},
        {{"--assets"}, "--assets"},
        // Stage numbers run 1 to 3600, whatever fits an int.
        {{"--stage", "3601"}, "bad value for --stage: '3601' (expected a stage number 1 to 3600)"},
        {{"--stage", "2147483647"}, "'2147483647'"},
        {{"--stage", "99999999999"}, "'99999999999'"},
        {{"--stage", "-1"}, "'-1'"},
        // Options that would otherwise be dropped without a word.
        {{"--headless"}, "--headless needs --stage N"},
        {{"--headless", "--seed", "3"}, "--headless needs --stage N"},
        {{"--headless", "--stage", "1", "--screenshot", "a.png"}, "--screenshot does not go with --headless"},
        {{"--stage", "2", "--stage", "5"}, "--stage given twice"},
        {{"--map"}, "--map goes with --screenshot only"},
        {{"--screenshot", "a.png", "--intro"}, "--intro goes with --screenshot FILE --map only"},
        {{"--screenshot", "a.png", "--map", "--stage", "3"}, "--map goes with --screenshot only"},
        {{"--headless", "--headless", "--stage", "1"}, "--headless given twice"},
        {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir given twice"},
        {{"--editor", "--headless", "--stage", "1"}, "--editor does not go with --headless"},
    };
    for (const auto& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.fragment;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
        // The message must stay on one line, so a line break anywhere in it fails.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace app
