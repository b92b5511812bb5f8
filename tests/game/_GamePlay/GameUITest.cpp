/*
 * Drives a GameUI component on a fresh game object and checks the state it keeps: shown flags,
 * texts, counters and popup requests. SetUp gives each test a new display; the test then calls its
 * setters and reads its members back. Popup calls go through popupManager, which is null until a
 * test assigns a recorder. The star test also needs a particle manager with a filled catalogue, so
 * it builds one before it lights anything.
 */
#include "_GamePlay/GameUI.h"

#include <gtest/gtest.h>

#include "_GamePlay/EffectTemplates.h"
#include "_GamePlay/RecordingStagePopups.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace game;

class GameUITest : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the next line already creates an object in the
        // engine.
        EngineTest::SetUp();
        ui = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
    }
    GameUI* ui = nullptr;
};

TEST_F(GameUITest, MissionCountOfZeroShowsTheTick) {
    const auto sprite = engine::Sprite::Make("ice");
    ui->SetMissionImage(1, sprite);
    ui->SetMissionCount(1, 4);
    EXPECT_TRUE(ui->missionSlots[1].containerShown);
    EXPECT_TRUE(ui->missionSlots[1].imageShown);
    EXPECT_EQ(ui->missionSlots[1].sprite, sprite);
    EXPECT_TRUE(ui->missionSlots[1].count.shown);
    EXPECT_EQ(ui->missionSlots[1].count.text, "4");
    EXPECT_FALSE(ui->missionSlots[1].checkShown);

    // Zero still writes the text "0" but hides it and shows the tick, so the text alone does not
    // tell whether a mission is done.
    ui->SetMissionCount(1, 0);
    EXPECT_FALSE(ui->missionSlots[1].count.shown);
    EXPECT_EQ(ui->missionSlots[1].count.text, "0");
    EXPECT_TRUE(ui->missionSlots[1].checkShown);
}

TEST_F(GameUITest, SlotsBeyondTheSceneChangeNothing) {
    const auto before = ui->missionSlots.size();
    // One below the range, the first index past the end and one far beyond. Taking the size at run
    // time keeps the middle case on the boundary if the number of slots changes.
    for (int i : {-1, static_cast<int>(before), 99}) {
        ui->SetMissionImage(i, engine::Sprite::Make("x"));
        ui->SetMissionCount(i, 3);
        ui->SetMissionCheck(i);
        ui->ShowParticle_Mission(i);
        EXPECT_EQ(ui->GetMissionTransform(i), nullptr);
    }
    ui->OnItemOutline(7);
    // starsLit has three entries, so 3 is the first index past its end.
    ui->StarOn(3);
    EXPECT_EQ(ui->missionSlots.size(), before);
    for (const auto& slot : ui->missionSlots) EXPECT_FALSE(slot.containerShown);
    EXPECT_EQ(ui->itemOutlines, (std::array<bool, 4>{}));
    EXPECT_EQ(ui->starsLit, (std::array<bool, 3>{}));
}

TEST_F(GameUITest, EmptyStockReadsPlus) {
    // Just an exact 0 turns into "+"; -1 stays a plain number, so the rule is equality with zero
    // and not "zero or less".
    ui->SetItemCount(0, 3, 0, -1);
    EXPECT_EQ(ui->itemCounts, (std::array<std::string, 4>{"+", "3", "+", "-1"}));
}

TEST_F(GameUITest, ClearResultShowsAtLeastOneStar) {
    auto* popups = engine::GameObject::Create("PopupManager")->AddComponent<RecordingStagePopups>();
    ui->popupManager = popups;
    // The star count has a lower bound: 0 is raised to 1, while 2 passes through unchanged.
    ui->ShowClearPopup(0);
    ui->ShowClearPopup(2);
    EXPECT_EQ(popups->calls, (std::vector<std::string>{"OnMissionClear(1)", "OnMissionClear(2)"}));
}

TEST_F(GameUITest, DoorsWithoutPopupManagerDoNothing) {
    ui->ShowVictoryPopup();
    ui->ShowFailPopup(0);
    ui->ShowFiveCountPopup();
    ui->CancelItem();
    EXPECT_EQ(ui->Popups(), nullptr);
    EXPECT_TRUE(ui->isReward_PlayItem);  // the display's own part still runs
}

TEST_F(GameUITest, EditorResetHidesTextsAndSlots) {
    ui->SetMoveCount(5);
    ui->SetMissionImage(0, nullptr);
    ui->SetMissionCount(0, 2);
    ui->SetActiceFalse();
    EXPECT_FALSE(ui->moveCountText.shown);
    EXPECT_FALSE(ui->scoreText.shown);
    EXPECT_FALSE(ui->missionSlots[0].containerShown);
    EXPECT_FALSE(ui->missionSlots[0].imageShown);
    EXPECT_FALSE(ui->missionSlots[0].count.shown);
    // The reset is not lasting: the next move count shows its text again.
    ui->SetMoveCount(4);
    EXPECT_TRUE(ui->moveCountText.shown);
}

// A reached star bursts on its star, an extra move on the move counter: at the anchors the
// display places, over the display; without an anchor only the value changes.
TEST_F(GameUITest, StarsBurstWhereTheDisplayShowsThem) {
    EffectTemplates::Register();
    EffectTemplates::FillCatalogue(*engine::GameObject::Create("Particles")->AddComponent<ParticleManager>());
    auto anchor = [](const char* name, engine::Vec3 at) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->SetPosition(at);
        return g;
    };
    ui->starAnchors[1] = anchor("Star1", {-0.5f, 4.8f, 0});
    ui->moveCountAnchor = anchor("Moves", {2.7f, 5.6f, 0});
    auto bursts = [this] {
        std::vector<engine::Vec3> at;
        rt().ForEachLiveObject([&at](engine::GameObject& g) {
            // The display returns no handle to a burst, so bursts are found by name. A substring
            // match also accepts names with something added before or after.
            if (g.name().find("Particle_ScoreStar") == std::string::npos) return;
            EXPECT_GE(g.GetComponent<engine::SpriteRenderer>()->sortingOrder, 3000) << "under the display";
            at.push_back(g.position());
        });
        return at;
    };
    ui->StarOn(1);
    ui->StarOn(0);  // no anchor
    ui->MoveStarOn();
    const auto at = bursts();
    // Three calls give two bursts, because star 0 has no anchor. The index checks below also rely
    // on live objects being visited in the order they were spawned.
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], (engine::Vec3{-0.5f, 4.8f, 0}));
    EXPECT_EQ(at[1], (engine::Vec3{2.7f, 5.6f, 0}));
    EXPECT_EQ(ui->starsLit, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(ui->moveStars, 1);
}

// A counted piece shows the slot's burst for a while; a piece counted meanwhile does not
// start it again.
TEST_F(GameUITest, MissionSlotBurstShowsForAWhile) {
    ui->ShowParticle_Mission(2);
    EXPECT_TRUE(ui->missionSlots[2].particleShown);
    rt().RunFrames(16);  // 0.25 s
    ui->ShowParticle_Mission(2);
    // An age of 0.25 shows that the second call left the running burst alone; a restart would have
    // set it back to 0. After 16 more frames the burst is 0.5 s old and must be gone.
    EXPECT_NEAR(ui->missionSlots[2].particleAge, 0.25f, 1e-4f);
    rt().RunFrames(16);
    EXPECT_FALSE(ui->missionSlots[2].particleShown);
    EXPECT_FALSE(ui->missionSlots[1].particleShown);
    ui->ShowParticle_Mission(2);
    EXPECT_TRUE(ui->missionSlots[2].particleShown) << "the next piece shows it again";
}
