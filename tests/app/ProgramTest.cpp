// Runs the built program as a user would.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string output;
};

Result RunGame(const std::string& args) {
    Result r;
    std::string cmd = std::string(TP_GAME_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

TEST(Program, HeadlessBootStepsFramesAndExitsZero) {
    Result r = RunGame("--headless --max-frames 30");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Program, BadArgumentPrintsOneLineAndExitsTwo) {
    Result r = RunGame("--headless --frobnicate");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--frobnicate"), std::string::npos);
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);
}
