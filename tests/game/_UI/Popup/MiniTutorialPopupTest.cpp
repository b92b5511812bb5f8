// Tutorial pages: the stage -> page -> trigger and term table, pages outside the list, the
// swap lock while a page is open, and the automatic run closing a page on its first frame.

#include <gtest/gtest.h>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_UI/Popup/MiniTutorialPopup.h"
#include "_UI/Popup/TutoAnimController.h"
#include "engine/ui/Text.h"
#include "game/_UI/Popup/InStageFixture.h"

namespace {

class MiniTutorialPopupTest : public InStageTest {
protected:
    void SetUp() override {
        InStageTest::SetUp();
        game::MiniTutorialPopup::Register();
        // Every page number from 0 to kPages - 1 maps to the same template, so pages differ by the
        // trigger and term they are given, not by their prefab.
        game::PopupList::GetInstance()->TutorialsPopupList.assign(game::MiniTutorialPopup::kPages,
                                                                  game::MiniTutorialPopup::kTemplate);
    }
    void TearDown() override {
        // The flag is static and outlives the fixture. Clearing it here keeps a later test from
        // having its pages closed at once, even if an assertion ended this one early.
        game::EditorAutoModeControll::_isAutoMode = false;
        InStageTest::TearDown();
    }
    static game::TutoAnimController* Anim(engine::GameObject* page) {
        return page->GetComponent<game::MiniTutorialPopup>()->_tutorialAnimator->GetComponent<game::TutoAnimController>();
    }
};

TEST_F(MiniTutorialPopupTest, AStageOpensItsPageWithItsTriggerAndTerm) {
    struct Case {
        int stage;
        const char* trigger;  // "" : no page
        const char* term;     // "" : the template's text kept
    };
    // Stages 12 and 3600 have no page, so nothing may open for them. Stage 641 does open one but
    // sets no term, which is why an empty trigger and an empty term are checked differently.
    const Case cases[] = {{1, "Tutorial0", "3Match"},  {11, "Tutorial7", "Oak"}, {12, "", ""},
                          {501, "Tutorial33", "Gear"}, {561, "Tutorial34", "Gear"},
                          {641, "Tutorial35", ""},     {3600, "", ""}};
    for (const Case& c : cases) {
        game::StageManager::StageNumber = c.stage;
        engine::GameObject* page = manager->SerchActiveMiniTutorials();
        if (std::string(c.trigger).empty()) {
            EXPECT_EQ(page, nullptr) << c.stage;
            continue;
        }
        ASSERT_NE(page, nullptr) << c.stage;
        EXPECT_EQ(Anim(page)->triggers, std::vector<std::string>{c.trigger}) << c.stage;
        EXPECT_EQ(Anim(page)->TutorialText->term(), std::string(c.term)) << c.stage;
        // The page is removed and a frame run before the next stage is tried, so each row starts
        // with no page from the row before.
        engine::GameObject::Destroy(page);
        rt().Step();
    }
}

TEST_F(MiniTutorialPopupTest, APageNumberOutsideTheListOpensNothing) {
    // kPages is one past the last valid index, so this and -1 test both edges of the range.
    EXPECT_EQ(manager->OnClickMiniTutorial(game::MiniTutorialPopup::kPages), nullptr);
    EXPECT_EQ(manager->OnClickMiniTutorial(-1), nullptr);
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(MiniTutorialPopupTest, APageLocksSwapsUntilItCloses) {
    engine::GameObject* page = manager->OnClickMiniTutorial(7);
    rt().Step();
    EXPECT_FALSE(blocks->SwapsAllowed());
    page->GetComponent<game::MiniTutorialPopup>()->OffPopupSetting();
    Seconds(0.5f);
    EXPECT_TRUE(blocks->SwapsAllowed());
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(MiniTutorialPopupTest, TheAutomaticRunClosesAPageOnItsFirstFrame) {
    game::EditorAutoModeControll::_isAutoMode = true;
    manager->OnClickMiniTutorial(0);
    rt().Step();
    // One frame is enough to give the swaps back, while the popup itself may still be playing its
    // close; that is why the open count is checked half a second later.
    EXPECT_TRUE(blocks->SwapsAllowed());
    Seconds(0.5f);
    EXPECT_EQ(OpenCount(), 0);
}

}  // namespace
