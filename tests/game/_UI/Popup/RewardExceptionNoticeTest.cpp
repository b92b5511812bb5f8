/*
 * Checks when the manager agrees to show the notice about a missing video, and the two ways to
 * remove it.
 */
#include "_UI/Popup/RewardExceptionNotice.h"

#include <gtest/gtest.h>

#include "_UI/Popup/PopupManager.h"
#include "engine/ui/UiFactory.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::ui::UiInspect;

class RewardExceptionNoticeTest : public DailyRewardsTest {
protected:
    // Searches by template name, since the notice is a plain child and not a popup.
    bool NoticeShown() const { return UiInspect::Find(game::RewardExceptionNotice::kTemplate) != nullptr; }
};

TEST_F(RewardExceptionNoticeTest, OpensOnlyWhenNoPopupIsOpenAndGoesByItsButtonOrTheBackKey) {
    ASSERT_NE(manager->ExceptionPopup(), nullptr);
    rt().Step();
    EXPECT_EQ(UiInspect::TextOf("Pop_RewardExcption/Panel/Text0"), "No video is available right now.");
    // The notice already showing is enough to refuse a second one.
    EXPECT_EQ(manager->ExceptionPopup(), nullptr) << "the notice itself is a child";
    ASSERT_TRUE(Press("Pop_RewardExcption/Panel/OK"));
    rt().Step();
    EXPECT_FALSE(NoticeShown());

    manager->OnClickLanguage();
    rt().Step();
    EXPECT_EQ(manager->ExceptionPopup(), nullptr) << "a popup is open";
    manager->CloseAllPopups();
    // The language popup needs time to leave before the notice is allowed again.
    Seconds(1);
    ASSERT_NE(manager->ExceptionPopup(), nullptr);
    rt().Step();
    manager->OnBackKey();
    rt().Step();
    EXPECT_FALSE(NoticeShown()) << "the back key removes a child that is no popup";
}
