// The tutorial book: its toggles switch the shown picture and text, it opens from a page's
// "More", and it locks the board while open.

#include "_UI/Popup/TutorialPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "_UI/Popup/MiniTutorialPopup.h"
#include "_UI/Popup/TutoAnimController.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInspect.h"
#include "game/_UI/Popup/InStageFixture.h"

using engine::ui::UiInspect;

namespace {

// Adds the tutorial page and the book to the stage scene. The board lock is checked along with the
// contents, since both popups lie over a running board.
class TutorialPopupTest : public InStageTest {
protected:
    void SetUp() override {
        InStageTest::SetUp();
        game::MiniTutorialPopup::Register();
        game::TutorialPopup::Register();
        // One entry for each page, all naming the same template, so a page number below kPages has
        // an entry to find.
        game::PopupList::GetInstance()->TutorialsPopupList.assign(game::MiniTutorialPopup::kPages,
                                                                  game::MiniTutorialPopup::kTemplate);
    }
    // The page number is the suffix of the picture's name. A picture that is not found counts as
    // not shown.
    static bool PictureShown(int page) {
        const engine::GameObject* g = UiInspect::Find("Pictures/Picture" + std::to_string(page));
        return g && g->activeSelf();
    }
};

TEST_F(TutorialPopupTest, TheBookHoldsEveryElementOnce) {
    const std::vector<int> pages = game::TutorialPopup::BookPages();
    // Numbers 0 to 34 are 35 pages; with the gear pages joined, 34 entries remain and the last is
    // 33.
    ASSERT_EQ(pages.size(), 34u);  // pages 0-34, the two gear pages as one
    EXPECT_EQ(pages.front(), 0);
    EXPECT_EQ(pages.back(), 33);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), 34), 0);
}

TEST_F(TutorialPopupTest, AToggleShowsItsPictureAndText) {
    engine::GameObject* g = manager->OnClickTutorial();
    ASSERT_NE(g, nullptr);
    rt().Step();
    auto* book = g->GetComponent<game::TutorialPopup>();
    EXPECT_FALSE(blocks->SwapsAllowed());
    // It opens on its first page.
    EXPECT_EQ(book->_tutorialInfo->term(), "3Match");
    EXPECT_TRUE(PictureShown(0));

    ASSERT_TRUE(UiInspect::Press("Toggles/Tutorial7"));
    rt().Step();
    EXPECT_EQ(book->_tutorialInfo->term(), "Oak");
    EXPECT_TRUE(PictureShown(7));
    EXPECT_FALSE(PictureShown(0)) << "the group turned the first page off";

    // The size is the first index past the end and -1 the last one before the start, so both edges
    // are tried.
    book->SetTutorial(static_cast<int>(book->Tutorials.size()));  // beyond the toggles: nothing
    book->SetTutorial(-1);
    EXPECT_EQ(book->_tutorialInfo->term(), "Oak");
    // A valid index still works after the two refused ones, here without a press on a toggle.
    book->SetTutorial(2);
    EXPECT_EQ(book->_tutorialInfo->term(), "5Match_L");

    book->PressedBackKey();
    Seconds(0.5f);
    EXPECT_TRUE(blocks->SwapsAllowed());
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(TutorialPopupTest, APagesMoreOpensTheBook) {
    manager->OnClickMiniTutorial(7);
    rt().Step();
    ASSERT_TRUE(UiInspect::Press("MoreTutorial"));
    rt().Step();
    // Gives the page time to disappear. Its closing must not free the board, because the book
    // opened from it now needs the lock.
    Seconds(0.5f);
    EXPECT_NE(UiInspect::Find(game::TutorialPopup::kTemplate), nullptr);
    EXPECT_EQ(UiInspect::Find(game::MiniTutorialPopup::kTemplate), nullptr);
    EXPECT_FALSE(blocks->SwapsAllowed()) << "the book keeps the board locked";
}

}  // namespace
