/*
 * Exercises the mission guide popup on top of a stage: what it shows, when a tap may close it and
 * what its close sets off. Each test opens it through the door's click handler, lets small amounts
 * of time pass, and then looks at the popup, the stage and the block board. While the guide is
 * open the stage is stopped and swaps are refused. The extra moves and the practice tutorial both
 * wait until it has closed.
 */
#include "_UI/Popup/PopupMissionGuid.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "_GamePlay/MissionKind.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Tutorial/TutorialController.h"
#include "_Module/ADManager.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "engine/AdMediation.h"
#include "engine/Templates.h"
#include "game/_UI/Popup/InStageFixture.h"

using engine::ui::UiInspect;

class PopupMissionGuidTest : public InStageTest {
protected:
    void SetUp() override {
        InStageTest::SetUp();
        engine::GameObject::Create("Anim")->AddComponent<game::AnimationManager>();
        stage->preMissions = {std::make_shared<game::MissionKind>(game::EID::NORMAL, game::EColor::RED, 15),
                              std::make_shared<game::MissionKind>(game::EID::NORMAL, game::EColor::BLUE, 8),
                              std::make_shared<game::MissionKind>(game::EID::NORMAL, game::EColor::GREEN, 20)};
    }
    // AnimCount and the automatic mode are static, so without this they would carry over into the
    // next test, where AnimCount is compared with exact numbers.
    void TearDown() override {
        game::EditorAutoModeControll::Reset();
        game::AnimationManager::AnimCount = 0;
        InStageTest::TearDown();
    }
    // Gives null both when no popup is open and when the one on top has no PopupMissionGuid
    // component.
    game::PopupMissionGuid* Open() {
        door->OnClickMissionGuid();
        rt().Step();
        return manager->TopPopup() ? manager->TopPopup()->gameObject()->GetComponent<game::PopupMissionGuid>()
                                   : nullptr;
    }
};

TEST_F(PopupMissionGuidTest, ShowsEachMissionAndHidesSparePictures) {
    game::PopupMissionGuid* p = Open();
    ASSERT_NE(p, nullptr);
    // SetUp supplies three missions for four pictures, so indexes 0 to 2 are in use and index 3 is
    // the spare.
    ASSERT_EQ(p->_mImages.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->_mImages[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
    EXPECT_FALSE(p->_mImages[3]->gameObject()->activeSelf());
    EXPECT_EQ(p->_mTexts[0]->text(), "X 15");
    EXPECT_EQ(p->_mTexts[2]->text(), "X 20");
}

TEST_F(PopupMissionGuidTest, TapsInTheFirstHalfSecondAreIgnoredAndTheBoardWaits) {
    game::PopupMissionGuid* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(stage->isBonusStageStop);
    EXPECT_FALSE(blocks->SwapsAllowed());
    EXPECT_EQ(game::AnimationManager::AnimCount, 1) << "the first state waits for the opening";
    // The first tap comes about 0.3 seconds after the opening and is ignored; the second comes at
    // about 0.6 and counts. Press succeeds both times, so only IsClosing tells them apart.
    Seconds(0.3f);
    ASSERT_TRUE(Press("Popup_MissionGuid/Screen"));
    EXPECT_FALSE(p->IsClosing());
    EXPECT_EQ(game::AnimationManager::AnimCount, 0) << "the opening has ended";
    Seconds(0.3f);
    ASSERT_TRUE(Press("Popup_MissionGuid/Screen"));
    EXPECT_TRUE(p->IsClosing());
    Seconds(0.5f);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_FALSE(stage->isBonusStageStop);
    EXPECT_TRUE(blocks->SwapsAllowed());
    EXPECT_EQ(game::AnimationManager::AnimCount, 0);
}

TEST_F(PopupMissionGuidTest, TheAutomaticRunClosesItAtOnceAndTheRewardAddsMovesAtTheClose) {
    // Has to be set before Open, because the popup is expected to be closing already after the
    // single frame that Open steps.
    game::EditorAutoModeControll::_isAutoMode = true;
    game::PopupMissionGuid* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsClosing());
    Seconds(0.5f);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_EQ(game::AnimationManager::AnimCount, 0);

    game::EditorAutoModeControll::_isAutoMode = false;
    p = Open();
    // The reward is set by hand, without an advertisement. The 10 moves are still 10 right after
    // the tap and become 10 + 3 = 13 once the close has run.
    p->isRewarded = true;
    Seconds(0.6f);
    stage->PreMoveCount = 10;
    ASSERT_TRUE(Press("Popup_MissionGuid/Screen"));
    EXPECT_EQ(stage->PreMoveCount, 10) << "not at the reward, at the close";
    Seconds(3);
    EXPECT_EQ(stage->PreMoveCount, 13);
}

TEST_F(PopupMissionGuidTest, ClosingItStartsTheStagesPracticeTutorial) {
    // Without a data source every stage counts as having one; its steps are set here.
    game::TutorialController* tutorial = game::TutorialController::MakeInScene();
    game::TutorialChapter touch;
    touch.condition = game::ETutorialCondition::TOUCH;
    // This is a key, not the shown text: the last check finds the full sentence in the text box.
    touch.explanation = "3Match";
    tutorial->chapters = {touch};
    stage->tutorialController = tutorial;
    game::PopupMissionGuid* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(stage->IsTutorialActive());
    Seconds(0.6f);
    ASSERT_TRUE(Press("Popup_MissionGuid/Screen"));
    Seconds(0.5f);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_TRUE(stage->IsTutorialActive());
    EXPECT_EQ(UiInspect::TextOf("TutorialCanvas/TextBox/Explanation"), "Line up three blocks of the same colour to pop them.");
}

// The guide's advertisement button: pressing it never closes the guide; a watched advertisement
// hides the button and earns the start moves, granted only when the guide closes; one that is
// not delivered tells so and earns nothing.
TEST_F(PopupMissionGuidTest, ItsAdvertisementButtonEarnsTheStartMovesAtTheClose) {
    game::NotRewardedAdsPopup::Register();  // the stage scene has it with the lobby's popups
    for (const bool delivered : {true, false}) {
        SCOPED_TRACE(delivered ? "delivered" : "not delivered");
        engine::AdMediation::Reset();
        // Set ahead of the ADManager, so that its very first load already gets this answer.
        if (!delivered)
            engine::AdMediation::SetLoadAnswer(engine::AdFormat::Rewarded, engine::AdMediation::LoadAnswer::StaysUnloaded);
        auto* ads = engine::GameObject::Create("Ads")->AddComponent<game::ADManager>();
        rt().RunFrames(4);
        game::PopupMissionGuid* p = Open();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(UiInspect::IsShown("Popup_MissionGuid/AdsButton"));
        stage->PreMoveCount = 10;
        // Waits out the period in which taps are ignored; before that, a guide that stays open
        // would prove nothing about the button.
        Seconds(0.6f);
        ASSERT_TRUE(Press("Popup_MissionGuid/AdsButton"));
        Seconds(0.3f);
        EXPECT_FALSE(p->IsClosing()) << "the press is the button's, not the screen's";
        EXPECT_EQ(stage->PreMoveCount, 10) << "not at the reward";
        EXPECT_EQ(UiInspect::IsShown("Popup_MissionGuid/AdsButton"), !delivered) << "paid once, then hidden";
        auto* failure = dynamic_cast<game::NotRewardedAdsPopup*>(manager->TopPopup());
        EXPECT_EQ(failure != nullptr, !delivered);
        // The failure popup lies on top of the guide, so it is closed and given time to leave
        // before the screen is pressed and the open popups are counted.
        if (failure) {
            failure->OffPopupSetting();
            Seconds(0.5f);
        }
        ASSERT_TRUE(Press("Popup_MissionGuid/Screen"));
        Seconds(3);
        EXPECT_EQ(stage->PreMoveCount, delivered ? 13 : 10);
        EXPECT_EQ(OpenCount(), 0);
        engine::GameObject::Destroy(ads->gameObject());
        rt().Step();
    }
    // The last round leaves the undelivered answer set, so it is cleared here, together with the
    // template that this test registered.
    engine::AdMediation::Reset();
    engine::Templates::Unregister(game::NotRewardedAdsPopup::kTemplate);
}
