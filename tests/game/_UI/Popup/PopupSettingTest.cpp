// The popups of the start-up queue hand it on to the next one half way through their close.

#include "_UI/Popup/PopupSetting.h"

#include <gtest/gtest.h>

#include <functional>

#include "_UI/Popup/HotTimePopup.h"
#include "_UI/Popup/HotTimeSystem.h"
#include "_UI/Popup/LimitedShopPopup.h"
#include "_UI/Popup/WeeklyBonusPop.h"
#include "engine/Animator.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::ui::UiInspect;

class PopupSettingTest : public DailyRewardsTest {
protected:
    void TearDown() override {
        game::HotTimeSystem::Reset();
        DailyRewardsTest::TearDown();
    }
};

TEST_F(PopupSettingTest, QueuedOffersHandTheQueueOnHalfWayThroughTheirClose) {
    struct Case {
        const char* what;
        std::function<engine::GameObject*(game::PopupManager&)> queue;
        float openFor;  // until the popup may close
    };
    const Case cases[] = {
        {"login calendar", [](game::PopupManager& m) { return m.CallWeeklyBonus(); }, 2.3f},
        {"limited offer",
         [](game::PopupManager& m) {
             m.CallLimitedShop(true, nullptr);
             for (game::PopupSetting* p : m.Popups())
                 if (dynamic_cast<game::LimitedShopPopup*>(p)) return p->gameObject();
             return static_cast<engine::GameObject*>(nullptr);
         },
         0.5f},
        {"hot time",
         [](game::PopupManager& m) {
             m.hotTimeDue = [] { return true; };
             m.CallHotTimePopup();
             for (game::PopupSetting* p : m.Popups())
                 if (dynamic_cast<game::HotTimePopup*>(p)) return p->gameObject();
             return static_cast<engine::GameObject*>(nullptr);
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Handle<engine::GameObject> offer(c.queue(*manager));
        ASSERT_TRUE(offer);
        engine::Handle<engine::GameObject> next(manager->Open("Popup_Rate_Us"));
        queue->PushPopup(next.get());
        Seconds(c.openFor);
        ASSERT_FALSE(UiInspect::IsShown("Popup_Rate_Us")) << "waits behind the offer";
        offer->GetComponent<game::PopupSetting>()->OffPopupSetting();
        // The next one shows on the frame after the close has played half its length (the
        // animator steps after the popups' Update): how far it had played one and two frames
        // before the next one showed.
        float oneBefore = -1, twoBefore = -1, played = -1;
        bool shown = false;
        for (int frame = 0; frame < 600 && offer && !shown; ++frame) {
            twoBefore = oneBefore;
            oneBefore = played;
            rt().Step();
            if (!offer) break;
            const engine::AnimatorStateInfo info = offer->GetComponent<engine::Animator>()->currentStateInfo();
            played = info.name == "PopUpOffDown" ? info.normalizedTime : -1;
            shown = UiInspect::IsShown("Popup_Rate_Us");
        }
        EXPECT_TRUE(shown && offer) << "the next one rises while the offer leaves";
        EXPECT_LT(twoBefore, 0.5f);
        EXPECT_GE(oneBefore, 0.5f);
        EXPECT_EQ(queue->event_lst.size(), 1u) << "the offer left the queue once";
        next->GetComponent<game::PopupSetting>()->OffPopupSetting();
        Seconds(1);
        ASSERT_TRUE(queue->event_lst.empty());
    }
}
