// The practice tutorial: its chapters on a small board, every shipped tutorial stage played by
// following the hand, and stage 1 entered from the world map.

#include "_GamePlay/_Tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "../../_UI/City/CityFixture.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/TutoDataList.h"
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/TempDir.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace game;
using boardtest::BoardTest;
using engine::ui::UiInspect;

namespace {

// Builds a chapter with a dark background that lights the given cell and its right neighbour,
// whatever the swap direction. The text "null" means a chapter without a text box.
TutorialChapter Chapter(ETutorialCondition condition, std::string text, bool hand = false,
                        Vector2Int at = {0, 0}, EDirection way = EDirection::NONE) {
    TutorialChapter c;
    c.condition = condition;
    c.explanation = std::move(text);
    c.isDarkBackground = true;
    c.isShowHand = hand;
    c.swapPosition = at;
    c.swapDirection = way;
    c.highlightPosition = {at, {at.x + 1, at.y}};
    return c;
}

// A 3 x 3 board whose middle row pops when (2,0) goes down, and a controller linked to the
// stage with chapters set by the test.
class TutorialControllerTest : public BoardTest {
protected:
    // The base fixture makes the stage and the blocks, so it runs first. The red piece at (2, 0)
    // swaps with the green one at (2, 1), which turns the middle row from r r g into r r r.
    void SetUp() override {
        BoardTest::SetUp();
        Build("colours: r g b\n.r .g .r\n.r .r .g\n.b .g .b\n");
        tutorial = TutorialController::MakeInScene();
        // The stage asks the controller through this link whether a swap is allowed, so without it
        // no swap would be limited.
        stage->tutorialController = tutorial;
        // Stands for the booster buttons, which are hidden while the tutorial is shown and come
        // back when it ends.
        boosters = engine::GameObject::Create("Booster0");
        tutorial->disableObjects.emplace_back(boosters);
        stage->PreMoveCount = 5;
        // The board itself takes swaps, so a refusal in these tests comes from the tutorial.
        blocks->IsSwapAble = true;
    }
    // Clears isFirstTurn before starting, so that the first swap report already counts for the
    // chapter. A test that needs the ignored first report sets its chapters itself.
    void Start(std::vector<TutorialChapter> chapters) {
        tutorial->chapters = std::move(chapters);
        tutorial->isFirstTurn = false;
        tutorial->TutorialStart();
    }
    // Looks at the box's own flag alone, so it can answer true while a parent is hidden.
    bool TextBoxShown() const { return tutorial->textboxRectTransform.get()->gameObject()->activeSelf(); }
    TutorialController* tutorial = nullptr;
    engine::GameObject* boosters = nullptr;
};

}  // namespace

TEST_F(TutorialControllerTest, ASwapChapterAllowsOnlyTheShownSwap) {
    Start({Chapter(ETutorialCondition::SWAP, "null", true, {2, 0}, EDirection::DOWN)});
    struct Case {
        Vector2Int cell;
        EDirection way;
        bool allowed;
    };
    // Cell and direction both have to match. (2, 1) going up would exchange the same two pieces,
    // but it is refused because it starts from the other cell.
    const Case cases[] = {
        {{2, 0}, EDirection::DOWN, true},  {{2, 0}, EDirection::LEFT, false},
        {{2, 0}, EDirection::UP, false},   {{2, 1}, EDirection::UP, false},  // the same pair, the other way
        {{0, 0}, EDirection::DOWN, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stage->IsSwapAbleInTuto(c.cell, c.way), c.allowed) << c.cell.x << "," << c.cell.y;
    // A refused swap spends no move.
    Cell(0, 0)->Swap(EDirection::RIGHT);
    EXPECT_EQ(stage->PreMoveCount, 5);
    // The piece has not begun to move either, so the refusal comes before the swap starts and not
    // as a swap taken back.
    EXPECT_FALSE(Cell(0, 0)->IsSwap);
    Cell(2, 0)->Swap(EDirection::DOWN);
    EXPECT_TRUE(Cell(2, 0)->IsSwap);

    // A touch chapter, or no tutorial shown, leaves every swap to the board.
    tutorial->condition = ETutorialCondition::TOUCH;
    EXPECT_TRUE(stage->IsSwapAbleInTuto({0, 0}, EDirection::RIGHT));
    tutorial->EndTutorial();
    // The condition is put back to SWAP after the end, so the swap can be free only because no
    // tutorial is shown.
    tutorial->condition = ETutorialCondition::SWAP;
    EXPECT_TRUE(stage->IsSwapAbleInTuto({0, 0}, EDirection::RIGHT));
}

TEST_F(TutorialControllerTest, ChaptersShowTheirTextHandAndLitCells) {
    TutorialChapter down = Chapter(ETutorialCondition::TOUCH, "3Match");
    down.isTextboxDown = true;
    // One lit cell, so that (0, 2) can serve as a piece that stays under the dark layer.
    down.highlightPosition = {{2, 0}};
    Start({down, Chapter(ETutorialCondition::SWAP, "null", true, {2, 0}, EDirection::DOWN)});
    EXPECT_TRUE(stage->IsTutorialActive());
    ASSERT_TRUE(TextBoxShown());
    EXPECT_EQ(tutorial->explanationText.get()->term(), "3Match");
    EXPECT_EQ(tutorial->textboxRectTransform.get()->anchoredPosition().y, tutorial->TextBoxYDownPosition.y);
    EXPECT_FALSE(tutorial->handObject.get()->activeSelf());
    EXPECT_FALSE(boosters->activeSelf());
    GameBlock* lit = Cell(2, 0)->GetBlockOrNULL(EDepth::NORMAL);
    ASSERT_NE(lit, nullptr);
    // A lit piece is drawn above the dark layer by raising its sorting order to 1000 or more;
    // pieces that are not lit stay below that.
    EXPECT_GE(lit->blockRenderer.get()->sortingOrder, 1000);
    EXPECT_LT(Cell(0, 2)->GetBlockOrNULL(EDepth::NORMAL)->blockRenderer.get()->sortingOrder, 1000);

    tutorial->OnPointerDown();  // the touch ends the first chapter
    EXPECT_EQ(tutorial->cNumber, 1);
    EXPECT_FALSE(TextBoxShown()) << "\"null\" shows no text box";
    engine::Animator* hand = tutorial->handAnimator.get();
    EXPECT_TRUE(tutorial->handObject.get()->activeSelf());
    EXPECT_TRUE(hand->GetBool("Down"));
    // One direction flag at a time may be set, or the animator could pick the wrong gesture.
    EXPECT_FALSE(hand->GetBool("Up") || hand->GetBool("Left") || hand->GetBool("Right"));

    // The pause hides the hand and gives it back.
    stage->SetHandStatusExternal(false);
    EXPECT_FALSE(tutorial->handObject.get()->activeSelf());
    stage->SetHandStatusExternal(true);
    EXPECT_TRUE(tutorial->handObject.get()->activeSelf());

    // The loop takes the swap: the overlay closes, the pieces go back under the dark layer.
    stage->HideHand();
    // HideHand closes what is drawn but leaves the chapter running. The condition report that
    // follows is what ends the chapter and, as it is the last one, the tutorial.
    EXPECT_FALSE(tutorial->handObject.get()->activeSelf());
    EXPECT_FALSE(tutorial->darkBackground.get()->gameObject()->activeSelf());
    EXPECT_LT(lit->blockRenderer.get()->sortingOrder, 1000);
    EXPECT_TRUE(stage->IsTutorialActive()) << "the chapter ends when the board rests";
    stage->TutorialConditionClear(ETutorialCondition::SWAP);
    EXPECT_FALSE(stage->IsTutorialActive());
    // The hidden buttons come back with the end of the tutorial, not with the closing of the
    // overlay.
    EXPECT_TRUE(boosters->activeSelf());
}

TEST_F(TutorialControllerTest, TouchesAdvanceAtMostOncePerHalfSecond) {
    Start({Chapter(ETutorialCondition::TOUCH, "3Match"), Chapter(ETutorialCondition::TOUCH, "4Match"),
           Chapter(ETutorialCondition::TOUCH, "Combine")});
    // Three reports arrive in the same frame by two ways, the overlay and a piece. They share one
    // delay, so chapter 0 ends and chapter 1 is not skipped.
    tutorial->OnPointerDown();
    stage->TutorialConditionClear(ETutorialCondition::TOUCH);  // a drag on a piece at once after
    tutorial->OnPointerDown();
    EXPECT_EQ(tutorial->cNumber, 1);
    rt().RunFrames(40);  // 0.625 s
    stage->TutorialConditionClear(ETutorialCondition::TOUCH);
    EXPECT_EQ(tutorial->cNumber, 2);
    // A swap report does not end a touch chapter.
    rt().RunFrames(40);
    stage->TutorialConditionClear(ETutorialCondition::SWAP);
    EXPECT_EQ(tutorial->cNumber, 2);
}

TEST_F(TutorialControllerTest, TheFirstSwapReportIsTheStagesOwnRest) {
    // The chapters are set here instead of through Start, which leaves isFirstTurn as it was. The
    // first swap report is used up by that flag, and only the second one ends chapter 0.
    tutorial->chapters = {Chapter(ETutorialCondition::SWAP, "null", true, {2, 0}, EDirection::DOWN),
                          Chapter(ETutorialCondition::TOUCH, "3Match")};
    tutorial->TutorialStart();
    stage->TutorialConditionClear(ETutorialCondition::SWAP);
    EXPECT_EQ(tutorial->cNumber, 0);
    stage->TutorialConditionClear(ETutorialCondition::SWAP);
    EXPECT_EQ(tutorial->cNumber, 1);
}

TEST_F(TutorialControllerTest, EndingAtOnceRestoresTheBoard) {
    Start({Chapter(ETutorialCondition::SWAP, "3Match", true, {2, 0}, EDirection::DOWN)});
    // Ends the tutorial in the middle of a chapter, so hiding the overlay, showing the buttons,
    // lowering the lit pieces and freeing the swaps all have to happen without the chapter's
    // condition being met.
    stage->TutorialEnd();  // the back key
    EXPECT_FALSE(stage->IsTutorialActive());
    EXPECT_FALSE(tutorial->overlay.get()->activeSelf());
    EXPECT_TRUE(boosters->activeSelf());
    EXPECT_LT(Cell(2, 0)->GetBlockOrNULL(EDepth::NORMAL)->blockRenderer.get()->sortingOrder, 1000);
    EXPECT_TRUE(stage->IsSwapAbleInTuto({0, 0}, EDirection::RIGHT));
}

TEST_F(TutorialControllerTest, AStageWithoutStepsNeverShowsIt) {
    tutorial->Init();  // the fixture's data has no tutorial
    EXPECT_TRUE(tutorial->chapters.empty());
    // Both starts are tried, through the stage and on the controller, since either one could show
    // an empty overlay that nothing would close.
    stage->TutorialStart();
    tutorial->TutorialStart();
    EXPECT_FALSE(stage->IsTutorialActive());
    EXPECT_FALSE(stage->TutorialCheck());
    EXPECT_TRUE(stage->IsSwapAbleInTuto({0, 0}, EDirection::RIGHT));
}

TEST(TutorialChapter, ReadsCellCodesAndRefusesUnknownValues) {
    PracticeTutorialData d;
    d.condition = 1;
    d.swapDirection = 3;
    // A cell code is column * 100 + row: 503 is (5, 3), and 1207 is (12, 7), so a column may have
    // two digits.
    d.swapPosition = 503;
    d.highlightPosition = {304, 1207};
    d.explanation = "null";
    TutorialChapter c = TutorialChapter::From(d);
    EXPECT_EQ(c.condition, ETutorialCondition::SWAP);
    EXPECT_EQ(c.swapDirection, EDirection::DOWN);
    EXPECT_EQ(c.swapPosition, (Vector2Int{5, 3}));
    EXPECT_EQ(c.highlightPosition, (std::vector<Vector2Int>{{3, 4}, {12, 7}}));
    EXPECT_FALSE(c.HasText());
    // Values outside the enums become NONE instead of being cast, so a chapter does not hold a
    // condition or direction that the code has no case for.
    d.condition = 7;
    d.swapDirection = -2;
    c = TutorialChapter::From(d);
    EXPECT_EQ(c.condition, ETutorialCondition::NONE);
    EXPECT_EQ(c.swapDirection, EDirection::NONE);
}

// ---------------------------------------------------------------- the shipped tutorial stages

namespace {

// Reads the stage numbers from the shipped table. A table that does not load gives an empty list,
// which the caller has to refuse, or its loop would pass without playing a stage.
std::vector<int> TutorialStages() {
    const auto table = TutoDataList::Load(engine::Assets::ReadText("PracticeTutorialData").value_or(""),
                                          "PracticeTutorialData");
    std::vector<int> stages;
    if (table)
        for (const auto& t : table.value->tutoDatas) stages.push_back(t.stage);
    return stages;
}

// Plays real stages in a full runtime instead of on a small board. The preferences go to a
// temporary folder, so progress stored by one test does not reach another.
class TutorialStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        // 1/64 s is exact in binary, so adding up frames brings no rounding error: 40 frames are
        // 0.625 s.
        engine::Runtime::Get().SetFrameDelta(1.0f / 64.0f);
        engine::PlayerPrefs::Open(dir.path());
    }
    void TearDown() override {
        // The flag is a static and would outlive the test. The preferences are closed here because
        // the folder under them is removed after this call.
        EditorAutoModeControll::_isAutoMode = false;
        engine::Runtime::Reset();
        ProcessWide::Reset();
        engine::PlayerPrefs::Close();
    }
    // Answers an empty string while there is no LogicManager or no state yet, so it can be polled
    // from the first frame on.
    static std::string State() {
        const LogicManager* logic = LogicManager::GetInstance();
        return logic ? logic->GetStateName().value_or("") : "";
    }
    // Runs until the board waits for the player. The cap on frames turns a board that never rests
    // into a failed test instead of an endless one.
    static bool RunToRest() {
        return engine::Runtime::Get().RunUntil([] { return State() == "WAITUSERINPUT"; }, 6000);
    }
    TempDir dir;
};

}  // namespace

TEST_F(TutorialStageTest, FollowingTheHandClearsTheTutorialOfEveryTutorialStage) {
  const std::vector<int> stages = TutorialStages();
  ASSERT_FALSE(stages.empty());
  for (int number : stages) {
    SCOPED_TRACE("stage " + std::to_string(number));
    // A stage starts with a new runtime and cleared process-wide state, so the score, moves and
    // tutorial of the stage before cannot leak in.
    engine::Runtime::Reset();
    ProcessWide::Reset();
    StageSession::Begin(number, 5, false);
    StageManager* stage = StageManager::GetInstance();
    ASSERT_TRUE(RunToRest());
    stage->TutorialStart();  // as the mission guide closes
    TutorialController* tutorial = stage->tutorialController.get();
    ASSERT_TRUE(stage->IsTutorialActive());
    ASSERT_FALSE(tutorial->chapters.empty());
    const TileManager* board = TileManager::GetInstance();
    // The limit of 20 rounds stops a tutorial that no longer advances; the check for an inactive
    // tutorial after the loop then reports it.
    for (int guard = 0; stage->IsTutorialActive() && guard < 20; ++guard) {
        SCOPED_TRACE("chapter " + std::to_string(tutorial->cNumber));
        if (tutorial->Condition() == ETutorialCondition::TOUCH) {
            tutorial->OnPointerDown();
            // Longer than the half second in which a further touch is ignored, so the next touch
            // counts.
            engine::Runtime::Get().RunFrames(40);
            continue;
        }
        ASSERT_EQ(tutorial->Condition(), ETutorialCondition::SWAP);
        const Vector2Int at = tutorial->SwapPosition();
        const EDirection way = tutorial->SwapDirection();
        GameTile* cell = board->GetTileOrNull(at);
        ASSERT_NE(cell, nullptr);
        // Taken anew for each swap chapter, since earlier chapters have already spent moves and
        // scored.
        const int moves = stage->PreMoveCount, score = stage->PreScore;
        // The other directions are tried first, while the board rests. If one were taken, the
        // state would change or a move would be spent within the 30 frames that follow.
        for (EDirection other : kStraightDirections)
            if (other != way) cell->Swap(other);
        engine::Runtime::Get().RunFrames(30);
        EXPECT_EQ(State(), "WAITUSERINPUT") << "only the shown swap is taken";
        EXPECT_EQ(stage->PreMoveCount, moves);
        // Stored before the swap, because the wait below recognises the next chapter by a changed
        // number.
        const int chapter = tutorial->cNumber;
        cell->Swap(way);
        // The swap has to leave the waiting state first. Otherwise the wait for rest below could
        // see the old state, before the board has moved.
        ASSERT_TRUE(engine::Runtime::Get().RunUntil([] { return State() != "WAITUSERINPUT"; }, 120));
        EXPECT_EQ(stage->PreMoveCount, moves - 1);
        // The next chapter comes when the board rests again; a cascade that clears the stage
        // ends the tutorial instead.
        ASSERT_TRUE(engine::Runtime::Get().RunUntil([&] {
            // A new chapter number alone is not enough: the next round swaps at once and needs the
            // board to be waiting for input.
            return !stage->IsTutorialActive() || (tutorial->cNumber != chapter && State() == "WAITUSERINPUT");
        }, 8000));
        EXPECT_GT(stage->PreScore, score) << "the shown swap makes a match";
    }
    EXPECT_FALSE(stage->IsTutorialActive());
    EXPECT_TRUE(stage->IsSwapAbleInTuto({0, 0}, EDirection::RIGHT));
  }
}

TEST(TutorialStage, TheAutomaticPlayerIsNeverGuided) {
    engine::Runtime::Reset();
    TempDir dir;
    engine::PlayerPrefs::Open(dir.path());
    // The last argument turns the automatic player on; the stages played by following the hand
    // pass false.
    StageSession::Begin(1, 5, true);
    StageManager* stage = StageManager::GetInstance();
    stage->TutorialStart();
    // The stage does have a tutorial, so it is the automatic player, and not a lack of chapters,
    // that keeps it from showing.
    EXPECT_TRUE(stage->TutorialCheck());
    EXPECT_FALSE(stage->IsTutorialActive());
    // There is no fixture here, so the test clears the static flag, the runtime and the
    // preferences itself; a flag left on would take the guidance away from later tests.
    EditorAutoModeControll::_isAutoMode = false;
    engine::Runtime::Reset();
    ProcessWide::Reset();
    engine::PlayerPrefs::Close();
}

// ---------------------------------------------------------------- entered from the world map

namespace {

// Uses the city fixture as it is, for its way from the start of the game to the map.
class TutorialFromTheMapTest : public CityTest {};

}  // namespace

TEST_F(TutorialFromTheMapTest, StageOnesGuideThenItsPageThenItsTutorial) {
    ASSERT_TRUE(BootToMap());
    // The flag is a static and is set before the scene loads, so the scene finds it already
    // cleared.
    LoadingImageManager::_isGameStart = false;
    engine::SceneManager::LoadScene("MainScene");
    rt().RunFrames(3);
    ASSERT_TRUE(UiInspect::Press("PlayButton"));
    // Popups open some frames after the press, so the test waits for them by name with a limit
    // instead of counting frames.
    ASSERT_TRUE(rt().RunUntil([] { return UiInspect::IsShown("Popup_MissionGuid"); }, 600));
    StageManager* stage = StageManager::GetInstance();
    EXPECT_FALSE(stage->IsTutorialActive()) << "not under the guide";
    rt().RunFrames(60);
    ASSERT_TRUE(UiInspect::Press("Popup_MissionGuid/Screen"));
    ASSERT_TRUE(rt().RunUntil([] { return UiInspect::IsShown("Popup_MiniTutorial"); }, 120));
    // Closing the guide starts the tutorial at once, even though the page opens over it.
    EXPECT_TRUE(stage->IsTutorialActive());
    EXPECT_TRUE(UiInspect::IsShown("TutorialCanvas/TextBox"));
    // The page goes first; under it the tutorial waits for its touch.
    ASSERT_TRUE(UiInspect::Press("Popup_MiniTutorial/Panel/CloseButton"));
    rt().RunFrames(40);
    // The press that closed the page did not count as the tutorial's touch: the first chapter is
    // still waiting after 40 frames.
    EXPECT_EQ(stage->tutorialController.get()->Condition(), ETutorialCondition::TOUCH);
    stage->tutorialController.get()->OnPointerDown();
    // One touch leads straight to the swap chapter, so stage 1 begins with a single text.
    EXPECT_EQ(stage->tutorialController.get()->Condition(), ETutorialCondition::SWAP);
    EXPECT_FALSE(UiInspect::IsShown("TutorialCanvas/TextBox")) << "the swap chapter has no text";
}
