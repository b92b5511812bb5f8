/*
 * Checks the saving box popup, from the rule that sorts a coin count into a band to the payment of
 * the box into gold. The popup reads the player's saved coins while it is open, so its text,
 * picture and gauge follow a change on the next frame. Opening the box moves all its coins at once
 * and empties it, and a box below 3000 coins refuses.
 */
#include "_UI/Popup/SavingPopup.h"

#include <gtest/gtest.h>

#include "game/_Small Function/PlayerDataFixture.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiInspect.h"

using engine::ui::UiInspect;
using game::SavingPopup;

TEST(SavingPopup, BandsByCoins) {
    struct Case {
        int coins, picture;
        std::string term;
        bool canOpen;
    };
    // Each pair sits on both sides of a limit: 2999 and 3000, 4999 and 5000, 8999 and 9000.
    // Picture and term do not change together: at 3000 the picture becomes 1 and the box can be
    // opened, while the term stays the empty one until 5000.
    const Case cases[] = {
        {0, 0, "SavingBox_Empty", false},    {2999, 0, "SavingBox_Empty", false},
        {3000, 1, "SavingBox_Empty", true},  {4999, 1, "SavingBox_Empty", true},
        {5000, 2, "SavingBox_Least", true},  {8999, 2, "SavingBox_Least", true},
        {9000, 3, "SavingBox_Full", true},
    };
    for (const Case& c : cases) {
        const SavingPopup::Band b = SavingPopup::BandFor(c.coins);
        EXPECT_EQ(b.picture, c.picture) << c.coins;
        EXPECT_EQ(b.term, c.term) << c.coins;
        EXPECT_EQ(b.canOpen, c.canOpen) << c.coins;
    }
}

class SavingPopupTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        engine::Screen::Reset();
        // The template has to be registered before a test opens the box, and TearDown takes it out
        // again.
        SavingPopup::Register();
        player = Create();
        player->LoadData();
        manager = game::PopupManager::MakeInScene();
        manager->gameObject()->AddComponent<game::PopupList>();
    }
    void TearDown() override {
        engine::Templates::Unregister(SavingPopup::kTemplate);
        PlayerDataTest::TearDown();
    }
    // Goes through the manager's click handler and steps a frame, so that the texts and buttons
    // are up to date when a test reads them. Null when no popup was made.
    SavingPopup* OpenBox() {
        engine::GameObject* g = manager->OnClickSavingBox();
        rt().Step();
        return g ? g->GetComponent<SavingPopup>() : nullptr;
    }

    game::PlayerData* player = nullptr;
    game::PopupManager* manager = nullptr;
};

TEST_F(SavingPopupTest, OpeningPaysTheBoxIntoGoldOnce) {
    player->SetSavingCoin(3000);
    player->SetGold(100);
    engine::LogCapture log;
    SavingPopup* popup = OpenBox();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log.Contains("WorldMap_Coinbank"));
    EXPECT_TRUE(UiInspect::IsShown("Popup_SavingBox/Panel/OpenButton"));
    EXPECT_EQ(UiInspect::TextOf("Popup_SavingBox/Panel/Coins"), "3000");
    ASSERT_TRUE(UiInspect::Press("Popup_SavingBox/Panel/OpenButton"));
    rt().Step();
    // 100 gold and the 3000 saved coins make 3100.
    EXPECT_EQ(player->Gold(), 3100);
    EXPECT_EQ(player->SavingCoin(), 0);
    EXPECT_EQ(UiInspect::TextOf("Popup_SavingBox/Panel/Coins"), "0");
    EXPECT_FALSE(UiInspect::IsShown("Popup_SavingBox/Panel/OpenButton"));
    // A second press (the button is grey now, and the call itself checks again) pays nothing.
    EXPECT_EQ(popup->OpenBox(), 0);
    EXPECT_EQ(player->Gold(), 3100);
}

TEST_F(SavingPopupTest, BelowTheLeastTheBoxStaysShut) {
    player->SetSavingCoin(2999);
    player->SetGold(10);
    SavingPopup* popup = OpenBox();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(UiInspect::IsShown("Popup_SavingBox/Panel/OpenButton"));
    EXPECT_TRUE(UiInspect::IsShown("Popup_SavingBox/Panel/OpenButtonGrey"));
    // Called past the grey button, so the limit is tested in OpenBox itself; 0 means that nothing
    // was paid.
    EXPECT_EQ(popup->OpenBox(), 0);
    EXPECT_EQ(player->Gold(), 10);
    EXPECT_EQ(player->SavingCoin(), 2999);
}

TEST_F(SavingPopupTest, FollowsTheBoxWhileOpen) {
    player->SetSavingCoin(4999);
    SavingPopup* popup = OpenBox();
    ASSERT_NE(popup, nullptr);
    auto* gauge = popup->savingGauge_Front.get();
    ASSERT_NE(gauge, nullptr);
    // Changed behind the open popup, from the band of picture 1 to that of picture 3, to show that
    // it does not keep the values it opened with.
    player->SetSavingCoin(9000);
    rt().Step();
    EXPECT_EQ(UiInspect::TextOf("Popup_SavingBox/Panel/Coins"), "9000");
    // A missing sprite is compared as an empty string, so the test fails here instead of reading
    // through null.
    EXPECT_EQ(popup->mainImage->sprite ? popup->mainImage->sprite->id() : std::string(), "saving:box:3");
    EXPECT_FLOAT_EQ(gauge->fillAmount, 1.0f);
}
