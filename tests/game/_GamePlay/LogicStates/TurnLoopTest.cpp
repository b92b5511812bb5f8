// The turn loop on a real stage scene (stage 1 of the shipped data).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "_GamePlay/LogicStates/CombineBombLogic.h"
#include "_GamePlay/LogicStates/DropLogic.h"
#include "_GamePlay/LogicStates/ItemCreateLogic.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/LogicStates/WaitUserInputLogic.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempDir.h"

using namespace game;

namespace {

// Begins a session on stage 1 for each test, with a fixed frame of 1/64 s so that frame counts can
// be asserted. The stage is not at rest after SetUp: a test calls RunToRest, or steps the runtime
// itself, before it relies on the waiting state.
class TurnLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Runtime::Get().SetFrameDelta(1.0f / 64.0f);
        engine::PlayerPrefs::Open(dir.path());
        StageSession::Begin(1, 11, false);
    }
    void TearDown() override {
        // The flag is static and would carry over into the next test; TearDown lowers it even when
        // an assertion ends a test early.
        EditorAutoModeControll::_isAutoMode = false;
        engine::Runtime::Reset();
        ProcessWide::Reset();
        engine::PlayerPrefs::Close();
    }
    LogicManager* Logic() const { return LogicManager::GetInstance(); }
    // Gives a text in all cases, so the loop can be polled before the manager exists or while the
    // current state has no name.
    std::string State() const {
        return Logic() ? Logic()->GetStateName().value_or("(none)") : "(no loop)";
    }
    // Steps until the loop rests; false when it never does.
    bool RunToRest(long maxFrames = 4000) {
        return engine::Runtime::Get().RunUntil([&] { return State() == "WAITUSERINPUT"; }, maxFrames);
    }
    TempDir dir;
};

}  // namespace

TEST_F(TurnLoopTest, SetUpCascadeRunsNoObstaclePhaseAndEachMoveRunsOne) {
    std::vector<std::string> states;
    int phases = 0;
    bool lastActive = ObstacleLogic::ObstacleActive;
    // Counts a phase as a rise of ObstacleActive from false to true between two samples, so it is
    // called after each step; a flag that stays up counts nothing.
    auto watch = [&] {
        if (states.empty() || states.back() != State()) states.push_back(State());
        if (!lastActive && ObstacleLogic::ObstacleActive) ++phases;
        lastActive = ObstacleLogic::ObstacleActive;
    };
    for (int i = 0; i < 4000 && State() != "WAITUSERINPUT"; ++i) {
        engine::Runtime::Get().Step();
        watch();
        EXPECT_TRUE(ObstacleLogic::ObstacleActive);  // never cleared before the first move
    }
    ASSERT_EQ(State(), "WAITUSERINPUT");
    EXPECT_EQ(phases, 0);

    // Two moves by the automatic player: one obstacle phase each.
    EditorAutoModeControll::_isAutoMode = true;
    StageManager* stage = StageManager::GetInstance();
    const int movesBefore = stage->PreMoveCount;
    // The loop already rests, so a new waiting state is entered with the automatic player switched
    // on.
    Logic()->ChangeLogicState(std::make_shared<LogicStates::WaitUserInputLogic>());
    // PreMoveCount counts down, so the loop ends once two moves are used up; the frame limit ends
    // it if no move comes.
    for (int i = 0; i < 20000 && stage->PreMoveCount > movesBefore - 2; ++i) {
        engine::Runtime::Get().Step();
        watch();
    }
    EditorAutoModeControll::_isAutoMode = false;
    ASSERT_TRUE(RunToRest());
    if (!stage->IsStageClear()) {
        EXPECT_EQ(phases, movesBefore - stage->PreMoveCount);
    }
}

TEST_F(TurnLoopTest, FirstHintComesOnThe194thUnblockedUpdate) {
    ASSERT_TRUE(RunToRest());
    auto* wait = dynamic_cast<LogicStates::WaitUserInputLogic*>(Logic()->GetCurrentState());
    ASSERT_NE(wait, nullptr);
    ASSERT_NE(wait->hintInfo, nullptr);
    // The state was entered during the last step: its first update comes with the next one.
    int updates = 0;
    while (!wait->isHintShow && updates < 400) {
        engine::Runtime::Get().Step();
        // Checked before the loop condition reads wait again, because a state that has been
        // replaced may already be gone.
        ASSERT_EQ(Logic()->GetCurrentState(), wait) << "the loop left its rest";
        ASSERT_EQ(AnimationManager::AnimCount + AnimationManager::RainbowCount, 0);
        ++updates;
    }
    EXPECT_EQ(updates, 194);
}

TEST_F(TurnLoopTest, WithTheSkipOnEveryBusyStateHandsStraightToWaiting) {
    ASSERT_TRUE(RunToRest());
    StageManager::GetInstance()->IsSkipOn = true;
    const std::vector<std::pair<const char*, std::shared_ptr<LogicState>>> cases = {
        {"POP", std::make_shared<LogicStates::PopLogic>()},
        {"ITEM_CREATE", std::make_shared<LogicStates::ItemCreateLogic>()},
        {"DROP", std::make_shared<LogicStates::DropLogic>()},
        {"OBSTACLE", std::make_shared<LogicStates::ObstacleLogic>()},
        {"COMBINE", std::make_shared<LogicStates::CombineBombLogic>()},
    };
    for (const auto& [name, state] : cases) {
        SCOPED_TRACE(name);
        // The change takes effect inside the call, with no step in between. The shared pointer in
        // cases keeps the departed state alive, so its missing name can still be read.
        Logic()->ChangeLogicState(state);
        EXPECT_EQ(State(), "WAITUSERINPUT");
        EXPECT_FALSE(state->GetStateName().has_value());  // it left before naming itself
    }
}

TEST_F(TurnLoopTest, RefillTimerCarriesAcrossDropSteps) {
    ASSERT_TRUE(RunToRest());
    engine::Runtime::Get().SetFrameDelta(1.0f / 60.0f);
    // createTime is static, so it survives although each step makes a new DropLogic; a value of 0
    // after Update marks a refill.
    LogicStates::DropLogic::createTime = 0;
    std::vector<int> refills;
    for (int step = 1; step <= 20; ++step) {
        engine::Runtime::Get().Step();  // the frame time of the step
        auto drop = std::make_shared<LogicStates::DropLogic>();
        Logic()->ChangeLogicState(drop);
        drop->Update();
        if (LogicStates::DropLogic::createTime == 0) refills.push_back(step);
    }
    // 0.1 s between refills at 1/60 s: every sixth or seventh step.
    ASSERT_GE(refills.size(), 2u);
    for (size_t i = 1; i < refills.size(); ++i) {
        const int gap = refills[i] - refills[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << gap;
    }
}

// Stands outside the fixture because the flag has to be false before the session begins, and the
// fixture's SetUp would already have begun one. The start has to raise the flag again by the end
// of the first step, as the check after each step demands.
TEST(TurnLoopStart, ObstacleTurnLeftOverFromAnEarlierStageDoesNotRunAtTheNextStart) {
    TempDir dir;
    engine::Runtime::Reset();
    engine::PlayerPrefs::Open(dir.path());
    ObstacleLogic::ObstacleActive = false;  // a stage left right after an accepted move
    StageSession::Begin(1, 11, false);
    LogicManager* logic = nullptr;
    for (int i = 0; i < 4000; ++i) {
        engine::Runtime::Get().Step();
        logic = LogicManager::GetInstance();
        EXPECT_TRUE(ObstacleLogic::ObstacleActive);
        if (logic && logic->IsState("WAITUSERINPUT")) break;
    }
    ASSERT_TRUE(logic && logic->IsState("WAITUSERINPUT"));
    engine::Runtime::Reset();
    engine::PlayerPrefs::Close();
}

TEST_F(TurnLoopTest, WithNoMoveLeftNoHintIsShownBesideTheFailOffer) {
    ASSERT_TRUE(RunToRest());
    StageManager* stage = StageManager::GetInstance();
    stage->PreMoveCount = 0;
    // The count is set to 0 before the new waiting state goes in, and isFailWait is already up on
    // entry, without a step.
    Logic()->ChangeLogicState(std::make_shared<LogicStates::WaitUserInputLogic>());
    auto* wait = dynamic_cast<LogicStates::WaitUserInputLogic*>(Logic()->GetCurrentState());
    ASSERT_NE(wait, nullptr);
    ASSERT_TRUE(wait->isFailWait);
    // Well past the hint delay: the fail offer opens, and no outline is built.
    for (int i = 0; i < 600; ++i) engine::Runtime::Get().Step();
    // 600 frames are about 9.4 s, some three times the 194 updates after which a hint is otherwise
    // due.
    EXPECT_FALSE(wait->isFailWait);
    EXPECT_FALSE(wait->isHintShow);
    EXPECT_TRUE(wait->_hintParticles.empty());
}
