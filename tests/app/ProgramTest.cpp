// Runs the built program as a user would.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"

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
    TempDir data("tp-program");
    Result r = RunGame("--headless --max-frames 30 --data-dir '" + data.path().string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    // The player's store lives in the folder given.
    EXPECT_TRUE(std::filesystem::exists(data.path() / engine::PlayerPrefs::kFileName));
}

TEST(Program, MissingAssetsFolderIsNamedOnOneLineAndExitsTwo) {
    TempDir data("tp-program");
    const std::string missing = (data.path() / "no-such-assets").string();
    Result r = RunGame("--headless --assets '" + missing + "' --data-dir '" +
                       data.path().string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(missing), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
}

TEST(Program, BadArgumentPrintsOneLineAndExitsTwo) {
    Result r = RunGame("--headless --frobnicate");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--frobnicate"), std::string::npos);
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);
}
