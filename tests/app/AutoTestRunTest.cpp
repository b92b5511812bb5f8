/*
 * Runs the automatic stage test over small ranges and compares its JSON lines with the text report
 * it writes and with single headless plays of the same seeds. The fixture gives each test a reset
 * runtime and its own preferences folder. The last test needs neither, because it only parses
 * command lines.
 */
#include "app/AutoTestRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/StageManager.h"
#include "app/CommandLine.h"
#include "app/HeadlessStageRun.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempDir.h"

namespace {

class AutoTestRunTest : public ::testing::Test {
protected:
    // The runtime is reset before the preferences open, so nothing left from an earlier test runs
    // against this test's store.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::PlayerPrefs::Open(data.path());
        game::EditorAutoModeControll::Reset();
    }
    void TearDown() override {
        // The runtime goes down while the preferences are still open, so that objects ending here
        // do not meet a closed store.
        game::EditorAutoModeControll::Reset();
        engine::Runtime::Reset();
        engine::PlayerPrefs::Close();
    }
    // The preferences live in data and the reports go to work, so the two kinds of file never mix.
    TempDir data{"tp-autorun-data"};
    TempDir work{"tp-autorun"};
};

}  // namespace

TEST_F(AutoTestRunTest, EveryTryOfEveryStageIsCountedAndTheLinesMatchTheReport) {
    std::vector<std::string> lines;
    app::AutoTestRange range;
    range.first = 1;
    range.last = 2;
    range.count = 3;
    ASSERT_EQ(app::AutoTestRun::Run(range, work.path(), [&](const std::string& l) { lines.push_back(l); }), 0);
    ASSERT_EQ(lines.size(), 2u);
    std::string expected;
    for (int i = 0; i < 2; ++i) {
        const auto j = nlohmann::json::parse(lines[static_cast<std::size_t>(i)]);
        EXPECT_EQ(j["stage"], i + 1);
        EXPECT_EQ(j["tries"], 3);
        EXPECT_EQ(j["clears"].get<int>() + j["fails"].get<int>(), 3);
        EXPECT_EQ(j["stalls"], 0);
        // The two lists run in parallel, one entry in each per cleared try, so their lengths must
        // agree even when no try clears.
        ASSERT_EQ(j["stars"].size(), j["moves_left"].size());
        for (int st : j["stars"]) EXPECT_TRUE(st >= 0 && st <= 3) << st;
        // Each number is followed by a comma and a space, the last one too: 5 and 2 give "[5, 2,
        // ]". The comparison below is exact, so labels, spelling and blank lines count as well.
        std::string moves;
        for (int m : j["moves_left"]) moves += std::to_string(m) + ", ";
        expected += "Stage : " + std::to_string(i + 1) + "\nStageChallengeCount : 3\nStageClearCount : " +
                    std::to_string(j["clears"].get<int>()) + "\nRamainMoveCount : [" + moves +
                    "]\nStageFailCount : " + std::to_string(j["fails"].get<int>()) + "\n\n";
    }
    // One file holds the blocks of both stages in order. Binary mode keeps line endings as they
    // were written.
    std::ifstream f(work.path() / "TestStage 1.json", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), expected);
}

// Each try of a run plays as a fresh program plays that try's seed: nothing one try leaves in
// the program (the clocks among them) changes the next. The stages are ones whose later tries
// once came out differently.
TEST_F(AutoTestRunTest, EveryTryPlaysAsAFreshProgramPlaysItsSeed) {
    for (const int stage : {16, 31, 101}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        app::AutoTestRange range;
        range.first = range.last = stage;
        range.count = 3;
        // Three tries from seed 1 are compared with seeds 1, 2 and 3 below, so try n has to play
        // seed n.
        range.seed = 1;
        std::vector<std::string> lines;
        ASSERT_EQ(app::AutoTestRun::Run(range, work.path(), [&](const std::string& l) { lines.push_back(l); }), 0);
        ASSERT_EQ(lines.size(), 1u);
        const auto run = nlohmann::json::parse(lines[0]);

        std::vector<int> freshLeft, freshStars;
        int freshClears = 0;
        // The expected values come from here: each seed gets an empty preferences folder and a
        // reset runtime. Results are added in seed order, which the list comparisons below depend
        // on.
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            TempDir freshData{"tp-autorun-fresh"};
            engine::Runtime::Reset();
            engine::PlayerPrefs::Open(freshData.path());
            game::EditorAutoModeControll::Reset();
            const app::StageRunResult r = app::HeadlessStageRun::Play(stage, seed, app::HeadlessStageRun::kDefaultMaxFrames);
            // Any other outcome ends the test at once, since it would belong to neither the clears
            // nor the fails.
            ASSERT_TRUE(r.result == "clear" || r.result == "fail") << r.ToJson();
            if (r.result == "clear") {
                ++freshClears;
                // The count is read from the live StageManager, so this has to come before the
                // Reset below.
                freshLeft.push_back(game::StageManager::GetInstance()->ClearMoveCount);
                freshStars.push_back(r.stars);
            }
            engine::Runtime::Reset();
            engine::PlayerPrefs::Close();
        }
        EXPECT_EQ(run["clears"], freshClears);
        EXPECT_EQ(run["moves_left"].get<std::vector<int>>(), freshLeft);
        EXPECT_EQ(run["stars"].get<std::vector<int>>(), freshStars);

        // The loop closed the preferences, so the fixture's own store is opened again for the next
        // stage's run.
        engine::PlayerPrefs::Open(data.path());
        game::EditorAutoModeControll::Reset();
    }
}

TEST(CommandLineAutoTest, ParsesTheRangeAndRefusesWhatDoesNotGoWithIt) {
    // A single number becomes a range with equal ends, 12 to 12.
    auto one = app::ParseCommandLine({"--auto-test", "12"});
    ASSERT_TRUE(one.options) << one.error;
    EXPECT_EQ(one.options->autoTest, std::make_pair(12, 12));
    auto range = app::ParseCommandLine({"--auto-test", "1-30", "--count", "5", "--seed", "4"});
    ASSERT_TRUE(range.options) << range.error;
    EXPECT_EQ(range.options->autoTest, std::make_pair(1, 30));
    EXPECT_EQ(range.options->count, 5);
    // Refused in turn: a stage below 1, a reversed range, an end above 3600, text for numbers, no
    // value, a count without a run, a count of zero, and two modes that exclude this one.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--auto-test", "0"}, {"--auto-test", "5-3"}, {"--auto-test", "1-3601"},
          {"--auto-test", "a-b"}, {"--auto-test"}, {"--count", "3"}, {"--auto-test", "1", "--count", "0"},
          {"--auto-test", "1", "--headless", "--stage", "1"}, {"--auto-test", "1", "--editor"}}) {
        const auto r = app::ParseCommandLine(bad);
        EXPECT_FALSE(r.options) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
        EXPECT_FALSE(r.error.empty());
    }
}
