/*
 * Opens the settings popup from the lobby and reads back what it shows and stores. Player flags go
 * in first, buttons are then pressed by their object path, and the result is read from the
 * toggles, the flags or the message popup. The cloud cases also depend on the device's network
 * state.
 */
#include "_UI/Popup/SetupPopup.h"

#include <gtest/gtest.h>

#include "_UI/Popup/LanguagePopup.h"
#include "_UI/Popup/TextLogPopup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "game/_UI/Popup/LobbyFixture.h"

class SetupPopupTest : public LobbyTest {
protected:
    // Term of the first message popup in the manager's list. With none open it gives an empty
    // string, so a missing message fails the comparison.
    std::string Message() const {
        for (game::PopupSetting* p : manager->Popups())
            if (auto* t = dynamic_cast<game::TextLogPopup*>(p)) return t->_localization->term();
        return {};
    }
};

TEST_F(SetupPopupTest, SwitchesFollowTheStoredFlagsAndThePushSwitchStoresNothing) {
    player->SetIsPlayBGM(false);
    player->SetIsPlaySFX(true);
    player->SetIsPush(true);
    player->SetIsGpgsLogin(true);
    auto* p = OpenListed<game::SetupPopup>("Popup_Setup_AOS");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->_soundBGM->isOn());
    EXPECT_TRUE(p->_soundSFX->isOn());
    EXPECT_TRUE(p->_push->isOn());
    EXPECT_FALSE(p->LoginButton->activeSelf());
    EXPECT_TRUE(p->LogoutButton->activeSelf());
    // The popup is already open here, so it has to follow the flag within a frame, not just read
    // it on opening.
    player->SetIsGpgsLogin(false);  // a sign-out finishing later
    rt().Step();
    EXPECT_TRUE(p->LoginButton->activeSelf());

    ASSERT_TRUE(Press("Popup_Setup_AOS/Panel/Music"));
    EXPECT_TRUE(player->IsPlayBGM());
    ASSERT_TRUE(Press("Popup_Setup_AOS/Panel/Push"));
    EXPECT_TRUE(player->IsPush()) << "display only";
    ASSERT_TRUE(Press("Popup_Setup_AOS/Panel/Language"));
    EXPECT_EQ(Count<game::LanguagePopup>(), 1);
}

TEST_F(SetupPopupTest, CloudButtonsSayWhyTheyCannotRun) {
    const struct {
        bool online;
        bool signedIn;
        const char* button;
        const char* message;
    } cases[] = {{false, true, "Save", "NotConnectNetwork"},
                 {false, true, "Load", "NotConnectNetwork"},
                 {true, false, "Load", "Failed Load"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The third row is online but signed out, so its message names the failed load and not the
        // network.
        engine::DeviceInfo::SetInternetReachable(c.online);
        player->SetIsGpgsLogin(c.signedIn);
        OpenListed<game::SetupPopup>("Popup_Setup_AOS");
        ASSERT_TRUE(Press(std::string("Popup_Setup_AOS/Panel/") + c.button));
        EXPECT_EQ(Message(), c.message);
        manager->CloseAllPopups();
        // Message() takes the first match, so this row's popup must be gone before the next row
        // reads its own.
        Seconds(0.5f);
    }
}
