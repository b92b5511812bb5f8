#include "_UI/Popup/EventQueueManager.h"

#include <gtest/gtest.h>

#include "game/_Small Function/PlayerDataFixture.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/PopupSetting.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInspect.h"

using engine::DateTime;
using engine::GameObject;
using engine::ui::UiInspect;

namespace {

// A queued offer: it closes by its close button; the base hands over to the next one.
class QueuedPopup : public game::PopupSetting {
public:
    // The back key leaves by the same path as the close button, so either one lets the queue move
    // on.
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override { OpenCommon(); }
    void OffPopupSetting() override {
        CloseCommon();
        CloseWith("Off");
    }
    void OnButtonClick() override {}
    void BindClose(engine::ui::Button* b) {
        Bind(b, [this] { OffPopupSetting(); });
    }
};

class EventQueueManagerTest : public PlayerDataTest {
protected:
    static constexpr const char* kNames[] = {"Popup_WeeklyBonus", "Popup_LimitedShop", "Pop_HotTime"};
    void SetUp() override {
        PlayerDataTest::SetUp();
        engine::Screen::Reset();
        for (const char* name : kNames)
            engine::Templates::Register(name, [](GameObject& g) {
                game::PopupFrame f = game::PopupFrame::Build(g, {700, 500}, "");
                g.AddComponent<QueuedPopup>()->BindClose(f.closeButton);
            });
        player = Create();
        manager = game::PopupManager::MakeInScene();
        manager->gameObject()->AddComponent<game::PopupList>();
        queue = manager->gameObject()->AddComponent<game::EventQueueManager>();
        // The date tests count from this day, 10 May 2026.
        SetToday({2026, 5, 10, 9, 0, 0});
    }
    void TearDown() override {
        for (const char* name : kNames) engine::Templates::Unregister(name);
        // The fixed clock is shared by the whole process and would otherwise stay on for the tests
        // that follow.
        engine::WallClock::Set(nullptr);
        PlayerDataTest::TearDown();
    }
    void SetToday(DateTime t) { engine::WallClock::SetFixed(t); }
    // The shown popup's name, or "" when none shows.
    std::string Shown() {
        // Gives the first match in the order of kNames, so a second popup shown at the same time
        // would not be noticed here.
        for (const char* name : kNames)
            if (UiInspect::IsShown(name)) return name;
        return "";
    }
    void CloseShown() {
        // With nothing shown the name is empty, no button is found and the assertion fails. That
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(UiInspect::Press(Shown() + "/Panel/CloseButton"));
        // Enough frames for the shown popup to finish closing and for the next one in the queue to
        // come up.
        rt().RunFrames(30);
    }

    game::PlayerData* player = nullptr;
    game::PopupManager* manager = nullptr;
    game::EventQueueManager* queue = nullptr;
};

}  // namespace

TEST_F(EventQueueManagerTest, FirstLaunchShowsTheCalendarThenTheOfferThenHotTimeOneByOne) {
    // Replaces the hot-time condition, so that the popup is due whatever the clock says.
    manager->hotTimeDue = [] { return true; };
    manager->CallWeeklyBonus();
    manager->CallLimitedShop(false, nullptr);
    manager->CallHotTimePopup();
    rt().RunFrames(20);
    // The shown popup keeps its place in the list until it has closed, hence three and not two.
    EXPECT_EQ(queue->event_lst.size(), 3u);
    EXPECT_EQ(Shown(), "Popup_WeeklyBonus");
    EXPECT_EQ(queue->currentEvent, "Popup_WeeklyBonus");
    CloseShown();
    EXPECT_EQ(Shown(), "Popup_LimitedShop");
    CloseShown();
    EXPECT_EQ(Shown(), "Pop_HotTime");
    CloseShown();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(queue->event_lst.empty());
    EXPECT_EQ(queue->currentEvent, "");
}

TEST_F(EventQueueManagerTest, ADuplicatePushIsRefusedItsCopyDestroyedAndTheQueueGoesOn) {
    engine::LogCapture logs;
    GameObject* first = manager->Open("Popup_LimitedShop");
    queue->PushPopup(first);
    GameObject* other = manager->Open("Pop_HotTime");
    queue->PushPopup(other);
    // A second object under a queued name is refused and destroyed. Pushing the queued object
    // itself again is refused too, but must not destroy it, since it is still waiting for its
    // turn.
    GameObject* copy = manager->Open("Pop_HotTime");
    queue->PushPopup(copy);
    queue->PushPopup(other);  // the very same one again
    EXPECT_TRUE(logs.Contains("Pop_HotTime 팝업 푸시 실패: 중복되는 팝업"));
    EXPECT_EQ(queue->event_lst.size(), 2u);
    EXPECT_TRUE(copy->IsPendingDestroy());
    EXPECT_FALSE(other->IsPendingDestroy());
    rt().RunFrames(20);
    EXPECT_EQ(Shown(), "Popup_LimitedShop");
    CloseShown();
    EXPECT_EQ(Shown(), "Pop_HotTime");
    EXPECT_EQ(UiInspect::FindAll("Pop_HotTime").size(), 1u);  // no inactive copy lingers
}

TEST_F(EventQueueManagerTest, AQueuedPopupClosedWithEveryPopupDoesNotStallTheQueue) {
    queue->PushPopup(manager->Open("Popup_WeeklyBonus"));
    queue->PushPopup(manager->Open("Popup_LimitedShop"));
    rt().RunFrames(20);
    // Closing every popup also closes the waiting one; it never shows and leaves the queue.
    engine::LogCapture logs;
    manager->CloseAllPopups();
    EXPECT_EQ(queue->event_lst.size(), 1u);  // the waiting one left; the shown one is closing
    EXPECT_FALSE(UiInspect::IsShown("Popup_LimitedShop"));
    rt().RunFrames(30);
    EXPECT_TRUE(queue->event_lst.empty());
    // The waiting popup took itself out of the list, and the shown one must still find its own
    // entry when its close ends.
    EXPECT_FALSE(logs.Contains("팝업 풀 실패"));
    // A new push only comes up if no finished popup is still held as the current one.
    queue->PushPopup(manager->Open("Pop_HotTime"));
    rt().RunFrames(20);
    EXPECT_EQ(Shown(), "Pop_HotTime");
}

TEST_F(EventQueueManagerTest, EmptyQueueAndMissingPopupAreLoggedAndChangeNothing) {
    engine::LogCapture logs;
    queue->ExitPopup();
    EXPECT_TRUE(logs.Contains("팝업 풀 실패: 리스트에 팝업이 없음"));
    // The cast picks the overload for a PopupSetting, as a bare nullptr would fit the GameObject
    // one just as well.
    queue->PushPopup(static_cast<game::PopupSetting*>(nullptr));
    EXPECT_TRUE(logs.Contains("푸시할 팝업이 존재하지 않습니다."));
    EXPECT_TRUE(queue->event_lst.empty());
}

TEST_F(EventQueueManagerTest, TheCalendarIsQueuedOncePerCalendarDayAndStartsAgainAfterASkippedDay) {
    // Starts from 3, so that a calendar that goes on (still 3) can be told from one that starts
    // again (0).
    player->SetWeeklyXDay(3);
    EXPECT_NE(manager->CallWeeklyBonus(), nullptr);
    // The call stores the day it queued the calendar, and this is what makes the next call on the
    // same day return null.
    EXPECT_EQ(player->DailyDay(), 10);
    rt().RunFrames(20);
    CloseShown();
    EXPECT_EQ(manager->CallWeeklyBonus(), nullptr);  // same day: nothing
    // Only about 15 hours after the first call, but past midnight: calendar days count, not spans
    // of 24 hours.
    SetToday({2026, 5, 11, 0, 1, 0});
    EXPECT_NE(manager->CallWeeklyBonus(), nullptr);  // next day: due, the calendar goes on
    EXPECT_EQ(player->WeeklyXDay(), 3);
    rt().RunFrames(20);
    CloseShown();
    SetToday({2026, 5, 13, 10, 0, 0});  // the 12th was skipped
    EXPECT_NE(manager->CallWeeklyBonus(), nullptr);
    // The last stored day is the 11th, so a gap of two days still makes the calendar due but sends
    // it back to its start.
    EXPECT_EQ(player->WeeklyXDay(), 0);
    rt().RunFrames(20);
    CloseShown();
    SetToday({2026, 5, 12, 10, 0, 0});  // clock set back: not due, the stored day stays
    EXPECT_EQ(manager->CallWeeklyBonus(), nullptr);
    EXPECT_EQ(player->DailyDay(), 13);
}

TEST_F(EventQueueManagerTest, TheLimitedOfferReturnsAfterFourDaysFromTheIntroAtOnceFromTheShops) {
    // Once seen, the offer returns to the intro after four days and to the shops at once. With the
    // later box ticked, six days are too few from either place, and seven are enough from the
    // intro.
    struct Case {
        const char* what;
        bool delayTicked, fromShop;
        int daysLater;
        bool want;
    };
    const Case cases[] = {
        {"intro, 3 days", false, false, 3, false},  {"intro, 4 days", false, false, 4, true},
        {"shop, same day", false, true, 0, true},   {"ticked, intro, 6 days", true, false, 6, false},
        {"ticked, shop, 6 days", true, true, 6, false}, {"ticked, intro, 7 days", true, false, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before moved the clock on, so it goes back to the day on which the offer counts
        // as shown.
        SetToday({2026, 5, 10, 9, 0, 0});
        player->SetLimitedShopYear(2026);
        player->SetLimitedShopMonth(5);
        player->SetLimitedShopDay(10);
        player->SetIsSeeLimitedPackage(true);  // shown on the 10th
        player->SetIsCheckDelayTgLimitedPackage(c.delayTicked);
        SetToday(DateTime{2026, 5, 10, 9, 0, 0}.AddDays(c.daysLater));
        EXPECT_EQ(manager->CheckLimitedShopCondition(c.fromShop), c.want);
        // The check writes as well as answers: when the offer is due again it clears the seen
        // flag, so the flag must be the opposite of the answer.
        EXPECT_EQ(player->IsSeeLimitedPackage(), !c.want);  // a reset clears the flags
    }
}

TEST_F(EventQueueManagerTest, ABrokenStoredDateReadsAsNeverSet) {
    struct Case {
        const char* what;
        DateTime stored;
    } const cases[] = {{"no such month", {2026, 13, 5}}, {"no such day", {2026, 2, 30}}, {"month 0", {2026, 0, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetToday({2026, 5, 10, 9, 0, 0});
        // The parts of the date are stored one by one, so a date that does not exist can get into
        // the player data.
        player->SetDailyYear(c.stored.year);
        player->SetDailyMonth(c.stored.month);
        player->SetDailyDay(c.stored.day);
        // An impossible date counts as no earlier showing, which makes the calendar due.
        EXPECT_TRUE(manager->CheckWeeklyBonusCondition());
        // The offer was seen and its "later" box ticked: the broken day is replaced by today,
        // so the week's cool-down runs from today instead of never ending.
        player->SetLimitedShopYear(c.stored.year);
        player->SetLimitedShopMonth(c.stored.month);
        player->SetLimitedShopDay(c.stored.day);
        player->SetIsSeeLimitedPackage(true);
        player->SetIsCheckDelayTgLimitedPackage(true);
        EXPECT_FALSE(manager->CheckLimitedShopCondition(false));
        EXPECT_EQ((DateTime{player->LimitedShopYear(), player->LimitedShopMonth(), player->LimitedShopDay()}),
                  (DateTime{2026, 5, 10}));
        // Seven days after the repaired date of 10 May, which is when a ticked box lets the offer
        // back in.
        SetToday({2026, 5, 17, 9, 0, 0});
        EXPECT_TRUE(manager->CheckLimitedShopCondition(false));
    }
}

TEST_F(EventQueueManagerTest, AnOwnedLimitedPackageIsNeverOfferedAgainNorCleared) {
    // By the rules tested above, the first three rows would be due if the package had merely been
    // seen. Owning it has to win over the days passed, the place and the ticked box.
    struct Case {
        const char* what;
        bool fromShop, delayTicked;
        int daysLater;
    };
    const Case cases[] = {
        {"intro, four days on", false, false, 4},
        {"shop, same day", true, false, 0},
        {"intro, a week on with the later box", false, true, 7},
        {"shop, a month on", true, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetToday({2026, 5, 10, 9, 0, 0});
        player->SetLimitedShopYear(2026);
        player->SetLimitedShopMonth(5);
        player->SetLimitedShopDay(10);
        player->SetIsSeeLimitedPackage(true);
        player->SetIsCheckDelayTgLimitedPackage(c.delayTicked);
        player->SetIsBuyLimitedPackage(true);
        SetToday(DateTime{2026, 5, 10, 9, 0, 0}.AddDays(c.daysLater));
        EXPECT_FALSE(manager->CheckLimitedShopCondition(c.fromShop));
        // The call has to respect the same refusal, so no offer shows a frame later.
        manager->CallLimitedShop(c.fromShop, nullptr);
        rt().Step();
        EXPECT_EQ(Shown(), "");
        // A check that finds the offer due clears its flags. The record of the purchase must not
        // go with them, or the owned package would be offered again.
        EXPECT_TRUE(player->IsBuyLimitedPackage()) << "still owned";
    }
}
