#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {

TEST(CommandLine, ParsesStageRun) {
    auto r = ParseCommandLine({"--headless", "--stage", "3", "--seed", "7", "--max-frames", "100"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(*r.options->stage, 3);
    EXPECT_EQ(*r.options->seed, 7u);
    EXPECT_EQ(*r.options->maxFrames, 100);
}

TEST(CommandLine, RejectsBadArgumentsWithOneLineNamingThem) {
    struct Case { std::vector<std::string> args; std::string fragment; };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--stage"}, "--stage"},
        {{"--stage", "x"}, "--stage"},
        {{"--stage", "0"}, "--stage"},
        {{"--seed", "-1"}, "--seed"},
        {{"--max-frames", "12a"}, "--max-frames"},
        {{"--assets"}, "--assets"},
    };
    for (const auto& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.fragment;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace app
