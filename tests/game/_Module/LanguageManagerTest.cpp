/*
 * Checks how the stored language number, the device language and the shown language are kept in
 * step. SetUp opens a preference store in a temporary folder and calls Boot, which puts a player
 * and a manager on one object. Tests then set DeviceInfo or the player's number, call the manager,
 * and read back the number and the current language name. A second Boot over the same open store
 * plays the part of a later launch. Numbers 1 to 16 are choices, and 0 means none was made.
 */
#include "_Module/LanguageManager.h"

#include <gtest/gtest.h>

#include "_Small Function/PlayerData.h"
#include "engine/DeviceInfo.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"

using namespace engine;
using namespace game;

namespace {
class LanguageTest : public EngineTest {
protected:
    // The store must be open before Boot, because LoadData reads from it. Device and localization
    // state is static, so it is reset here to keep one test from leaking into the next.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        DeviceInfo::Reset();
        Localization::Reset();
        Boot();
    }
    // The store is closed last, after the base teardown has finished with the runtime.
    void TearDown() override {
        DeviceInfo::Reset();
        Localization::Reset();
        EngineTest::TearDown();
        PlayerPrefs::Close();
    }
    // A launch: fresh objects, the player data read from the store.
    void Boot() {
        // Objects from an earlier Boot are gone after this, so pointers copied from player or
        // manager before a second Boot must not be used.
        Runtime::Reset();
        GameObject* services = GameObject::Create("Services");
        player = services->AddComponent<PlayerData>();
        player->LoadData();
        manager = services->AddComponent<LanguageManager>();
    }
    TempDir dir{"tp-language"};
    PlayerData* player = nullptr;
    LanguageManager* manager = nullptr;
};
}  // namespace

TEST_F(LanguageTest, FirstLaunchTakesTheDeviceLanguageAndStoresIt) {
    struct Case {
        SystemLanguage device;
        int number;
        const char* shown;
    };
    const Case cases[] = {
        {SystemLanguage::French, 2, "French"},
        {SystemLanguage::Dutch, 1, "English"},
        {SystemLanguage::Chinese, 1, "English"},  // no script: English
        {SystemLanguage::ChineseSimplified, 11, "Chinese (SW)"},
        {SystemLanguage::ChineseTraditional, 12, "Chinese (TW)"},
        {SystemLanguage::Malay, 1, "English"},  // never chosen from the device
        {SystemLanguage::Korean, 9, "Korean"},
        {SystemLanguage::Italian, 5, "Italian"},
        {SystemLanguage::Russian, 6, "Russian"},
        {SystemLanguage::Indonesian, 13, "Indonesian"},
        {SystemLanguage::Thai, 15, "Thai"},
        {SystemLanguage::Arabic, 16, "Arabic"},
        {SystemLanguage::Unknown, 1, "English"},
    };
    for (const Case& c : cases) {
        // Zero makes every round a first launch; without it, the 2 stored for French would win in
        // the Dutch round. "German" is a name no row expects, so a match proves that Init set it.
        player->SetNumLanguage(0);
        Localization::SetCurrentLanguage("German");
        DeviceInfo::SetSystemLanguage(c.device);
        manager->Init();
        EXPECT_EQ(player->NumLanguage(), c.number) << DeviceInfo::LanguageName(c.device);
        EXPECT_EQ(Localization::CurrentLanguage(), c.shown) << DeviceInfo::LanguageName(c.device);
    }
}

TEST_F(LanguageTest, StoredChoiceWinsOverTheDeviceAndIsNotRewritten) {
    DeviceInfo::SetSystemLanguage(SystemLanguage::French);
    // 14 is Malay, which Init does not pick even on a Malay device, so the name shown below can
    // only come from the stored number.
    player->SetNumLanguage(14);
    manager->Init();
    EXPECT_EQ(Localization::CurrentLanguage(), "Malay");
    EXPECT_EQ(player->NumLanguage(), 14);

    // A stored number outside 1..16 counts as no choice.
    for (int bad : {17, -3, 1000}) {
        // The device is still French, so each bad number falls back to it and is overwritten with
        // 2.
        player->SetNumLanguage(bad);
        manager->Init();
        EXPECT_EQ(player->NumLanguage(), 2) << bad;
        EXPECT_EQ(Localization::CurrentLanguage(), "French") << bad;
    }
}

TEST_F(LanguageTest, SetLanguageStoresValidNumbersAndTurnsOthersIntoEnglish) {
    manager->SetLanguage(5);
    EXPECT_EQ(player->NumLanguage(), 5);
    EXPECT_EQ(Localization::CurrentLanguage(), "Italian");
    for (int bad : {17, 0, -1}) {
        // Going back to Italian first means the English result must come from the bad number.
        // Unlike Init, SetLanguage does not consult the device: 0 gives English, stored as 1.
        manager->SetLanguage(5);
        manager->SetLanguage(bad);
        EXPECT_EQ(player->NumLanguage(), 1) << bad;
        EXPECT_EQ(Localization::CurrentLanguage(), "English") << bad;
    }
}

TEST_F(LanguageTest, NotificationColumnFollowsTheStoredNumber) {
    // Indexed by language number. The two orders differ: 5 (Italian) maps to column 6, 6 (Russian)
    // to column 5, and 9 (Korean) to column 0.
    const int columns[17] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 0, 9, 10, 11, 14, 13, 12, 15};
    for (int n = 0; n <= 16; ++n) {
        player->SetNumLanguage(n);
        EXPECT_EQ(manager->GetLanguagesForNotification(), columns[n]) << n;
        // The column is where the table keeps that language's texts.
        if (n >= 1) {
            EXPECT_EQ(Localization::Languages()[static_cast<size_t>(columns[n])],
                      LanguageManager::LanguageName(n));
        }
    }
    // Out of range and a missing player both answer 0, the same value as Korean's column, so 0
    // alone does not tell a caller which case it met.
    player->SetNumLanguage(17);
    EXPECT_EQ(manager->GetLanguagesForNotification(), 0);
    GameObject::Destroy(player);
    rt().Step();
    EXPECT_EQ(manager->GetLanguagesForNotification(), 0);
}

TEST_F(LanguageTest, AppliesThroughTheSceneLanguageSwitch) {
    auto* setting = manager->gameObject()->AddComponent<LanguageSetting>();
    // With a switch assigned, the chosen name must reach both the switch and the current language.
    manager->Language = setting;
    manager->SetLanguage(10);
    EXPECT_EQ(setting->language, "Japanese");
    EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
}

TEST_F(LanguageTest, WithoutPlayerDataTheDeviceLanguageIsShownAndNothingStored) {
    // This destroys only the player component, completed by the step; the manager on the same
    // object stays usable.
    GameObject::Destroy(player);
    rt().Step();
    DeviceInfo::SetSystemLanguage(SystemLanguage::German);
    manager->Init();
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    manager->SetLanguage(3000);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // Neither the device language from Init nor the English from SetLanguage may reach the store
    // without a player.
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
}

TEST_F(LanguageTest, TheChoiceIsStoredAndWinsOverTheDeviceAtTheNextLaunch) {
    DeviceInfo::SetSystemLanguage(SystemLanguage::Dutch);
    manager->Init();  // first launch: English, stored
    EXPECT_EQ(player->NumLanguage(), 1);
    manager->SetLanguage(2);  // the player picks French
    // Clears the shown name but not the store, so the French seen at the end has to come from the
    // saved number.
    Localization::Reset();

    DeviceInfo::SetSystemLanguage(SystemLanguage::German);
    Boot();
    // Checked before Init runs, which shows that the 2 was read by LoadData in Boot.
    EXPECT_EQ(player->NumLanguage(), 2);
    manager->Init();
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
    EXPECT_EQ(manager->GetLanguagesForNotification(), 2);
}
