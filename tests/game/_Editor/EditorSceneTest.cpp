// The editor scene as a whole, on the fake clock: test play of the model on the scene's own
// board, and the automatic run that replays each stage, moves through the stages and writes
// its reports.

#include "_Editor/EditorScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/SpecialTileItemData.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoLog.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/ServicesBoot.h"
#include "engine/Analytics.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"

namespace game::test {

namespace {

std::string Read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class EditorSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::Open(data_.path());
        EditorAutoModeControll::Reset();
        EditorAutoLog::reportFolder = reports_.path();
        ServicesBoot::Run();
        ProcessWide::Reset();
        EditorScene::Register();
    }
    void TearDown() override {
        EditorAutoModeControll::Reset();
        EditorAutoLog::reportFolder.clear();
        StageManager::StageNumber = 0;
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    // The editor scene on the stage, after its first frame.
    void Open(int stage) {
        StageManager::StageNumber = stage;
        rt().LoadSceneImmediate(EditorScene::kName);
        rt().Step();
    }
    static MapEditor* Editor() { return MapEditor::GetInstance(); }
    EditorToggleManager* Hub() {
        engine::GameObject* g = rt().Find("EditorToggleManager");
        return g ? g->GetComponent<EditorToggleManager>() : nullptr;
    }
    static int Tries(int stage) {
        const StageChallengeInfo* r = EditorAutoModeControll::Find(stage);
        return r ? r->_isChallenge_Count : 0;
    }
    // Steps until the condition holds (true) or the frames run out (false).
    template <class F>
    bool RunUntil(F done, long frames) {
        for (long i = 0; i < frames; ++i) {
            if (done()) return true;
            rt().Step();
        }
        return done();
    }
    static constexpr long kOneSecond = 64;

    TempDir data_{"tp-editor-scene-data"};
    TempDir reports_{"tp-editor-scene-reports"};
};

}  // namespace

// Two tries a stage: stage 1 is played twice by itself, the editor reloads on stage 2 (whose
// start writes stage 1's report) and starts its first test play a second later; after stage
// 2's two tries the reload on stage 3 writes stage 2's report.
TEST_F(EditorSceneTest, AFullRunPlaysEachStageItsTriesAndReportsItOnTheNextStage) {
    EditorAutoModeControll::TestCount = 2;
    EditorAutoModeControll::_isAutoFull = true;  // as the full-run button leaves it
    Open(1);
    ASSERT_TRUE(Editor() && Hub());
    EXPECT_TRUE(EditorAutoModeControll::_isAutoMode) << "a full run plays by itself";
    EXPECT_TRUE(Hub()->autoToggle);
    EXPECT_FALSE(Editor()->isTestStart);
    rt().RunFrames(kOneSecond);
    EXPECT_TRUE(Editor()->isTestStart) << "the first test play starts a second after the editor opens";

    // Stage 1's tries, each test play ended and the next begun by the run's own step.
    ASSERT_TRUE(RunUntil([] { return StageManager::StageNumber == 2; }, 60 * 60 * kOneSecond));
    EXPECT_EQ(Tries(1), 2);
    rt().Step();  // the reload
    MapEditor* second = Editor();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isTestStart);
    const std::filesystem::path first = reports_.path() / "TestStage 1.json";
    ASSERT_TRUE(std::filesystem::exists(first)) << "stage 1's report is written when stage 2 opens";
    EXPECT_NE(Read(first).find("Stage : 1\nStageChallengeCount : 2\n"), std::string::npos) << Read(first);
    EXPECT_EQ(Read(first).find("Stage : 2"), std::string::npos);
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty());
    long frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, second->isTestStart; }, 2 * kOneSecond));
    EXPECT_NEAR(frames, kOneSecond, 2) << "stage 2's play starts about a second after the reload";

    ASSERT_TRUE(RunUntil([] { return StageManager::StageNumber == 3; }, 60 * 60 * kOneSecond));
    rt().Step();
    const std::string report = Read(reports_.path() / "TestStage 2.json");
    EXPECT_EQ(report.rfind("Stage : 2\nStageChallengeCount : 2\nStageClearCount : ", 0), 0u) << report;
    EXPECT_EQ(report.find("Stage : 1"), std::string::npos) << "each report holds the stages since the last";
}

// Switching automatic play off while a stage's try has just been counted: the tries so far are
// written at once and the pending step (end this play, start the next) never comes.
TEST_F(EditorSceneTest, TurningAutoPlayOffMidStageWritesThePartialReportAndCancelsTheRestart) {
    EditorAutoModeControll::_isAutoFull = true;
    Open(1);
    ASSERT_TRUE(RunUntil([] { return Tries(1) == 1; }, 60 * 60 * kOneSecond));
    ASSERT_TRUE(Editor()->isTestStart);
    Hub()->AutoModeCheck(false);
    EXPECT_FALSE(EditorAutoModeControll::_isAutoMode);
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty());
    const std::string report = Read(reports_.path() / "TestStage 1.json");
    EXPECT_EQ(report.rfind("Stage : 1\nStageChallengeCount : 1\n", 0), 0u) << report;
    EXPECT_NE(Hub()->reportMessage.find("Report written"), std::string::npos);

    rt().RunFrames(5 * kOneSecond);
    EXPECT_TRUE(Editor()->isTestStart) << "the test play is left as it is";
    EXPECT_EQ(StageManager::StageNumber, 1);
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty()) << "no further try is counted";
}

// A board with no possible arrangement ends the try as failed: it is counted, the editor's
// fail popup shows, and the run goes on with the next try of the same stage.
TEST_F(EditorSceneTest, ANoArrangementEndIsAFailedTryAndTheRunGoesOn) {
    EditorAutoModeControll::_isAutoFull = true;
    Open(1);
    ASSERT_TRUE(RunUntil([] { return Editor()->isTestStart; }, 2 * kOneSecond));
    auto* logic = LogicManager::GetInstance();
    ASSERT_TRUE(RunUntil([&] { return logic->IsState("WAITUSERINPUT"); }, 60 * kOneSecond));
    StageManager::GetInstance()->GameOver();
    const StageChallengeInfo* record = EditorAutoModeControll::Find(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->_isChallenge_Count, 1);
    EXPECT_EQ(record->_isClearCount, 0);
    EXPECT_TRUE(Editor()->IsFailPopupShown());
    rt().RunFrames(2 * kOneSecond + 2);
    EXPECT_FALSE(Editor()->IsFailPopupShown()) << "the run ends the failed play";
    rt().RunFrames(2 * kOneSecond + 2);
    EXPECT_TRUE(Editor()->isTestStart) << "and starts the next one";
    EXPECT_EQ(Tries(1), 1);
}

// The test record is what is played; a model the game would refuse is not played at all, and
// ending a play without the full run only returns to editing.
TEST_F(EditorSceneTest, TestPlayRunsOnTheModelsRecordAndARefusedModelStartsNothing) {
    Open(1);
    MapEditor* editor = Editor();
    editor->Panels().SetMoveCount(7);
    Hub()->ClickGameTest();
    ASSERT_TRUE(editor->isTestStart);
    ASSERT_TRUE(RunUntil([] { return LogicManager::GetInstance()->IsState("WAITUSERINPUT"); }, 60 * kOneSecond));
    EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, 7) << "the panels' move count, not the stage file's";
    EXPECT_FALSE(BlockManager::GetInstance()->blockList.empty());
    Hub()->ClickGameTest();
    EXPECT_FALSE(editor->isTestStart);
    rt().RunFrames(3 * kOneSecond);
    EXPECT_FALSE(editor->isTestStart) << "without the full run nothing starts again";
    EXPECT_FALSE(LogicManager::GetInstance()->GetStateName().has_value());

    editor->Panels().SetMoveCount(0);
    Hub()->ClickGameTest();
    EXPECT_FALSE(editor->isTestStart);
    EXPECT_NE(editor->TestMessage().find("Test play not started"), std::string::npos) << editor->TestMessage();
    EXPECT_TRUE(Hub()->testButtonShown);
}

// Opening the editor with automatic play off writes out records still held from a run.
TEST_F(EditorSceneTest, OpeningWithAutoPlayOffWritesRecordsStillHeld) {
    EditorAutoModeControll::_isAutoMode = EditorAutoModeControll::_isAutoFull = true;
    EditorAutoModeControll::RecordTry(4, true, 3);
    EditorAutoModeControll::_isAutoMode = EditorAutoModeControll::_isAutoFull = false;
    Open(5);
    EXPECT_EQ(Read(reports_.path() / "TestStage 4.json"),
              "Stage : 4\nStageChallengeCount : 1\nStageClearCount : 1\nRamainMoveCount : [3, ]\nStageFailCount : 0\n\n");
    EXPECT_TRUE(EditorAutoModeControll::_isChallengeInfo.empty());
    rt().RunFrames(2 * kOneSecond);
    EXPECT_FALSE(Editor()->isTestStart);
}

// The editor's special-cell panel shows and edits the board's own tables, the ones the stage
// scene reads, so a share changed there is the one its test play rolls.
TEST_F(EditorSceneTest, TheSpecialCellPanelShowsTheTablesTheBoardRolls) {
    Open(1);
    ASSERT_TRUE(Hub());
    const SpecialTileItemList* board = SpecialTileItemList::GetInstance();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Hub()->SpecialTiles(), board);
    SpecialTileItemList shipped;
    SpecialTileItemData::Load().Fill(shipped);
    ASSERT_EQ(board->specialItemLists.size(), shipped.specialItemLists.size());
    for (std::size_t t = 0; t < shipped.specialItemLists.size(); ++t)
        EXPECT_EQ(board->specialItemLists[t].specialItemStatuses.size(), shipped.specialItemLists[t].specialItemStatuses.size()) << t;
}

}  // namespace game::test
