// Runs the built program as a user would.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"
#include "SourceDir.h"

namespace {

// The status stays -1 when the program could not be started or did not exit by itself, for
// instance when a signal ended it, so it never matches an expected exit code.
struct Result {
    int status = -1;
    std::string output;
};

// The command goes through the shell, so callers must quote paths that may hold spaces. Error
// output is folded into the same string, which lets the one-line checks cover both streams. The
// prefix lands before the program's path and can change its environment.
Result RunGame(const std::string& args, const std::string& prefix = "") {
    Result r;
    std::string cmd = prefix + std::string(TP_GAME_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    // Closing waits for the program to end, so the loop above first reads to the end of its
    // output; closing early could break the pipe while it still writes.
    int st = pclose(p);
    // The wait status packs more than the exit code: an exit with 2 usually arrives as 512 and has
    // to be unpacked.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

TEST(Program, HeadlessWithoutAStageSaysWhatIsMissingAndExitsTwo) {
    TempDir data("tp-program");
    Result r = RunGame("--headless --max-frames 30 --data-dir '" + data.path().string() + "'");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("--headless needs --stage N"), std::string::npos) << r.output;
    // The first newline being the last character means exactly one line. Empty output would pass
    // this too, since npos equals 0 - 1 in size_t, so the text check before it is needed.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
}

TEST(Program, AStagePastTheLastIsACommandLineErrorAndNothingIsStored) {
    TempDir data("tp-program");
    // One number just past the last stage and one at the top of the 32-bit int range, so both the
    // near and the extreme case are covered.
    for (const char* stage : {"3601", "2147483647"}) {
        Result r = RunGame(std::string("--headless --stage ") + stage + " --data-dir '" +
                           data.path().string() + "'");
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(stage), std::string::npos) << r.output;
    }
    // Both runs share the folder, so this single check shows that neither got as far as writing
    // the store.
    EXPECT_FALSE(std::filesystem::exists(data.path() / engine::PlayerPrefs::kFileName));
}

TEST(Program, MissingAssetsFolderIsNamedOnOneLineAndExitsTwo) {
    TempDir data("tp-program");
    // A name inside a fresh temporary folder cannot exist by chance, and it is distinctive enough
    // to search for in the message.
    const std::string missing = (data.path() / "no-such-assets").string();
    Result r = RunGame("--headless --stage 1 --assets '" + missing + "' --data-dir '" +
                       data.path().string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(missing), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
}

// A build copied somewhere else plays from the assets folder it finds beside itself.
TEST(Program, AMovedBuildFindsTheAssetsBesideIt) {
    namespace fs = std::filesystem;
    TempDir place("tp-moved");
    fs::create_directories(place.path() / "bin");
    fs::copy_file(TP_GAME_BINARY, place.path() / "bin" / "game");
    // The assets folder becomes a sibling of bin, one level above the program. No --assets is
    // passed later, so the copy has to find it from its own location.
    fs::copy(fs::path(TP_SOURCE_DIR) / "assets", place.path() / "assets", fs::copy_options::recursive);
    // Stage 1 there asks for one more move than the shipped one.
    const fs::path record = place.path() / "assets" / "MapData" / "0001.json";
    std::string text;
    {
        std::ifstream in(record);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The record is edited as text, so the key must match the file's spacing exactly; the
    // assertion below stops the test if it does not.
    const std::string key = "\"moveCount\": 20";
    const auto at = text.find(key);
    ASSERT_NE(at, std::string::npos) << "stage 1 no longer stores its moves as expected";
    text.replace(at, key.size(), "\"moveCount\": 21");
    // The temporary stream closes at the end of this statement, so the changed record is on disk
    // before the program starts.
    std::ofstream(record, std::ios::trunc) << text;

    const std::string dataDir = " --data-dir '" + (place.path() / "data").string() + "'";
    const std::string moved = (place.path() / "bin" / "game").string();
    // RunGame is tied to the built binary's path, so the copy is started directly here.
    FILE* p = popen(("'" + moved + "' --headless --stage 1 --seed 1" + dataDir + " 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    EXPECT_EQ(pclose(p), 0) << out;
    // Stage and seed are the same as in the moved run, leaving the extra move as the intended
    // difference between the two summaries.
    const Result shipped = RunGame("--headless --stage 1 --seed 1" + dataDir);
    EXPECT_NE(out, shipped.output) << "the moved build read the project's assets";
    EXPECT_NE(out.find("\"stage\":1"), std::string::npos) << out;
}

TEST(Program, BadArgumentPrintsOneLineAndExitsTwo) {
    Result r = RunGame("--headless --frobnicate");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--frobnicate"), std::string::npos);
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);
}

TEST(Program, HelpPrintsTheUsageAndExitsZero) {
    // The middle case checks that help wins over a stage given before it.
    for (const char* args : {"--help", "--stage 3 --help", "-h"}) {
        Result r = RunGame(args);
        EXPECT_EQ(r.status, 0) << args << ": " << r.output;
        for (const char* part : {"usage:", "--headless", "--screenshot", "--data-dir", "Escape"})
            EXPECT_NE(r.output.find(part), std::string::npos) << args << " lacks " << part;
    }
}

#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/TempDir.h"

namespace {
// RGBA rows of a PNG file, empty when it cannot be read.
std::vector<std::uint8_t> ReadPng(const std::string& path, int& w, int& h) {
    // libpng's simplified reader needs a zeroed image with its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Choosing the format between the two read calls makes libpng convert whatever the file holds
    // to four bytes a pixel. It must precede the buffer's allocation, because PNG_IMAGE_SIZE
    // depends on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> px(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which callers rely on when they step through
    // the pixels by fours. Width and height are set only once this succeeds.
    if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) return {};
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return px;
}
}  // namespace

TEST(Program, HeadlessStageRunPrintsItsSummaryLine) {
    TempDir dir;
    Result r = RunGame("--headless --stage 1 --seed 2 --data-dir " + dir.path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    // Searching backwards from position 0 can match only at the very start, so no warning or other
    // text may come before the summary.
    EXPECT_EQ(r.output.rfind("{\"stage\":1,\"seed\":2,\"result\":", 0), 0u) << r.output;
    // The player's store lives in the folder given.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / engine::PlayerPrefs::kFileName));
}

TEST(Program, ARefusedStageRecordIsReportedAsRefusedAndExitsOne) {
    TempDir dir;
    const std::filesystem::path assets = dir.path() / "assets";
    std::filesystem::copy(std::filesystem::path(TP_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    // The array is cut off after a comma, so parsing must fail. The damage is done to a copy,
    // leaving the project's own assets intact for the other tests.
    std::ofstream(assets / "MapData" / "0002.json", std::ios::trunc) << "{\"stageNum\": 2, \"tiles\": [30,";
    Result r = RunGame("--headless --stage 2 --assets '" + assets.string() + "' --data-dir '" +
                       dir.path().string() + "'");
    // A refused record exits with 1, apart from the 2 used for command-line errors.
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("\"result\":\"refused\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"reason\":\"MapData/0002.json: not valid JSON"), std::string::npos) << r.output;
}

TEST(Program, StageThatStallsPastItsFrameBudgetNamesWhatWasBusyAndExitsOne) {
    TempDir dir;
    // Five frames are too few to finish the stage, so the run ends on its budget rather than on a
    // clear or a fail.
    Result r = RunGame("--headless --stage 1 --max-frames 5 --data-dir " + dir.path().string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("\"result\":\"stalled\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"busy\""), std::string::npos) << r.output;
}

TEST(Program, ScreenshotShowsTheBoardInItsColours) {
    TempDir dir;
    const std::string file = (dir.path() / "shot.png").string();
    Result r = RunGame("--screenshot " + file + " --frames 120 --data-dir " + dir.path().string());
    ASSERT_EQ(r.status, 0) << r.output;
    int w = 0, h = 0;
    auto px = ReadPng(file, w, h);
    ASSERT_FALSE(px.empty());
    // The board's piece colours are all there: strong red, yellow, green and blue pixels.
    int red = 0, yellow = 0, green = 0, blue = 0;
    // The four ranges do not overlap, so a pixel counts once at most: (230, 200, 40) is yellow,
    // its green being too high for red and its red too high for green.
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        const int r8 = px[i], g8 = px[i + 1], b8 = px[i + 2];
        if (r8 > 200 && g8 < 80 && b8 < 80) ++red;
        if (r8 > 220 && g8 > 180 && b8 < 80) ++yellow;
        if (g8 > 160 && r8 < 100 && b8 < 100) ++green;
        if (b8 > 200 && r8 < 90 && g8 < 150) ++blue;
    }
    // Requiring more than 500 pixels of each colour keeps a few stray edge pixels from passing for
    // pieces.
    for (int n : {red, yellow, green, blue}) EXPECT_GT(n, 500);
}

TEST(Program, WithoutADisplayTheGameSaysSoAndPlaysStageOneHeadless) {
    TempDir dir;
    // Unsetting these variables gives the same result on a desktop as on a machine without a
    // screen; SDL_VIDEODRIVER goes too, since it could select a driver that needs no display.
    Result r = RunGame("--data-dir " + dir.path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("{\"stage\":1,"), std::string::npos) << r.output;
}

// The headless program starts the window program beside it for the runs that draw. Copied
// alone, it says that program is missing: the game plays headless instead, as without a
// display, and the runs that only draw fail.
TEST(Program, WithoutTheWindowProgramBesideItDrawingRunsSaySoOnOneLine) {
    namespace fs = std::filesystem;
    TempDir place("tp-alone");
    fs::create_directories(place.path() / "bin");
    fs::copy_file(TP_GAME_BINARY, place.path() / "bin" / "game");
    const std::string alone = "'" + (place.path() / "bin" / "game").string() + "'";
    // Only the program is copied, so the assets are named explicitly; otherwise a run could fail
    // for want of them instead of the window program.
    const std::string rest = " --assets '" + (fs::path(TP_SOURCE_DIR) / "assets").string() +
                             "' --data-dir '" + (place.path() / "data").string() + "'";
    struct Case {
        const char* args;
        int status;
        const char* after;  // what the line goes on to say
    };
    // The first case's text spans a line break, so the summary must follow directly after the
    // message. It exits with 0 because the stage is still played, while the other two have nothing
    // to fall back on.
    for (const Case& c : {Case{"--stage 2", 0, "playing stage 2 headless instead\n{\"stage\":2,"},
                          Case{"--editor", 1, ""},
                          Case{"--screenshot shot.png --frames 2", 1, ""}}) {
        // The screenshot path is relative, so the run starts inside the temporary folder, where
        // the last check looks for the file.
        const std::string cmd = "cd '" + place.path().string() + "' && " + alone + " " + c.args + rest;
        FILE* p = popen((cmd + " 2>&1").c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        std::array<char, 512> buf{};
        while (fgets(buf.data(), buf.size(), p)) out += buf.data();
        const int st = pclose(p);
        EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, c.status) << c.args << ": " << out;
        EXPECT_NE(out.find("the window program cannot be started"), std::string::npos) << c.args << ": " << out;
        EXPECT_NE(out.find(c.after), std::string::npos) << c.args << ": " << out;
    }
    EXPECT_FALSE(fs::exists(place.path() / "shot.png"));
}
