/*
 * Checks the message popup and the calls that lead to it. A code given to the manager becomes a
 * localization term, and once the manager runs, the static TextLogSink reaches the same popup. The
 * later tests put the loading spinner over the settings popup and check which of the two a sink
 * call closes. Each sink call is followed by a step before popups are counted.
 */
#include "_UI/Popup/TextLogPopup.h"

#include <gtest/gtest.h>

#include "_UI/Popup/LoadingPopup.h"
#include "_UI/Popup/SetupPopup.h"
#include "_UI/UserGold.h"
#include "engine/ui/Text.h"

#include "game/_UI/Popup/LobbyFixture.h"

using engine::ui::UiInspect;

class TextLogPopupTest : public LobbyTest {};

TEST_F(TextLogPopupTest, EachCodeShowsItsTermAndOtherCodesKeepTheTemplateText) {
    // Codes 6 and 7 lie between valid ones and still have no term of their own, so a plain range
    // check would not be enough. They keep the template's text just as -1 and 99 do.
    const struct {
        int code;
        const char* term;
    } cases[] = {{0, "SuccessSave"},       {1, "SuccessLoad"},
                 {2, "Failed Save"},       {3, "Failed Load"},
                 {4, "LoadDataSelect"},    {5, "NotConnectNetwork"},
                 {6, game::TextLogPopup::kTemplateTerm}, {7, game::TextLogPopup::kTemplateTerm},
                 {8, "NoReward_0"},        {-1, game::TextLogPopup::kTemplateTerm},
                 {99, game::TextLogPopup::kTemplateTerm}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::GameObject* g = manager->CallTextLog(c.code);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->GetComponent<game::TextLogPopup>()->_localization->term(), c.term);
        rt().Step();
        EXPECT_EQ(manager->TopPopup(), g->GetComponent<game::TextLogPopup>()) << "the message is on top";
        manager->OnBackKey();
        rt().Step();
        EXPECT_TRUE(manager->Popups().empty()) << "the back key closes it";
    }
}

TEST_F(TextLogPopupTest, TheServicesSpeakThroughThePopupOnceTheManagerRuns) {
    game::TextLogSink::CallTextLog(game::TextLogSink::NotConnectNetwork);
    rt().Step();
    ASSERT_EQ(Count<game::TextLogPopup>(), 1);
    EXPECT_TRUE(game::TextLogSink::ShownTerms().empty()) << "no longer only logged";
    EXPECT_TRUE(Press("Popup_TextLog/Panel/OK"));
    EXPECT_EQ(Count<game::TextLogPopup>(), 0);
}

TEST_F(TextLogPopupTest, ASuccessfulLoadClosesOnlyTheSpinnerAndShowsTheRestoredGold) {
    OpenListed<game::SetupPopup>("Popup_Setup_AOS");
    manager->CallLoadingPop();
    rt().Step();
    // A counter built by hand; its text is set before it is registered with the manager. It runs a
    // frame before the gold changes, so it has an older amount to move away from.
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<game::UserGold>();
    counter->goldText = counter->gameObject()->AddComponent<engine::ui::Text>();
    manager->GoldAdd(counter);
    rt().Step();
    player->SetGold(4321);  // the restored record

    bool rebuilt = false;
    // The callback writes to a local of this test, so it must not be called after the test ends.
    manager->resettingButton = [&] { rebuilt = true; };
    game::TextLogSink::CallTextLog(game::TextLogSink::SuccessLoad);
    rt().Step();
    EXPECT_EQ(Count<game::LoadingPopup>(), 0);
    EXPECT_EQ(Count<game::SetupPopup>(), 1) << "the settings popup under the spinner stays";
    EXPECT_EQ(Count<game::TextLogPopup>(), 1);
    // Read one frame after the load, when a running count would still be on its way to 4321.
    EXPECT_EQ(counter->shown(), 4321) << "at once, not counted";
    EXPECT_TRUE(rebuilt);
}

TEST_F(TextLogPopupTest, AFailedCloudCallClosesTheSpinnerNotThePopupUnderIt) {
    OpenListed<game::SetupPopup>("Popup_Setup_AOS");
    manager->CallLoadingPop();
    rt().Step();
    game::TextLogSink::CloseTopPopup();  // what the cloud save does before its message
    game::TextLogSink::CallTextLog(game::TextLogSink::FailedSave);
    rt().Step();
    EXPECT_EQ(Count<game::LoadingPopup>(), 0);
    EXPECT_EQ(Count<game::SetupPopup>(), 1);
    // Without a spinner open, the close touches nothing.
    game::TextLogSink::CloseTopPopup();
    rt().Step();
    EXPECT_EQ(Count<game::SetupPopup>(), 1);
    // The message was the top popup during the second close and is still here, so the sink's close
    // is not a plain close of whatever lies on top.
    EXPECT_EQ(Count<game::TextLogPopup>(), 1);
}
