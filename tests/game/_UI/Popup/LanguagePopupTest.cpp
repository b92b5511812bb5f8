/*
 * Checks the choice of language from the stored number to the drawn picture. Opening the popup
 * settles on a language, switches its toggle on, stores its number and applies it to the
 * localization; pressing another toggle does the same for that one. Texts bound to a term must
 * then change in each open popup at once, and a settings popup must show visible text in each of
 * seven scripts. Stored numbers start at 1 and toggle positions at 0, so the two always differ by
 * one.
 */
#include "_UI/Popup/LanguagePopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "_Module/LanguageManager.h"
#include "engine/Localization.h"
#include "engine/OffscreenCanvas.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInspect.h"
#include "engine/ui/UiRenderer.h"

#include "game/_UI/Popup/LobbyFixture.h"

using engine::SystemLanguage;

class LanguagePopupTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // `LanguageManager` is created after the lobby, and the popup tests rely on it to turn a
        // number into a language.
        engine::GameObject::Create("LanguageManager")->AddComponent<game::LanguageManager>();
    }
    // Every text node shown on screen.
    std::vector<engine::ui::Text*> ShownTexts() {
        std::vector<engine::ui::Text*> out;
        for (engine::ui::Text* t : rt().FindObjectsOfType<engine::ui::Text>())
            if (t->isActiveAndEnabled() && !t->text().empty()) out.push_back(t);
        return out;
    }
    // Returns the first toggle that is on, or -1 when none is. A second one further down the list
    // would go unnoticed.
    int OnIndex(game::LanguagePopup* p) const {
        for (std::size_t i = 0; i < p->_language.size(); ++i)
            if (p->_language[i]->GetComponent<engine::ui::Toggle>()->isOn()) return static_cast<int>(i);
        return -1;
    }
};

// A stored number from 1 to 16 wins over the device: 14 stays 14 on a French device. Otherwise, as
// with 0, -3, 17 or 1000, the device language is looked up, so 17 on a German device becomes 3. A
// device language without an entry, such as Dutch or plain Chinese, ends at number 1.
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
        // The popup chooses only when it opens, so it is closed and given time to go before the
        // next case; otherwise that case could meet the old one.
        manager->CloseAllPopups();
        Seconds(0.5f);
    }
}

// Japanese is the toggle at position 9, so 10 is stored.
TEST_F(LanguagePopupTest, ChoosingAToggleAppliesAndStoresItsPositionPlusOne) {
    player->SetNumLanguage(1);
    auto* p = OpenListed<game::LanguagePopup>("Popup_Language");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Press("Popup_Language/Panel/Languages/Japanese"));
    EXPECT_EQ(player->NumLanguage(), 10);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese");
    EXPECT_EQ(OnIndex(p), 9) << "only one toggle on";
}

// Texts bound to a term follow the language the moment it is chosen, in every popup that is
// open; a text that was translated once and stored as a literal would stay in the old language.
TEST_F(LanguagePopupTest, ChoosingALanguageChangesEveryShownTextAtOnce) {
    player->SetNumLanguage(1);  // English
    // Several popups are left open on purpose: the change has to reach those underneath, not just
    // the one with the toggles.
    ASSERT_NE(OpenListed<game::PopupSetting>("Pop_GameExit"), nullptr);
    ASSERT_NE(OpenListed<game::PopupSetting>("Popup_Shop_Coin"), nullptr);
    ASSERT_NE(OpenListed<game::PopupSetting>("Popup_Setup_AOS"), nullptr);
    Seconds(1);
    ASSERT_TRUE(Press("Popup_Setup_AOS/Panel/Language"));
    Seconds(1);
    ASSERT_EQ(engine::Localization::CurrentLanguage(), "English");

    // Has to be collected while English is the current language, because `Translate` answers in
    // the current one.
    std::set<std::string> english;  // every English text of the table
    for (const std::string& term : engine::Localization::Terms()) english.insert(engine::Localization::Translate(term));
    int bound = 0;
    // Counts the shown texts that carry a term. The minimum below keeps the test from passing
    // merely because hardly any bound text is on screen.
    for (engine::ui::Text* t : ShownTexts()) bound += t->term().empty() ? 0 : 1;
    ASSERT_GE(bound, 10) << "the open popups show their texts through terms";

    for (const char* language : {"Japanese", "Russian", "Arabic"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Press(std::string("Popup_Language/Panel/Languages/") + language));
        ASSERT_EQ(engine::Localization::CurrentLanguage(), language);
        int changed = 0;
        for (engine::ui::Text* t : ShownTexts()) {
            const std::string where = engine::ui::UiInspect::PathOf(t->gameObject());
            if (!t->term().empty()) {
                // A bound text must equal its term in the new language with its arguments filled
                // in again, so a text that changes but loses its number still fails.
                EXPECT_EQ(t->text(), engine::ui::Text::Format(engine::Localization::Translate(t->term()), t->args()))
                    << where;
                // Counts texts that match no English entry of the whole table, not just their own,
                // so a translation that happens to equal some English text is not counted.
                changed += english.count(t->text()) ? 0 : 1;
            } else {
                EXPECT_EQ(english.count(t->text()), 0u) << where << " shows the English '" << t->text()
                                                        << "' as a fixed text";
            }
        }
        // Two texts may read the same as in English; with 10 bound texts at least 8 must differ.
        EXPECT_GE(changed, bound - 2) << "nearly every bound text reads differently from English";
    }
}

namespace {
// Compares red, green and blue of each four-byte pixel and ignores alpha. It stops at the end of
// the shorter buffer, so pictures of different size are compared only over their common length.
int DifferentPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
    return n;
}
}  // namespace

// The settings popup drawn in a language of each script: its texts are drawn (the picture
// differs from the same popup with its texts switched off). TP_TEXT_SHOTS=<folder> keeps the
// pictures.
TEST_F(LanguagePopupTest, ThePopupIsDrawnWithTextInEveryScript) {
    constexpr int kW = 540, kH = 960;
    engine::Screen::SetSize(kW, kH);
    const struct {
        const char* script;
        const char* language;
    } cases[] = {{"Latin", "French"},       {"Cyrillic", "Russian"},      {"Korean", "Korean"},
                 {"Japanese", "Japanese"},  {"Chinese", "Chinese (SW)"}, {"Thai", "Thai"},
                 {"Arabic", "Arabic"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        int number = 1;
        // Searches by name, so the test does not depend on the order of the table. An unknown name
        // stops at the last number, and the check of the current language below then reports it.
        while (number < game::LanguageManager::kLanguageCount &&
               std::string(game::LanguageManager::LanguageName(number)) != c.language)
            ++number;
        game::LanguageManager::GetInstance()->SetLanguage(number);
        ASSERT_EQ(engine::Localization::CurrentLanguage(), c.language);
        ASSERT_NE(OpenListed<game::PopupSetting>("Popup_Setup_AOS"), nullptr);
        Seconds(1);
        // Each call uses a new canvas cleared to opaque black, so nothing of one picture remains
        // in the next. `keep` is true only for the picture with texts, the only one that may be
        // saved.
        auto draw = [&](bool keep) {
            engine::OffscreenCanvas canvas(kW, kH);
            EXPECT_TRUE(canvas.ok());
            canvas.draw().Clear({0, 0, 0, 1});
            engine::ui::UiRenderer::DrawAll(canvas.draw(), kH);
            const char* dir = std::getenv("TP_TEXT_SHOTS");
            if (dir && keep) {
                EXPECT_TRUE(canvas.SavePng(std::string(dir) + "/popup-" + c.script + ".png"));
            }
            return canvas.ReadRgba();
        };
        const auto withText = draw(true);
        // The list is taken once and used for both switches, because `ShownTexts` would no longer
        // find the texts after they are disabled.
        const auto texts = ShownTexts();
        ASSERT_GE(texts.size(), 5u);
        for (engine::ui::Text* t : texts) t->SetEnabled(false);
        const auto without = draw(false);
        for (engine::ui::Text* t : texts) t->SetEnabled(true);
        // 2000 is about 0.4 % of the 518400 pixels. No frame runs between the two pictures, so an
        // animation cannot account for the difference.
        EXPECT_GT(DifferentPixels(withText, without), 2000) << "the texts leave marks on the picture";
        manager->CloseAllPopups();
        Seconds(1);
    }
}
