#include "app/HeadlessStageRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "_Small Function/PlayerData.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempAssetRoot.h"
#include "engine/TempDir.h"

namespace {

// Shipped stage records played in full: the first thirty, every fifth stage up to 700 (each
// introduction of a kind among them) and one in a hundred of the later ones, the multi-section
// stages included. Playing all 3,600 would take the suite many minutes; the calibration script
// (scripts/stagebuild/calibrate.py) plays every stage.
bool Sampled(int n) {
    return n <= 30 || (n <= 700 && n % 5 == 1) || (n > 700 && n % 100 == 1) || (n >= 701 && n <= 703);
}

std::vector<int> ShippedStages() {
    std::vector<int> stages;
    for (const auto& e : std::filesystem::directory_iterator(engine::Assets::Root() / "MapData")) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() == ".json" && !stem.empty() && std::isdigit(static_cast<unsigned char>(stem[0])) &&
            Sampled(std::stoi(stem)))
            stages.push_back(std::stoi(stem));
    }
    std::sort(stages.begin(), stages.end());
    return stages;
}

class HeadlessStageRunTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::PlayerPrefs::Open(dir.path());
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::PlayerPrefs::Close();
    }
    static app::StageRunResult Play(int stage, unsigned seed, long maxFrames = 60L * 60 * 20) {
        engine::Runtime::Reset();
        return app::HeadlessStageRun::Play(stage, seed, maxFrames);
    }
    TempDir dir;
};

}  // namespace

TEST_P(HeadlessStageRunTest, EverySeedEndsInAResultWithoutAStall) {
    const int stage = GetParam();
    // The first stages and the section examples (a relic, a tablet and a big-object stage of
    // several sections) with many seeds; the later samples with a few each.
    const unsigned seeds = stage <= 30 || (stage >= 701 && stage <= 703) ? 20 : 6;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        app::StageRunResult r = Play(stage, seed);
        SCOPED_TRACE(r.ToJson());
        EXPECT_TRUE(r.result == "clear" || r.result == "fail");
        if (r.result == "clear") {
            EXPECT_GE(r.stars, 1);
            for (int left : r.missionsLeft) EXPECT_EQ(left, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, HeadlessStageRunTest, ::testing::ValuesIn(ShippedStages()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

// Plays that once rested for ever on a newly shown section: the view had moved on to a section
// without a possible move, and the loop, never handed on by the camera's arrival, neither
// settled nor shuffled it, so the automatic player had nothing to play.
TEST_F(HeadlessStageRunTest, PlaysThatMoveOnToASectionWithoutAMoveStillEnd) {
    const std::pair<int, unsigned> plays[] = {{3359, 6}, {3385, 4}, {3385, 13}, {3390, 2}};
    for (auto [stage, seed] : plays) {
        const app::StageRunResult r = Play(stage, seed);
        EXPECT_TRUE(r.result == "clear" || r.result == "fail") << r.ToJson();
    }
}

TEST_F(HeadlessStageRunTest, SameSeedGivesTheSameSummaryAndOtherSeedsDiffer) {
    std::set<std::string> summaries;
    for (unsigned seed : {3u, 4u, 5u}) {
        const std::string first = Play(2, seed).ToJson();
        EXPECT_EQ(Play(2, seed).ToJson(), first);
        summaries.insert(first);
    }
    EXPECT_GT(summaries.size(), 1u);
}

// A stage left in the middle of its play (effects counted, the turn loop mid-cascade, the
// camera gliding) must not reach into the next stage played in the same process.
TEST_F(HeadlessStageRunTest, AStageLeftMidPlayChangesNothingOfTheNextOne) {
    struct Pair {
        int left, leftSeed;
        long leftAfterFrames;
        int next, nextSeed;
    };
    for (const Pair& p : {Pair{5, 2, 700, 8, 3}, Pair{31, 4, 1500, 2, 1}, Pair{16, 1, 2500, 26, 5},
                          Pair{301, 3, 1800, 16, 2}}) {
        const std::string alone = Play(p.next, p.nextSeed).ToJson();
        const app::StageRunResult left = Play(p.left, p.leftSeed, p.leftAfterFrames);
        ASSERT_EQ(left.result, "stalled") << "stage " << p.left << " ended before it was left";
        EXPECT_EQ(Play(p.next, p.nextSeed).ToJson(), alone) << "after stage " << p.left;
    }
}

// A few whole plays pinned to their summary line, so a rule change that alters play shows up
// here. Regenerate a line only when a change of play is intended, and say so in the commit;
// the stage records themselves are still being authored, so changed records will change some
// lines as well.
TEST_F(HeadlessStageRunTest, PinnedPlaysKeepTheirSummaries) {
    struct Pinned {
        int stage;
        unsigned seed;
        const char* summary;
    };
    for (const Pinned& p : {
             Pinned{1, 1, R"({"stage":1,"seed":1,"result":"clear","moves_used":2,"score":35600,"stars":3,"frames":1417,"missions_left":[0]})"},
             Pinned{8, 2, R"({"stage":8,"seed":2,"result":"clear","moves_used":10,"score":33700,"stars":3,"frames":3361,"missions_left":[0,0]})"},
             Pinned{16, 3, R"({"stage":16,"seed":3,"result":"clear","moves_used":15,"score":27125,"stars":3,"frames":3796,"missions_left":[0,0]})"},
             Pinned{31, 4, R"({"stage":31,"seed":4,"result":"clear","moves_used":9,"score":53975,"stars":3,"frames":4085,"missions_left":[0,0]})"},
             Pinned{301, 5, R"({"stage":301,"seed":5,"result":"clear","moves_used":22,"score":42650,"stars":3,"frames":6323,"missions_left":[0,0]})"},
         })
        EXPECT_EQ(Play(p.stage, p.seed).ToJson(), p.summary);
}

TEST_F(HeadlessStageRunTest, AClearIsRecordedInThePlayerData) {
    app::StageRunResult r = Play(1, 1);
    ASSERT_EQ(r.result, "clear");
    engine::Runtime::Reset();
    // A fresh player-data object reads the same store.
    auto* data = engine::GameObject::Create("Player")->AddComponent<game::PlayerData>();
    data->LoadData();
    EXPECT_GE(data->PresentLevel(), 1);
    EXPECT_EQ(data->GetLevelStartCount(1), r.stars);
}

TEST_F(HeadlessStageRunTest, SummaryIsOneJsonLineWithEveryField) {
    app::StageRunResult r = Play(1, 7);
    const std::string json = r.ToJson();
    EXPECT_EQ(json.find('\n'), std::string::npos);
    for (const char* key : {"\"stage\":1", "\"seed\":7", "\"result\":", "\"moves_used\":", "\"score\":",
                            "\"stars\":", "\"frames\":", "\"missions_left\":"})
        EXPECT_NE(json.find(key), std::string::npos) << key;
}

// A stage file that is present but refused is never played as another board: the run says
// "refused", naming the file and the field, and the player's progress does not move.
TEST_F(HeadlessStageRunTest, ARefusedRecordIsReportedWithItsFieldAndNeverPlayed) {
    const std::filesystem::path shipped = engine::Assets::Root();
    std::ifstream in(shipped / "MapData" / "0001.json");
    const std::string stageOne((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json sound = nlohmann::json::parse(stageOne);

    struct Case {
        const char* what;
        std::function<std::string()> text;
        std::string reason;
    };
    auto with = [&](std::function<void(nlohmann::json&)> change) {
        return [&sound, change] {
            nlohmann::json j = sound;
            change(j);
            return j.dump();
        };
    };
    const Case cases[] = {
        {"two NORMAL colours", with([](auto& j) { j["basicBlocks"] = {300000, 300001}; }),
         "basicBlocks: NORMAL pieces in 2 colours"},
        {"one NORMAL colour", with([](auto& j) { j["basicBlocks"] = {300004}; }),
         "basicBlocks: NORMAL pieces in 1 colour"},
        {"a section order of 100,000", with([](auto& j) { j["multimapOrder"] = std::vector<int>(100000, 0); }),
         "multimapOrder: 100000 entries"},
        {"a huge move budget", with([](auto& j) { j["moveCount"] = 2147483647; }), "moveCount = 2147483647"},
        {"100,000 missions", with([](auto& j) { j["missions"] = std::vector<int>(100000, 200000); }),
         "missions: 100000 entries"},
        {"100,000 spawn entries", with([](auto& j) { j["basicBlocks"] = std::vector<int>(100000, 250000); }),
         "basicBlocks: 100000 entries"},
        {"a truncated file", [&] { return stageOne.substr(0, stageOne.size() / 2); }, "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempAssetRoot root;
        std::filesystem::copy(shipped, root.dir(), std::filesystem::copy_options::recursive |
                                                       std::filesystem::copy_options::overwrite_existing);
        root.Write("MapData/0001.json", c.text());
        const app::StageRunResult r = Play(1, 1);
        EXPECT_EQ(r.result, "refused");
        EXPECT_EQ(r.reason.rfind("MapData/0001.json: " + c.reason, 0), 0u) << r.reason;
        EXPECT_NE(r.ToJson().find("\"reason\":\"MapData/0001.json: "), std::string::npos) << r.ToJson();
        engine::Runtime::Reset();
        auto* data = engine::GameObject::Create("Player")->AddComponent<game::PlayerData>();
        data->LoadData();
        EXPECT_EQ(data->PresentLevel(), 0);
        EXPECT_EQ(data->GetLevelStartCount(1), 0);
    }
}

TEST_F(HeadlessStageRunTest, AStageWithoutAFileIsPlayedOnTheBaseRecord) {
    const app::StageRunResult r = Play(3599, 1);
    EXPECT_TRUE(r.result == "clear" || r.result == "fail") << r.ToJson();
    EXPECT_TRUE(r.reason.empty());
}
