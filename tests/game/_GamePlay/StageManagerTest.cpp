/*
 * Plays stages from start to result and checks what StageManager keeps and what it tells the
 * display, the popups and the seams. Play stores a record and runs Init and then GameStart; after
 * that the tests call score, move, mission and end-of-stage methods directly. StageTest does this
 * without a built board, and StageOnBoardTest builds one for questions about the shown section. A
 * mission has two counts: preMissions drops when a piece is collected, uiMissionCounts when it
 * lands. Waiting is done in frames of 1/64 s.
 */
#include "_GamePlay/StageManager.h"

#include <gtest/gtest.h>

#include "_GamePlay/TabletContainer.h"
#include "_Module/DataContainer.h"
#include "engine/LogCapture.h"
#include "game/_GamePlay/BoardFixture.h"
#include "game/_GamePlay/StageFixture.h"

using namespace game;

namespace {
constexpr std::array<bool, 3> kNoStars{false, false, false};
constexpr std::array<bool, 3> kAllStars{true, true, true};
}  // namespace

// ---------------------------------------------------------------- set-up

TEST_F(StageTest, TwentyMoveStageHasStarsAt4000_8000_12000) {
    Play(7, TwentyMoves());
    EXPECT_FALSE(stage->IsStageRefused());
    // The three stars and the maximum lie in equal steps of 4000, and maxScoreCache is the
    // reciprocal of the maximum, 1 / 16000.
    EXPECT_EQ(stage->star1Score, 4000);
    EXPECT_EQ(stage->star2Score, 8000);
    EXPECT_EQ(stage->star3Score, 12000);
    EXPECT_EQ(stage->maxScore, 16000);
    EXPECT_FLOAT_EQ(stage->maxScoreCache, 1.0f / 16000);
    EXPECT_EQ(stage->PreMoveCount, 20);
    EXPECT_EQ(stage->PreScore, 0);
    EXPECT_EQ(stage->stageInfo->moveCount, 20);
    EXPECT_EQ(stage->GetBlockColorCount(), 4);
    ASSERT_EQ(stage->preMissions.size(), 2u);
    EXPECT_EQ(stage->preMissions[0], stage->stageInfo->missions[0]);  // the very objects
    // The display's own copy of the counts, equal to the missions at the start and lagging behind
    // them while pieces fly.
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{10, 3}));
    EXPECT_TRUE(stage->IsSkipAble);
    EXPECT_EQ(seams.events, (std::vector<std::string>{"Stage_7_Start"}));

    EXPECT_EQ(ui->stageNumberText.text, "Stage 7");
    EXPECT_EQ(ui->moveCountText.text, "20");
    EXPECT_EQ(ui->scoreText.text, "0");
    EXPECT_TRUE(ui->missionSlots[0].containerShown);
    EXPECT_EQ(ui->missionSlots[1].count.text, "3");
    EXPECT_FALSE(ui->missionSlots[2].containerShown);
    EXPECT_FLOAT_EQ(ui->scoreBar, 0);
    EXPECT_EQ(ui->starsLit, kNoStars);
}

TEST_F(StageTest, ReplayStartsFromZeroWithTheRecordsMoves) {
    Play(3, TwentyMoves());
    stage->AddScore(5000);
    stage->Move();
    stage->stageFailNumber = 2;
    // No record is passed, so this plays the one stored by the first call. Everything changed in
    // between has to go back to its start value.
    Play(3);
    EXPECT_EQ(stage->PreScore, 0);
    EXPECT_EQ(stage->PreMoveCount, 20);
    EXPECT_EQ(stage->scoreLevel, 0);
    EXPECT_EQ(stage->stageFailNumber, 0);
    EXPECT_EQ(stage->uiMissionCounts.size(), 2u);
}

TEST_F(StageTest, EditorModeReadsTheTestRecord) {
    // Editor mode reads record -1 whatever the stage number is; there is no record 12 here that
    // could give the 9 moves.
    data.records[-1] = Record(9, {10000}, {50000});
    stage->isEditorMode = true;
    Play(12);
    EXPECT_EQ(stage->PreMoveCount, 9);
}

TEST_F(StageTest, SpawnDrawsComeFromTheStageTable) {
    // 10002 and 10004 are green and purple normal pieces of weight 1 each, and the third entry has
    // weight 0, so a draw gives green or purple.
    Play(1, Record(20, {10002, 10004, 250}, {10000}));  // weight 0 gift boxes
    for (int i = 0; i < 50; ++i) {
        const BlockInfo b = stage->GetBlockInfo();
        EXPECT_TRUE(b.color == EColor::GREEN || b.color == EColor::PURPLE);
    }
    // Clear drops the table. GetBlockInfo must still return a usable piece, a NORMAL one, though
    // there are no stage colours left to count.
    stage->Clear();
    const BlockInfo fallback = stage->GetBlockInfo();
    EXPECT_EQ(fallback.ID, EID::NORMAL);
    EXPECT_EQ(stage->GetBlockColorCount(), 0);
}

// A stage with no playable record never counts as cleared and never pays a clear; the way out
// is the fail result.
TEST_F(StageTest, StageWithoutPlayableRecordIsRefusedNeverCleared) {
    // Stage 5 is the next one for a player at level 4, so a clear wrongly paid would show as level
    // 5 and as an arrival.
    player->SetPresentLevel(4);
    const struct {
        const char* what;
        bool present;
        StageMapData record;
    } cases[] = {
        {"no record", false, {}},
        {"no moves", true, Record(0, {10000}, {10000})},
        {"negative moves", true, Record(-3, {10000}, {10000})},
        {"no spawn entry", true, Record(20, {}, {10000})},
        {"only bad spawn entries", true, Record(20, {-4, 10289}, {10000})},
        {"only bad missions", true, Record(20, {10000}, {-7, 10009})},
        {"no missions", true, Record(20, {10000}, {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the record of the case before would still be there for a case that has
        // none.
        data.records.clear();
        if (c.present) data.records[5] = c.record;
        popups->calls.clear();
        engine::LogCapture log;
        Play(5);
        EXPECT_TRUE(stage->IsStageRefused());
        EXPECT_TRUE(log.Contains("Stage 5 refused"));
        EXPECT_FALSE(stage->IsStageClear());
        EXPECT_EQ(stage->PreMoveCount, 0);

        // Both ways to a clear result are tried, the plain popup and the skip, and neither may
        // open it or move the player on.
        stage->ShowClearPopup();
        stage->SkipClearBomb();
        EXPECT_EQ(popups->clearResults, 0);
        EXPECT_FALSE(stage->GameClear);
        EXPECT_EQ(player->PresentLevel(), 4);
        EXPECT_TRUE(seams.arrivals.empty());

        stage->ShowFailPopup();
        // The fail result comes at once, with no offer to continue a stage that cannot be played.
        EXPECT_EQ(popups->calls, (std::vector<std::string>{"OnMissionFail"}));
    }
    // The next play of a sound record is not held back by the refusal.
    Play(5, TwentyMoves());
    EXPECT_FALSE(stage->IsStageRefused());
    EXPECT_EQ(stage->PreMoveCount, 20);
}

TEST_F(StageTest, ShippedStagesStartFromTheDataStore) {
    auto* store = engine::GameObject::Create("DataContainer")->AddComponent<DataContainer>();
    store->InitData();
    // The data store has to have replaced the fixture's in-memory records as the source, or the
    // loop would test an empty map.
    ASSERT_EQ(BoardDataSource::Current(), store);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        engine::LogCapture log;
        Play(n);
        EXPECT_FALSE(stage->IsStageRefused());
        // No entry of these records may be skipped, so a bad one shows up here even if the stage
        // could still be played.
        EXPECT_FALSE(log.Contains("skipped"));
        EXPECT_GE(stage->PreMoveCount, 15);  // the shipped budgets are 15-30
        EXPECT_FALSE(stage->preMissions.empty());
        EXPECT_FALSE(stage->IsStageClear());
    }
    Play(1);
    EXPECT_EQ(stage->star1Score, 4000);
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{15}));
    EXPECT_EQ(stage->GetBlockColorCount(), 4);
}

TEST_F(StageTest, BadEntriesAreSkippedAndTheRestIsPlayed) {
    engine::LogCapture log;
    // 10609 (kind 60) and 100009 (colour 9) are dropped. That leaves two spawn entries and two
    // missions: 5 green pieces and the -1 marker.
    Play(2, Record(15, {10001, 10609, 10003}, {50002, 100009, -1}));
    EXPECT_FALSE(stage->IsStageRefused());
    EXPECT_EQ(stage->stageInfo->basicBlocks.size(), 2u);
    ASSERT_EQ(stage->preMissions.size(), 2u);
    EXPECT_EQ(stage->preMissions[1]->count, 0);  // the marker: a mission already done
    EXPECT_TRUE(log.Contains("spawn entry 10609 skipped"));
    EXPECT_TRUE(log.Contains("mission entry 100009 skipped"));
}

TEST_F(StageTest, TimedInputLockHoldsForItsTime) {
    rt().Step();  // frame time is now 1/64 s
    StageManager::isAnimOn = true;
    stage->AnimOn(0.25f);  // 16 frames of 1/64 s, the first in this frame
    // With the frame of the call these make 15 of the 16, so the lock is still on and the next
    // step ends it.
    rt().RunFrames(14);
    EXPECT_TRUE(StageManager::isAnimOn);
    rt().Step();
    EXPECT_FALSE(StageManager::isAnimOn);
    EXPECT_EQ(stage->waitForAnimEndCO, 0u);

    // A new lock replaces the running one.
    StageManager::isAnimOn = true;
    stage->AnimOn(0.25f);
    rt().RunFrames(10);
    stage->AnimOn(0.25f);
    rt().RunFrames(10);
    // The first lock would have ended by now, 20 frames after it was set; only the second one, 10
    // frames old, still holds.
    EXPECT_TRUE(StageManager::isAnimOn);
    rt().RunFrames(6);
    EXPECT_FALSE(StageManager::isAnimOn);

    // Every play starts unlocked.
    StageManager::isAnimOn = true;
    Play(1, TwentyMoves());
    EXPECT_FALSE(StageManager::isAnimOn);
}

TEST_F(StageTest, SkipFlagIsVisibleThroughTheServiceSeam) {
    // Callers that do not know the stage ask through ServiceSeams, so the answer has to follow the
    // live flag and not a copy.
    EXPECT_FALSE(ServiceSeams::IsStageSkipOn());
    stage->IsSkipOn = true;
    EXPECT_TRUE(ServiceSeams::IsStageSkipOn());
}

// ---------------------------------------------------------------- moves, score and stars

TEST_F(StageTest, ScoreBarFollowsTheStarTable) {
    // The bar holds at a limit until the next star is lit: 2667 points already fill it to 0.4,
    // where it waits until 4000, and 7999 shows 0.65 while 8000 jumps to 0.7. With three stars it
    // is the share of maxScore but at least 0.9: 14000 / 16000 is 0.875 and shows 0.9, 15000 /
    // 16000 shows 0.9375.
    Play(1, TwentyMoves());
    const struct {
        int score;
        float bar;
        int level;
        std::array<bool, 3> stars;
    } steps[] = {
        {2000, 0.3f, 0, kNoStars},
        {2667, 0.4f, 0, kNoStars},
        {3999, 0.4f, 0, kNoStars},
        {4000, 0.4f, 1, {true, false, false}},
        {6000, 0.6f, 1, {true, false, false}},
        {7999, 0.65f, 1, {true, false, false}},
        {8000, 0.7f, 2, {true, true, false}},
        {10000, 0.875f, 2, {true, true, false}},
        {12000, 0.9f, 3, kAllStars},
        {14000, 0.9f, 3, kAllStars},
        {15000, 0.9375f, 3, kAllStars},
        {16000, 1.0f, 3, kAllStars},
    };
    for (const auto& s : steps) {
        // AddScore takes a gain, so the difference brings the total exactly to the row's score.
        // The rows must rise in steps that pass no more than one star each.
        stage->AddScore(s.score - stage->PreScore);
        EXPECT_NEAR(ui->scoreBar, s.bar, 1e-4) << s.score;
        EXPECT_EQ(stage->scoreLevel, s.level) << s.score;
        EXPECT_EQ(ui->starsLit, s.stars) << s.score;
    }
    EXPECT_EQ(ui->scoreText.text, "0");  // the score text follows SetUI, not every gain
}

TEST_F(StageTest, OneCallLightsOneStar) {
    Play(1, TwentyMoves());
    // 8000 passes the first two stars in one gain, but one update moves up one level, so the bar
    // stops at the limit of level 1. The next update, even without points, lights the second star.
    stage->AddScore(8000);
    EXPECT_EQ(stage->scoreLevel, 1);
    EXPECT_NEAR(ui->scoreBar, 0.65f, 1e-6);
    stage->SetScoreUI();
    EXPECT_EQ(stage->scoreLevel, 2);
    EXPECT_EQ(ui->starsLit, (std::array<bool, 3>{true, true, false}));
}

TEST_F(StageTest, MovesAreSpentAndGranted) {
    Play(1, TwentyMoves());
    stage->Move();
    EXPECT_EQ(stage->PreMoveCount, 19);
    // A move also advances the board's relic count, which makes Move more than a counter change.
    EXPECT_EQ(board->GetDropRelicCount(), 1);
    EXPECT_EQ(ui->moveCountText.text, "19");
    stage->AddPreMoveCount();
    EXPECT_EQ(stage->PreMoveCount, 20);
    EXPECT_EQ(ui->moveStars, 1);

    // A move with none left must stay at 0 and not go negative.
    stage->PreMoveCount = 0;
    stage->Move();
    EXPECT_EQ(stage->PreMoveCount, 0);

    popups->movesPerGrant = 3;
    // The start bonus goes through the popup as OnClickMovePlus(1), and the popup's movesPerGrant
    // decides how many moves are added.
    stage->AddStartMoveCount();
    EXPECT_EQ(popups->Count("OnClickMovePlus(1)"), 1);
    EXPECT_EQ(stage->PreMoveCount, 3);
}

TEST_F(StageTest, ComboEndHandsTheCountToTheDisplay) {
    Play(1, TwentyMoves());
    stage->ComboCount = 6;
    stage->ComboEnd();
    EXPECT_EQ(stage->ComboCount, 0);
    // The popup gets the 6 although the counter is already 0, so the count has to be read before
    // it is reset.
    EXPECT_EQ(popups->calls.back(), "OnComboPop(6)");
}

TEST_F(StageTest, FewMovesWarningOncePerPlay) {
    Play(1, TwentyMoves());
    // Each call sets off the text animation again, but the popup comes only with the first, held
    // back afterwards by IsShowFiveCount.
    stage->ShowFiveCountPopup();
    stage->ShowFiveCountPopup();
    EXPECT_EQ(ui->moveCountTriggers, (std::vector<std::string>{"Warring", "Warring"}));
    EXPECT_EQ(popups->Count("OnMoveWarring"), 1);
    EXPECT_TRUE(ui->rewardPlayItemShown);
    EXPECT_EQ(ui->rewardPlayItemTriggers, (std::vector<std::string>{"Show", "Impact"}));

    // A new play lowers the flag again. The count of OnMoveWarring then stays at 1 because of
    // editor mode, while the text animation still runs a third time.
    Play(1);
    EXPECT_FALSE(stage->IsShowFiveCount);
    stage->isEditorMode = true;
    stage->ShowFiveCountPopup();
    EXPECT_EQ(popups->Count("OnMoveWarring"), 1);
    EXPECT_EQ(ui->moveCountTriggers.size(), 3u);
}

// ---------------------------------------------------------------- missions

TEST_F(StageTest, NormalMissionsOfTwoColoursCountApartAndFly) {
    // 20000 asks for 2 red pieces and 20003 for 2 blue ones. Both are NORMAL, so a collected piece
    // has to match in kind and colour.
    Play(1, Record(20, {10000}, {20000, 20003}));
    stage->CollectMission(EID::NORMAL, EColor::BLUE, nullptr, 0);
    stage->CollectMission(EID::NORMAL, EColor::GREEN, nullptr, 0);  // no such mission
    EXPECT_EQ(stage->preMissions[0]->count, 2);
    EXPECT_EQ(stage->preMissions[1]->count, 1);
    EXPECT_EQ(StageManager::CollectAnimCount, 1);
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{2, 2}));  // still flying

    rt().RunFrames(95);  // 1.5 s less one frame
    EXPECT_EQ(StageManager::CollectAnimCount, 1);
    // The 96th frame completes the 1.5 s. Only on landing does the shown count drop and the slot
    // play its particle.
    rt().Step();
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->uiMissionCounts, (std::vector<int>{2, 1}));
    EXPECT_EQ(ui->missionSlots[1].count.text, "1");
    EXPECT_TRUE(ui->missionSlots[1].particleShown);
}

TEST_F(StageTest, StageIsClearWhileTheLastPieceStillFlies) {
    Play(1, Record(20, {10000}, {10000}));
    stage->CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    // The answer comes from preMissions, which is already at 0, and not from the shown count,
    // which still says 1.
    EXPECT_TRUE(stage->IsStageClear());
    EXPECT_EQ(ui->missionSlots[0].count.text, "1");
    // A piece after the mission is done neither flies nor changes the display.
    stage->CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    EXPECT_EQ(StageManager::CollectAnimCount, 1);
    rt().RunFrames(96);
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->uiMissionCounts[0], 0);
    EXPECT_TRUE(ui->missionSlots[0].checkShown);
    // A finished mission shows its check mark in place of the number.
    EXPECT_FALSE(ui->missionSlots[0].count.shown);
}

TEST_F(StageTest, FlightTimesByKind) {
    const std::pair<EID, StageManager::MissionFlight> table[] = {
        {EID::ACTINIARIA, {2, 0.8f}},  {EID::DROP_RELIC1, {1, 0.8f}}, {EID::DROP_RELIC3, {1, 0.8f}},
        {EID::TABLET, {1, 0.8f}},      {EID::RELIC_IN_INVISIBLE_BOX, {1, 0.8f}},
        {EID::GOLD, {0, 1.5f}},        {EID::NORMAL, {0, 1.5f}},
    };
    for (const auto& [id, flight] : table) {
        EXPECT_EQ(StageManager::FlightOf(id).kind, flight.kind);
        EXPECT_FLOAT_EQ(StageManager::FlightOf(id).time, flight.time);
    }
    // 10250 is a count of 1, kind 25 and colour 0; the relic is collected with NONE and still
    // counts.
    Play(1, Record(20, {10000}, {10250}));  // one relic
    stage->CollectMission(EID::DROP_RELIC1, EColor::NONE, nullptr, 0);
    rt().RunFrames(52);  // 0.8 s is 51.2 frames
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->uiMissionCounts[0], 0);
}

TEST_F(StageTest, KindsThatDoNotFlyCountAtOnce) {
    Play(1, TwentyMoves());
    // The ice count goes from 3 to 2 in the mission and on the display within the same call, with
    // no flight to wait for.
    stage->CollectMission(EID::ICE, EColor::NONE, nullptr, 0);
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->preMissions[1]->count, 2);
    EXPECT_EQ(stage->uiMissionCounts[1], 2);
    EXPECT_TRUE(ui->missionSlots[1].particleShown);
    EXPECT_EQ(ui->missionSlots[1].count.text, "2");
}

TEST_F(StageTest, EditorCountsAtOnceAndNeverFlies) {
    data.records[-1] = TwentyMoves();
    stage->isEditorMode = true;
    Play(1);
    // A red normal piece flies in a real play. Here both steps are taken at once, so the display
    // goes straight from 10 to 9.
    stage->CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->uiMissionCounts[0], 9);
    EXPECT_EQ(ui->missionSlots[0].count.text, "9");
}

TEST_F(StageTest, CoinBoxPaysGoldAndNeverTouchesAMission) {
    Play(1, Record(20, {10000}, {30586}));
    // Each box adds 10 to bonusGold. The mission asks for 3 coin boxes and still does so after two
    // are collected.
    stage->CollectMission(EID::COIN_BOX, EColor::NONE, nullptr, 0);
    stage->CollectMission(EID::COIN_BOX, EColor::NONE, nullptr, 0);
    EXPECT_EQ(stage->bonusGold, 20);
    EXPECT_EQ(stage->preMissions[0]->count, 3);
}

TEST_F(StageTest, MissionQueries) {
    Play(1, Record(20, {10000}, {10250, 20100}));  // a relic, two gold pieces
    EXPECT_TRUE(stage->IsMissionBeing(EID::GOLD));
    EXPECT_FALSE(stage->IsMissionBeing(EID::ICE));
    EXPECT_FALSE(stage->IsMissionClear(EID::DROP_RELIC1));
    stage->CollectMission(EID::DROP_RELIC1, EColor::NONE, nullptr, 0);
    EXPECT_TRUE(stage->IsMissionClear(EID::DROP_RELIC1));
    // IsMissionBeing tells whether the kind is in the mission list, done or not, while
    // IsMissionClear looks at what is left.
    EXPECT_TRUE(stage->IsMissionBeing(EID::DROP_RELIC1));
}

// The shown section is judged by the first mission's kind, on a built board.
class StageOnBoardTest : public boardtest::BoardTest {
protected:
    // Builds the board first, then puts moves and missions into map 1 and starts the stage. The
    // old board is emptied at the top, so a test can call this more than once.
    void Start(std::string_view text, std::vector<std::int32_t> missions) {
        blocks->Clear();
        board->Clear();
        Build(text);
        // A record without moves would be refused, so the budget is set even though these tests
        // spend none.
        data.maps[1].moveCount = 20;
        data.maps[1].missions = std::move(missions);
        stage->Init();
        stage->GameStart();
        // A failed assertion here returns from Start only; the calling test goes on.
        ASSERT_FALSE(stage->IsStageRefused());
    }
    void TearDown() override {
        BoardTest::TearDown();
    }
};

TEST_F(StageOnBoardTest, GoldLeftInTheShownSectionKeepsItOpen) {
    Start("colours: r g b\n"
          ". . . . . . . . . . . .\n"
          "@ 10,0 GOLD n 1\n",
          {10106, 10000});
    EXPECT_TRUE(stage->IsMissionClearInPreMap());  // the gold lies in the next section
    // Moving the window to column 9 brings the gold at column 10 into view. The section now counts
    // as unfinished, with nothing else changed.
    board->SetPreViewLeftTopTileMatrix({9, 0});
    EXPECT_FALSE(stage->IsMissionClearInPreMap());
}

TEST_F(StageOnBoardTest, JamMustCoverEveryPlayableCell) {
    Start("colours: r g b\n"
          ". . S\n"
          "@ 0,0 JAM n 1\n"
          "@ 2,0 JAM n 1\n",
          {20116});
    // Jam works the other way round from gold: it finishes a section by being there. The middle
    // cell at 1,0 has none, so the section stays open.
    EXPECT_FALSE(stage->IsMissionClearInPreMap());
    Start("colours: r g b\n"
          ". . S\n"
          "@ 0,0 JAM n 1\n"
          "@ 1,0 JAM n 1\n"
          "@ 2,0 JAM n 1\n",
          {20116});
    EXPECT_TRUE(stage->IsMissionClearInPreMap());
}

// Two sections side by side (order 0 10); the window is placed before the question.
struct ShownSectionCase {
    // Becomes the end of the test's name, so it must be unique and hold only characters that
    // GoogleTest allows there.
    const char* name;
    const char* pieces;  // object rows on the 9 x 18 board
    // A packed mission entry, placed first in the list because the first mission's kind decides
    // how the section is judged.
    std::int32_t mission;
    // Left-top cell of the shown section, not its size.
    Vector2Int window;
    bool finished;
};

class ShownSectionTest : public StageOnBoardTest, public ::testing::WithParamInterface<ShownSectionCase> {};

TEST_P(ShownSectionTest, TheBoardAnswersForTheShownSection) {
    const ShownSectionCase& c = GetParam();
    // Gives the board a catalogue with a single 2 x 2 tablet size. It is set before Start, which
    // builds the board with the pieces of the case.
    auto* catalogue = board->gameObject()->AddComponent<TabletContainer>();
    catalogue->sizes = {{2, 2}};
    board->tabletContainer = catalogue;
    std::string grid;
    for (int y = 0; y < 9; ++y) grid += ". . . . . . . . . . . . . . . . . .\n";
    // The second mission, one red piece, is never collected. A case that expects a finished
    // section thereby shows that this mission is not asked about.
    Start("colours: r g b\n" + grid + "order: 0 10\n" + c.pieces, {c.mission, 10000});
    // Both sections must have been set up, otherwise moving the window below would prove nothing.
    ASSERT_TRUE(board->IsMultiMap());
    board->SetPreViewLeftTopTileMatrix(c.window);
    EXPECT_EQ(stage->IsMissionClearInPreMap(), c.finished);
}

// The sections are 9 columns wide, so the second one starts at column 9 and a piece at column 10
// or 12 lies in it.
constexpr Vector2Int kFirst{0, 0}, kNext{9, 0};

// Tablets, big objects and clams hold a section open while one lies in it. The relic rows differ:
// a relic at column 11 seen from a window at 4 finishes the section, but one at 6 seen from 0 does
// not, nor does one at 11 that the window at 0 cannot show. Ice, standing for the other kinds,
// does not hold the section even when it is in view.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShownSectionTest,
    ::testing::Values(
        ShownSectionCase{"TabletLeftBehind", "@ 10,0 TABLET n 0 3\n", 10436, kFirst, true},
        ShownSectionCase{"TabletShown", "@ 10,0 TABLET n 0 3\n", 10436, kNext, false},
        // Judged by its left-top cell: this one reaches into the next section.
        ShownSectionCase{"BigObjectAcrossTheBorder", "@ 7,2 BIG_SIDE\n", 10166, kFirst, false},
        ShownSectionCase{"BigObjectAcrossTheBorderNext", "@ 7,2 BIG_SIDE\n", 10166, kNext, true},
        // The relics pull the window to the next section; the first mission alone counts.
        ShownSectionCase{"RelicsReachTheNextSection", "@ 11,3 DROP_RELIC2\n", 10266, {4, 0}, true},
        ShownSectionCase{"RelicsNotThereYet", "@ 6,3 DROP_RELIC2\n", 10266, kFirst, false},
        ShownSectionCase{"NoRelicShown", "@ 11,3 DROP_RELIC2\n", 10266, kFirst, false},
        ShownSectionCase{"ClamNowhere", "", 10466, kFirst, true},
        ShownSectionCase{"ClamLeftBehind", "@ 12,3 CLAM n 1\n", 10466, kFirst, true},
        ShownSectionCase{"ClamShown", "@ 12,3 CLAM n 1\n", 10466, kNext, false},
        ShownSectionCase{"AnyOtherKind", "@ 2,3 ICE n 1\n", 10126, kFirst, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTest, MissionSlotPictures) {
    auto catalogue = engine::GameObject::Create("MissionCollectContainer")->AddComponent<MissionCollectContainer>();
    const auto red = engine::Sprite::Make("relic-red");
    const auto second = engine::Sprite::Make("relic-2");
    catalogue->missionSprites.push_back({"relic", EID::DROP_RELIC1, {red, nullptr, second}});
    stage->missionCollectContainer = catalogue;
    // A real colour takes the place of the picture number: RED is 0, so the first sprite is
    // returned although 2 was asked for. With NONE the number itself is used.
    EXPECT_EQ(stage->MissionPicture(EID::DROP_RELIC1, EColor::RED, 2), red);
    EXPECT_EQ(stage->MissionPicture(EID::DROP_RELIC1, EColor::NONE, 2), second);
    // A number past the end of the list gives null, as does a kind that has no row at all.
    EXPECT_EQ(stage->MissionPicture(EID::DROP_RELIC1, EColor::NONE, 7), nullptr);
    EXPECT_EQ(stage->MissionPicture(EID::GOLD, EColor::NONE, 0), nullptr);
}

// A piece without a picture still flies, unseen: that is logged, once for each kind and picture.
TEST_F(StageTest, AMissingFlightPictureIsLoggedOnce) {
    engine::LogCapture log;
    EXPECT_EQ(stage->MissionPicture(EID::GOLD, EColor::NONE, 0), nullptr);
    EXPECT_TRUE(log.Contains("GOLD (picture 0) flies unseen: the scene has no flight pictures"));
    auto catalogue = engine::GameObject::Create("MissionCollectContainer")->AddComponent<MissionCollectContainer>();
    catalogue->missionSprites.push_back({"gold", EID::GOLD, {engine::Sprite::Make("gold")}});
    stage->missionCollectContainer = catalogue;
    // Drops the line about the absent catalogue, so that the count below covers the loop alone.
    log.Clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(stage->MissionPicture(EID::GOLD, EColor::NONE, 0), nullptr);
        EXPECT_EQ(stage->MissionPicture(EID::GOLD, EColor::NONE, 1), nullptr);
        // Blue is colour 3, so the picture looked for, and named in the log, is 3 and not the 0
        // passed in.
        EXPECT_EQ(stage->MissionPicture(EID::CLAM, EColor::BLUE, 0), nullptr);
    }
    // Three rounds with two misses each still give two lines, one for each pair of kind and
    // picture.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("GOLD (picture 1) flies unseen: the flight pictures have none for it"));
    EXPECT_TRUE(log.Contains("CLAM (picture 3)"));
}

// ---------------------------------------------------------------- stage end

TEST_F(StageTest, VictoryAsksForTheBanner) {
    Play(1, TwentyMoves());
    stage->PreMoveCount = 6;
    stage->ShowVictoryPopup();
    // The moves left at victory are kept apart, because the bombing afterwards counts PreMoveCount
    // down to 0.
    EXPECT_EQ(stage->ClearMoveCount, 6);
    EXPECT_TRUE(ui->fadedOutForClear);
    EXPECT_EQ(popups->calls, (std::vector<std::string>{"OnCongratulationClear"}));

    stage->isEditorMode = true;
    stage->ShowVictoryPopup();
    stage->ShowFailPopup();
    stage->GameOver();
    EXPECT_EQ(seams.editorVictories, 1);
    // ShowFailPopup and GameOver both end in the editor's fail popup, hence 2, and the game's own
    // popups get no further call.
    EXPECT_EQ(seams.editorFails, 2);
    EXPECT_EQ(popups->calls.size(), 1u);
}

TEST_F(StageTest, BonusBombingScores1500PerMove) {
    Play(1, TwentyMoves());
    stage->PreMoveCount = 5;
    stage->ShowBonusBomb();
    EXPECT_EQ(seams.missiles, 1);  // one at once
    EXPECT_EQ(stage->PreMoveCount, 4);
    // The scripted seam counts the missile and passes the call on to the base, which gives the
    // 1500 points when there is no block to hit.
    EXPECT_EQ(stage->PreScore, 1500);
    // 0.1 s is 6.4 frames, so the second missile is due by the seventh.
    rt().RunFrames(7);  // 0.1 s
    EXPECT_EQ(seams.missiles, 2);
    // 40 frames are 0.625 s, enough for the last three missiles at 0.1 s each; 5 x 1500 makes
    // 7500.
    rt().RunFrames(40);
    EXPECT_EQ(seams.missiles, 5);
    EXPECT_EQ(stage->PreMoveCount, 0);
    EXPECT_EQ(stage->PreScore, 7500);
    EXPECT_TRUE(stage->BonusBombSettingEnd);
    EXPECT_EQ(ui->moveCountText.text, "0");

    // Entered again with no moves left, it ends at once.
    stage->BonusBombSettingEnd = false;
    stage->ShowBonusBomb();
    EXPECT_TRUE(stage->BonusBombSettingEnd);
    EXPECT_EQ(seams.missiles, 5);
}

TEST_F(StageTest, SkipWithSevenMovesLeft) {
    Play(1, TwentyMoves());
    stage->PreMoveCount = 7;
    stage->ShowVictoryPopup();
    stage->SkipClearBomb();
    // A skipped move is worth 2000 points, where a bombed one gives 1500: 7 x 2000 = 14000.
    EXPECT_EQ(stage->PreScore, 14000);
    // All three stars are lit although one score update lights just one, so the skip has to catch
    // up on the rest before the result opens.
    EXPECT_EQ(stage->scoreLevel, 3);
    EXPECT_EQ(ui->starsLit, kAllStars);
    EXPECT_TRUE(stage->IsSkipOn);
    EXPECT_FALSE(stage->IsSkipAble);
    EXPECT_TRUE(stage->GameClear);
    EXPECT_EQ(popups->clearResults, 1);
    EXPECT_EQ(popups->lastClearStars, 3);

    stage->SkipClearBomb();  // the second touch of banner or ceremony
    // The first skip has cleared IsSkipAble, so a second one adds no points.
    EXPECT_EQ(stage->PreScore, 14000);
}

TEST_F(StageTest, SkipIsRefusedUntilAllowed) {
    Play(1, TwentyMoves());
    // The flag alone blocks the skip: moves are left and the stage is sound, yet no points, flag
    // or result may come of it.
    stage->IsSkipAble = false;
    stage->SkipClearBomb();
    EXPECT_EQ(stage->PreScore, 0);
    EXPECT_FALSE(stage->IsSkipOn);
    EXPECT_EQ(popups->clearResults, 0);
}

// Skipping while the remaining moves are being bombed: the bombing stops and every remaining
// move is scored once, also when the turn loop enters the bombing again afterwards.
TEST_F(StageTest, SkipDuringTheBombingScoresEachMoveOnce) {
    Play(1, TwentyMoves());
    stage->PreMoveCount = 7;
    stage->ShowBonusBomb();
    rt().RunFrames(14);  // three missiles: now, 0.1 s, 0.2 s
    ASSERT_EQ(seams.missiles, 3);
    stage->SkipClearBomb();
    // Three bombed moves at 1500 and four skipped ones at 2000 make 12500.
    EXPECT_EQ(stage->PreScore, 3 * 1500 + 4 * 2000);
    EXPECT_EQ(stage->PreMoveCount, 0);
    EXPECT_TRUE(stage->BonusBombSettingEnd);

    for (int i = 0; i < 5; ++i) {  // the loop alternating between waiting and bombing
        // No moves are left after the skip, so entering again must neither send a missile nor
        // score.
        stage->ShowBonusBomb();
        rt().Step();
    }
    // Much longer than the 0.1 s between missiles, so a bombing that was still running would show
    // itself here.
    rt().RunFrames(30);
    EXPECT_EQ(seams.missiles, 3);
    EXPECT_EQ(stage->PreScore, 12500);
}

TEST_F(StageTest, ClearResultRunsOncePerPlay) {
    // Level 8 makes stage 9 the next one, so this clear counts as progress: the level rises to 9
    // and one arrival is tracked.
    player->SetPresentLevel(8);
    player->SetGold(100);
    Play(9, TwentyMoves());
    // Two skipped moves give 4000 points, exactly the first star.
    stage->PreMoveCount = 2;
    stage->SkipClearBomb();
    // The loop comes to rest afterwards and asks for the result again.
    stage->VictoryPopupShow = true;
    stage->ShowClearPopup();
    stage->ShowClearPopup();
    EXPECT_EQ(popups->clearResults, 1);
    EXPECT_EQ(popups->lastClearStars, 1);  // 4000 points: one star
    EXPECT_EQ(player->PresentLevel(), 9);
    EXPECT_EQ(seams.arrivals, (std::vector<int>{9}));
    EXPECT_EQ(seams.recordUpdates, 1);
    EXPECT_EQ(player->Gold(), 100);

    // A cleared stage has no fail offer.
    stage->ShowFailPopup();
    stage->GameOver();
    EXPECT_EQ(popups->Count("OnBuyToRemainMove"), 0);
    EXPECT_EQ(popups->Count("OnMissionFail"), 0);

    // The next play has its own result.
    Play(9);
    stage->ShowClearPopup();
    EXPECT_EQ(popups->clearResults, 2);
}

TEST_F(StageTest, ReplayOfAnOldStageLeavesProgress) {
    // Stage 37 lies below the player's level, so its clear shows a result but changes neither
    // level nor records.
    player->SetPresentLevel(40);
    Play(37, TwentyMoves());
    stage->ShowClearPopup();
    EXPECT_EQ(player->PresentLevel(), 40);
    EXPECT_TRUE(seams.arrivals.empty());
    EXPECT_EQ(seams.recordUpdates, 0);
    EXPECT_EQ(popups->lastClearStars, 1);  // no stars by score still shows one
}

TEST_F(StageTest, ContinuePricesAndTheFourthRunOut) {
    player->SetGold(2500);
    Play(1, TwentyMoves());
    stage->PreMoveCount = 0;
    const int prices[] = {500, 700, 1000};
    int gold = 2500;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The offer depends on stageFailNumber, which is 0, 1 and 2 in the three rounds and
        // selects the price.
        stage->ShowFailPopup();
        ASSERT_TRUE(popups->continueOfferOpen);
        EXPECT_EQ(popups->offeredContinues, i);
        EXPECT_EQ(RecordingStagePopups::ContinuePrice(i), prices[i]);
        ASSERT_TRUE(popups->PayContinue());
        gold -= prices[i];
        EXPECT_EQ(player->Gold(), gold);  // taken once
        EXPECT_EQ(stage->stageFailNumber, i + 1);
        EXPECT_EQ(stage->PreMoveCount, 5);
        EXPECT_TRUE(blocks->IsSwapAble);
        // Locked again by hand, so that the next round proves that its own continue unlocks
        // swapping.
        blocks->IsSwapAble = false;
        stage->PreMoveCount = 0;
    }
    // 500 + 700 + 1000 = 2200, taken from 2500.
    EXPECT_EQ(player->Gold(), 300);
    EXPECT_EQ(popups->Count("OnClickMovePlus(0)"), 3);

    // The stage has now been continued three times, so there is no further offer and the fail
    // result opens directly.
    stage->ShowFailPopup();
    EXPECT_FALSE(popups->continueOfferOpen);
    EXPECT_TRUE(popups->failResultOpen);
    EXPECT_EQ(popups->calls.back(), "OnMissionFail");
    EXPECT_EQ(player->Gold(), 300);
}

TEST_F(StageTest, ContinueWithTooLittleGoldOpensTheShop) {
    // One gold short of the first price. The refusal must cost nothing and leave the offer open
    // behind the shop.
    player->SetGold(499);
    Play(1, TwentyMoves());
    stage->PreMoveCount = 0;
    stage->ShowFailPopup();
    EXPECT_FALSE(popups->PayContinue());
    EXPECT_TRUE(popups->continueOfferOpen);
    EXPECT_EQ(popups->calls.back(), "OnClickShopPlayButton");
    EXPECT_EQ(stage->stageFailNumber, 0);

    player->SetGold(500);
    // Paid from the offer that is still open, without another fail popup. Having exactly the price
    // is enough, which leaves 0.
    EXPECT_TRUE(popups->PayContinue());
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_EQ(stage->stageFailNumber, 1);
}

TEST_F(StageTest, AdvertisementContinuesDuringTheFirstTwoOnly) {
    Play(1, TwentyMoves());
    stage->ShowFailPopup();
    EXPECT_TRUE(popups->WatchAdContinue());
    stage->ShowFailPopup();
    EXPECT_TRUE(popups->WatchAdContinue());
    stage->ShowFailPopup();
    // Two continues are used up, so the third offer can no longer be taken with an advertisement.
    // Declining it leads to the fail result and leaves the count at 2.
    EXPECT_FALSE(popups->WatchAdContinue());
    popups->DeclineContinue();
    EXPECT_TRUE(popups->failResultOpen);
    EXPECT_EQ(stage->stageFailNumber, 2);
    EXPECT_EQ(player->Gold(), 0);
}

TEST_F(StageTest, PaidContinueNeedsPlayerData) {
    Play(1, TwentyMoves());
    engine::GameObject::Destroy(player->gameObject());
    // The destruction takes effect with the step; before it the player data could still be found.
    rt().Step();
    stage->ContinueStage();
    EXPECT_EQ(stage->stageFailNumber, 0);
    // The rewarded continue takes no gold, so it works without player data.
    stage->rewardContinue();
    EXPECT_EQ(stage->stageFailNumber, 1);
}

TEST_F(StageTest, GameOverGoesStraightToTheFailResult) {
    Play(1, TwentyMoves());
    stage->GameOver();
    // Unlike ShowFailPopup on a first run-out, this makes no offer to continue.
    EXPECT_EQ(popups->calls, (std::vector<std::string>{"OnMissionFail"}));
}

// ---------------------------------------------------------------- boosters

TEST_F(StageTest, BoosterArmingAndDisarming) {
    player->SetItemHammer(2);
    player->SetItemCross(0);
    player->SetItemBomb(1);
    Play(1, TwentyMoves());
    // A booster without stock shows a plus sign in place of its number.
    EXPECT_EQ(ui->itemCounts, (std::array<std::string, 4>{"2", "+", "1", "+"}));

    // Buttons count from 1, while outlines, popups and stocks count from 0: button 1 is the hammer
    // and opens OnClickUseItem(0).
    stage->ClickItemButton(1);
    EXPECT_EQ(stage->SelectItem, EUseItem::HAMMER);
    EXPECT_EQ(ui->itemOutlines, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(popups->calls.back(), "OnClickUseItem(0)");

    stage->ClickItemButton(1);  // again: disarmed, popup closed
    EXPECT_EQ(stage->SelectItem, EUseItem::NONE);
    EXPECT_EQ(ui->itemOutlines, (std::array<bool, 4>{}));
    EXPECT_EQ(popups->calls.back(), "OnBackKey");

    stage->ClickItemButton(1);
    stage->ClickItemButton(3);  // another: the first popup closes, the second is armed
    EXPECT_EQ(stage->SelectItem, EUseItem::BOMB);
    EXPECT_EQ(ui->itemOutlines, (std::array<bool, 4>{false, false, true, false}));
    // Only the last two calls matter here, and their order does: the old popup has to close before
    // the new one opens.
    const std::vector<std::string> tail(popups->calls.end() - 2, popups->calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"OnBackKey", "OnClickUseItem(2)"}));

    stage->ClickItemButton(2);  // no stock: the buy popup
    EXPECT_EQ(popups->calls.back(), "OnClickBuyItem(1)");
    // Pressing a booster without stock leaves the armed one as it was.
    EXPECT_EQ(stage->SelectItem, EUseItem::BOMB);

    stage->CancelItem();
    EXPECT_EQ(stage->SelectItem, EUseItem::NONE);
    stage->CloseItemPopup();
    EXPECT_EQ(popups->calls.back(), "OnBackKey");
}

TEST_F(StageTest, BoosterPressesDuringATurnOrEffectDoNothing) {
    player->SetItemHammer(2);
    Play(1, TwentyMoves());
    stage->isTurnDuring = true;
    stage->ClickItemButton(1);
    stage->isTurnDuring = false;
    AnimationManager::AnimCount = 1;
    stage->ClickItemButton(1);
    // A static count, so it is put back to 0. The two presses below are then ignored only because
    // 0 and 5 lie outside the buttons 1 to 4.
    AnimationManager::AnimCount = 0;
    stage->ClickItemButton(0);
    stage->ClickItemButton(5);
    EXPECT_EQ(stage->SelectItem, EUseItem::NONE);
    EXPECT_TRUE(popups->calls.empty());
}

TEST_F(StageTest, TestModeArmsWithoutStock) {
    Play(1, TwentyMoves());
    stage->IsTestMode = true;
    // No stock was given to the colour booster, so outside test mode this press would open the buy
    // popup.
    stage->ClickItemButton(4);
    EXPECT_EQ(stage->SelectItem, EUseItem::COLOR);
    EXPECT_EQ(popups->calls.back(), "OnClickUseItem(3)");
}

// ---------------------------------------------------------------- editor reset

TEST_F(StageTest, ClearEmptiesThePlayForTheNextTestPlay) {
    Play(1, TwentyMoves());
    // Starts a flight that is still in the air when Clear runs.
    stage->CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    stage->GameClear = true;
    stage->Clear();
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
    EXPECT_EQ(stage->stageInfo, nullptr);
    EXPECT_TRUE(stage->preMissions.empty());
    EXPECT_TRUE(stage->uiMissionCounts.empty());
    EXPECT_FALSE(stage->GameClear);
    EXPECT_FALSE(ui->moveCountText.shown);
    EXPECT_FALSE(ui->missionSlots[0].containerShown);
    // A full flight takes 96 frames, so one that had not been stopped would have landed by now, on
    // a display list that is empty.
    rt().RunFrames(100);  // the stopped flight never lands
    EXPECT_EQ(StageManager::CollectAnimCount, 0);
}
