/*
 * Covers the popup shown after a failed stage: the missions still open, the ways out, and the
 * limited offer that can step in between a press and the scene load. Each test reports the failure
 * through the stage-end object, presses buttons by path and counts the scene loads. The offer
 * depends on a stored counter and on whether the package is owned, so tests set these before
 * failing. The last test runs a failure and a clear in automatic play.
 */
#include "_UI/Popup/MissionFailPopup.h"

#include <gtest/gtest.h>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/Templates.h"
#include "game/_UI/Popup/StageEndFixture.h"

using engine::ui::UiInspect;
using game::MissionFailPopup;

class MissionFailPopupTest : public StageEndTest {
protected:
    MissionFailPopup* Fail() {
        stageEnd->OnMissionFail();
        rt().Step();
        return Open<MissionFailPopup>();
    }
    // Slot(0, "Count") gives Popup_MissionFail/Panel/Mission0/Count; without a part the path is
    // that of the whole slot.
    std::string Slot(int i, const std::string& part = "") const {
        return "Popup_MissionFail/Panel/Mission" + std::to_string(i) + (part.empty() ? "" : "/" + part);
    }
    void RegisterOffer() {
        // A bare frame is enough here: the fail popup waits for the object to go away, so
        // destroying it plays the part of closing the offer.
        engine::Templates::Register("Popup_LimitedShop", [](engine::GameObject& g) {
            game::PopupFrame::Build(g, {600, 400}, "");
        });
    }
};

TEST_F(MissionFailPopupTest, MissionsLeftWithCountsTicksAndHiddenSlots) {
    // A count of 7 is shown as a number and a count of 0 as a tick. With two missions given, slots
    // 2 and 3 have nothing to show and must be hidden.
    stage->preMissions = {std::make_shared<game::MissionKind>(game::EID::NORMAL, game::EColor::RED, 7),
                          std::make_shared<game::MissionKind>(game::EID::NORMAL, game::EColor::BLUE, 0)};
    ASSERT_NE(Fail(), nullptr);
    EXPECT_EQ(UiInspect::TextOf(Slot(0, "Count")), "X 7");
    EXPECT_FALSE(UiInspect::IsShown(Slot(0, "Tick")));
    EXPECT_FALSE(UiInspect::IsShown(Slot(1, "Count")));
    EXPECT_TRUE(UiInspect::IsShown(Slot(1, "Tick")));
    EXPECT_FALSE(UiInspect::IsShown(Slot(2)));
    EXPECT_FALSE(UiInspect::IsShown(Slot(3)));
}

TEST_F(MissionFailPopupTest, LeaveButtonsLoadOnce) {
    const std::pair<const char*, const char*> rows[] = {{"Map", "MainScene,100"},
                                                        {"Replay", "GameScene,0"}};
    // Owning the package keeps the offer from appearing, so the press leads straight to the load
    // that is being counted.
    player->SetIsBuyLimitedPackage(true);
    for (const auto& [button, load] : rows) {
        SCOPED_TRACE(button);
        ASSERT_NE(Fail(), nullptr);
        ASSERT_TRUE(Press(std::string("Popup_MissionFail/Panel/") + button));
        Press("Popup_MissionFail/Panel/Map");
        Press("Popup_MissionFail/Panel/Replay");
        EXPECT_EQ(Loads(), 1);
        EXPECT_EQ(Leaving(load), 1);
        manager->CloseAllPopups();
        rt().Step();
    }
}

TEST_F(MissionFailPopupTest, TheLimitedOfferComesEveryThirdPressAndTheWayOutFollowsIt) {
    RegisterOffer();
    // One press takes the counter from 1 to 0, which opens the offer and sets it back to 3. The
    // load has to wait until the offer is gone.
    player->SetIsSeeLimitedPackage_MissionFail(1);
    ASSERT_NE(Fail(), nullptr);
    ASSERT_TRUE(Press("Popup_MissionFail/Panel/Map"));
    engine::GameObject* offer = UiInspect::Find("Popup_LimitedShop");
    ASSERT_NE(offer, nullptr) << "the counter reached 0";
    EXPECT_EQ(player->IsSeeLimitedPackage_MissionFail(), 3);
    EXPECT_EQ(Loads(), 0);
    engine::GameObject::Destroy(offer);
    rt().RunFrames(2);
    EXPECT_EQ(Leaving("MainScene,100"), 1) << "the way out when the offer closes";

    // The next two plays leave at once; an owned package never shows the offer.
    for (int play = 0; play < 2; ++play) {
        manager->CloseAllPopups();
        rt().Step();
        ASSERT_NE(Fail(), nullptr);
        Press("Popup_MissionFail/Panel/Replay");
        EXPECT_EQ(Loads(), 1);
        EXPECT_EQ(UiInspect::Find("Popup_LimitedShop"), nullptr);
    }
    EXPECT_EQ(player->IsSeeLimitedPackage_MissionFail(), 1);
    // With the counter at 1, the next press would bring the offer if the package were not owned,
    // so this is the play where ownership makes the difference.
    player->SetIsBuyLimitedPackage(true);
    manager->CloseAllPopups();
    rt().Step();

    Fail();
    Press("Popup_MissionFail/Panel/Replay");
    EXPECT_EQ(Loads(), 1);
    engine::Templates::Unregister("Popup_LimitedShop");
}

TEST_F(MissionFailPopupTest, InAutomaticPlayBothResultsCloseOnTheirFirstFrameWithoutLeaving) {
    game::EditorAutoModeControll::_isAutoMode = true;
    stageEnd->OnMissionFail();
    Seconds(0.5f);
    EXPECT_EQ(Open<MissionFailPopup>(), nullptr);
    stageEnd->OnMissionClear(2);
    Seconds(0.5f);
    // The static flag is cleared before the checks so that it doesn't leak into other tests. Both
    // popups have had their half second to close by then.
    game::EditorAutoModeControll::_isAutoMode = false;
    EXPECT_EQ(manager->Popups().size(), 0u);
    EXPECT_EQ(stageEnd->failResults, 1);
    EXPECT_EQ(stageEnd->clearResults, 1);
    EXPECT_EQ(player->GetLevelStartCount(5), 2) << "the result still pays";
    EXPECT_EQ(Loads(), 0);
    EXPECT_TRUE(blocks->SwapsAllowed());
}
