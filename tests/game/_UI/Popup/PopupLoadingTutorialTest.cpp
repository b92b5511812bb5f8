/*
 * Tests the cover that hides a scene change. CallLoadingTutorialPop picks the picture and starts
 * the load; the cover stays up until the scene switches, and the popup manager of the new scene
 * then makes a second cover with the same look and uncovers the scene. The picture number and the
 * request for the second cover travel in static fields of LoadingImageManager, because the objects
 * of the old scene do not survive the change. Meanwhile the board must stay locked and the bottom
 * banner hidden, and a second change must be refused.
 */
#include "_UI/Popup/PopupLoadingTutorial.h"

#include <gtest/gtest.h>

#include "_GamePlay/GameScene.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/ServicesBoot.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/AdMediation.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

using engine::ui::UiInspect;

namespace {

// Starts each test in a small registered scene that has a popup manager, since that manager is
// what begins a change and what finishes it on the other side.
class PopupLoadingTutorialTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The state that carries a change across scenes is process-wide, so it is cleared before
        // the first scene and again after the test.
        game::ProcessWide::Reset();
        // The world map stand-in: a popup layer and nothing else.
        engine::SceneManager::Register("MapForTest", [](engine::Scene&) {
            game::PopupManager::MakeInScene()->gameObject()->AddComponent<game::PopupList>();
        });
        ASSERT_TRUE(rt().LoadSceneImmediate("MapForTest"));
        rt().Step();
    }
    void TearDown() override {
        game::ProcessWide::Reset();
        UiTest::TearDown();
    }
    bool InScene(const char* name) { return rt().ActiveScene() && rt().ActiveScene()->name() == name; }
    // Null once the cover is gone, which lets the tests use it as a loop condition.
    game::PopupLoadingTutorial* Cover() {
        engine::GameObject* g = UiInspect::Find(game::PopupLoadingTutorial::kTemplate);
        return g ? g->GetComponent<game::PopupLoadingTutorial>() : nullptr;
    }
};

}  // namespace

TEST_F(PopupLoadingTutorialTest, AStageIsEnteredBehindAPictureAndItsBoardWaitsForTheUncover) {
    game::ServicesBoot::Run();
    game::GameScene::Register();
    game::PopupManager::InputStageNumber(1);
    game::PopupManager::GetInstance()->CallLoadingTutorialPop("GameScene", 0);
    // Read right after the call, because the picture is chosen there. An argument of 0 gives a
    // number from 0 to 9.
    const int picture = game::LoadingImageManager::LoadingImageNumber;
    EXPECT_GE(picture, 0);
    EXPECT_LT(picture, 10);
    // A second change while the first runs is refused: the cover stays the only one.
    game::PopupManager::GetInstance()->CallLoadingTutorialPop("MapForTest", 100);
    // Had the second call been accepted, it would have chosen its own picture; the unchanged
    // number shows that it was dropped before touching any state.
    EXPECT_EQ(game::LoadingImageManager::LoadingImageNumber, picture);
    ASSERT_TRUE(rt().RunUntil([&] { return InScene("GameScene"); }, 200));
    EXPECT_EQ(UiInspect::FindAll(game::PopupLoadingTutorial::kTemplate).size(), 1u);

    // The new scene's popup manager uncovers it with the same picture.
    rt().Step();
    ASSERT_NE(Cover(), nullptr);
    // The request flag is used up when the new scene's manager makes its cover; left set, it would
    // ask for another cover.
    EXPECT_FALSE(game::LoadingImageManager::CallLoadingPopup);
    EXPECT_TRUE(UiInspect::IsShown("Popup_LoadingTutorial/TutorialImage"));
    auto* logic = game::LogicManager::GetInstance();
    ASSERT_NE(logic, nullptr);
    int coveredFrames = 0;
    while (Cover() && coveredFrames < 200) {
        EXPECT_GE(game::AnimationManager::AnimCount, 1);
        EXPECT_NE(logic->GetStateName().value_or(""), "WAITUSERINPUT");
        // Set to true before every frame and expected false after it while the cover stands, so
        // the cover has to renew the lock each frame. In the frame that removes the cover the
        // inner check is skipped, and the true written here remains, which the check after the
        // loop reads.
        game::BlockManager::GetInstance()->IsSwapAble = true;  // anyone trying to let the player in
        rt().Step();
        if (Cover()) {
            EXPECT_FALSE(game::BlockManager::GetInstance()->IsSwapAble);
        }
        ++coveredFrames;
    }
    // More than 10 frames shows that the loop really watched a covered board; fewer than 200 shows
    // that the cover went by itself and not that the limit ended the loop.
    EXPECT_GT(coveredFrames, 10);
    EXPECT_LT(coveredFrames, 200);
    EXPECT_TRUE(game::BlockManager::GetInstance()->IsSwapAble);
    EXPECT_TRUE(rt().RunUntil([&] { return logic->GetStateName().value_or("") == "WAITUSERINPUT"; }, 600));
}

TEST_F(PopupLoadingTutorialTest, GoingBackToTheMapIsBlackOnBothHalvesAndTheBackKeyDoesNothing) {
    engine::SceneManager::Register("OtherForTest", [](engine::Scene&) {
        game::PopupManager::MakeInScene()->gameObject()->AddComponent<game::PopupList>();
    });
    auto* pm = game::PopupManager::GetInstance();
    // No template of this name is registered here; the key should stop at the cover before the
    // name is used.
    pm->BackKeyPop = "NoSuchPopup";
    pm->CallLoadingTutorialPop("OtherForTest", game::LoadingImageManager::kBlack);
    rt().Step();
    EXPECT_FALSE(UiInspect::IsShown("Popup_LoadingTutorial/TutorialImage"));
    // At 64 frames a second 40 frames are 0.625 s, more than the half second during which a
    // manager ignores the key in a new scene.
    rt().RunFrames(40);
    engine::Input::InjectBackKey();  // swallowed by the cover on top
    ASSERT_TRUE(rt().RunUntil([&] { return InScene("OtherForTest"); }, 200));
    rt().Step();
    ASSERT_NE(Cover(), nullptr);
    EXPECT_FALSE(UiInspect::IsShown("Popup_LoadingTutorial/TutorialImage"));
    // Unlike the uncovering of a stage, this one holds no animation count, as there is no board
    // that has to wait.
    EXPECT_EQ(game::AnimationManager::AnimCount, 0);
    ASSERT_TRUE(rt().RunUntil([&] { return Cover() == nullptr; }, 200));
    // The cover was a child of the manager, so zero children means that it is gone and that the
    // key left no other popup behind.
    EXPECT_EQ(game::PopupManager::GetInstance()->gameObject()->childCount(), 0);
}

TEST_F(PopupLoadingTutorialTest, TheSceneLoaderTakesOneChangeAtATime) {
    engine::SceneManager::Register("OtherForTest", [](engine::Scene&) {});
    // An accepted load returns an object and a refused one returns null; the immediate form
    // reports the same refusal as false. A few frames later the switch is done and the loader
    // accepts a change again.
    EXPECT_TRUE(engine::SceneManager::LoadSceneAsync("OtherForTest") != nullptr);
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("MapForTest"), nullptr);
    EXPECT_FALSE(engine::SceneManager::LoadScene("MapForTest"));
    rt().RunFrames(3);
    EXPECT_TRUE(InScene("OtherForTest"));
    EXPECT_TRUE(engine::SceneManager::LoadScene("MapForTest"));  // free again once switched
}

TEST_F(PopupLoadingTutorialTest, TheBottomBannerComesWhenAStageIsUncoveredAndGoesWhenTheMapUncovers) {
    game::ServicesBoot::Run();
    game::GameScene::Register();
    rt().RunFrames(10);  // the banner has loaded
    game::PopupManager::InputStageNumber(1);
    game::PopupManager::GetInstance()->CallLoadingTutorialPop("GameScene", 0);
    ASSERT_TRUE(rt().RunUntil([&] { return InScene("GameScene"); }, 200));
    rt().Step();
    ASSERT_NE(Cover(), nullptr);
    // The limit is on the total frame count, not on the turns of this loop. If the cover never
    // left, the loop would end at frame 1000 and the banner check after it would fail.
    while (Cover() && rt().frameCount() < 1000) {
        EXPECT_FALSE(engine::AdMediation::VisibleBanner().has_value()) << "not while the stage is still covered";
        rt().Step();
    }
    EXPECT_TRUE(engine::AdMediation::VisibleBanner().has_value());

    game::PopupManager::GetInstance()->CallLoadingTutorialPop("MapForTest", game::LoadingImageManager::kBlack);
    ASSERT_TRUE(rt().RunUntil([&] { return InScene("MapForTest"); }, 200));
    rt().Step();
    ASSERT_NE(Cover(), nullptr) << "the map is uncovering";
    // Checked while the cover is still standing, so the banner must go when the uncovering begins
    // and not when it ends.
    EXPECT_FALSE(engine::AdMediation::VisibleBanner().has_value());
}
