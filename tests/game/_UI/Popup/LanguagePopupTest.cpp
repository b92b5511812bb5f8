#include "_UI/Popup/LanguagePopup.h"

#include <gtest/gtest.h>

#include "_Module/LanguageManager.h"
#include "engine/Localization.h"
#include "engine/ui/Toggle.h"

#include "game/_UI/Popup/LobbyFixture.h"

using engine::SystemLanguage;

class LanguagePopupTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        engine::GameObject::Create("LanguageManager")->AddComponent<game::LanguageManager>();
    }
    int OnIndex(game::LanguagePopup* p) const {
        for (std::size_t i = 0; i < p->_language.size(); ++i)
            if (p->_language[i]->GetComponent<engine::ui::Toggle>()->isOn()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LanguagePopupTest, OpeningPicksTheStoredLanguageElseTheDeviceOneByNameAndAnOutOfTableNumberFallsBack) {
    const struct {
        int stored;
        SystemLanguage device;
        int on;      // toggle switched on
        int number;  // stored afterwards
    } cases[] = {
        {0, SystemLanguage::French, 1, 2},   {0, SystemLanguage::Dutch, 0, 1},
        {0, SystemLanguage::Chinese, 0, 1},  {0, SystemLanguage::ChineseTraditional, 11, 12},
        {14, SystemLanguage::French, 13, 14}, {9, SystemLanguage::English, 8, 9},
        {17, SystemLanguage::German, 2, 3},  {-3, SystemLanguage::Dutch, 0, 1},
        {1000, SystemLanguage::Korean, 8, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << " device " << static_cast<int>(c.device));
        player->SetNumLanguage(c.stored);
        engine::DeviceInfo::SetSystemLanguage(c.device);
        auto* p = OpenListed<game::LanguagePopup>("Popup_Language");
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->_language.size(), 16u);
        EXPECT_EQ(OnIndex(p), c.on);
        EXPECT_EQ(player->NumLanguage(), c.number);
        EXPECT_EQ(engine::Localization::CurrentLanguage(), game::LanguageManager::LanguageName(c.number));
        manager->CloseAllPopups();
        Seconds(0.5f);
    }
}

TEST_F(LanguagePopupTest, ChoosingAToggleAppliesAndStoresItsPositionPlusOne) {
    player->SetNumLanguage(1);
    auto* p = OpenListed<game::LanguagePopup>("Popup_Language");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Press("Popup_Language/Panel/Languages/Japanese"));
    EXPECT_EQ(player->NumLanguage(), 10);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese");
    EXPECT_EQ(OnIndex(p), 9) << "only one toggle on";
}
