// The intro's title logo by language: the stored language number decides, and without one the
// device's language.

#include "_UI/City/BISpriteChanger.h"

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "engine/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using namespace game;
using engine::SystemLanguage;
using engine::ui::UiInspect;
using Logo = BISpriteChanger::ELogo;

namespace {

class BISpriteChangerTest : public CityTest {
protected:
    // The device language is global state that outlives a test, so it is reset here to keep one
    // case from deciding the next.
    void TearDown() override {
        engine::DeviceInfo::Reset();
        CityTest::TearDown();
    }
    // Leaves a language number in the store as an earlier run would. The temporary player is
    // destroyed at once, so the boot that follows does not find a second one.
    static void StoreLanguage(int number) {
        auto* player = engine::GameObject::Create("StoredPlayer")->AddComponent<PlayerData>();
        player->SetNumLanguage(number);
        engine::GameObject::Destroy(player->gameObject());
    }
    // The scene's logo with the changer on it, run once for a player of language `number`; the
    // name of the picture it shows then.
    std::string LogoShown(int number, bool withLanguageLogos = true) {
        // The player and its language number must exist before the frame below runs, because the
        // changer picks the logo during that frame.
        engine::GameObject::Create("Player")->AddComponent<PlayerData>()->SetNumLanguage(number);
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Intro");
        auto* image = engine::ui::UiFactory::Picture(canvas->gameObject(), "Title", "logo:title", {900, 400});
        auto* changer = image->gameObject()->AddComponent<BISpriteChanger>();
        changer->_biImage = image;
        // When false, the three language pictures stay unset, as in a scene that has no logo for
        // the language.
        if (withLanguageLogos) {
            changer->_japaneseBI = engine::Sprite::Make("logo:title:Japanese");
            changer->_chineseBI_SW = engine::Sprite::Make("logo:title:Chinese (SW)");
            changer->_chineseBI_TW = engine::Sprite::Make("logo:title:Chinese (TW)");
        }
        // One frame is enough for the changer to run, so the picture can be read straight
        // afterwards.
        rt().Step();
        return image->sprite ? image->sprite->id() : "";
    }
};

}  // namespace

TEST(BISpriteChanger, TheStoredLanguageDecidesElseTheDevicesLanguage) {
    struct Case {
        int number;
        SystemLanguage device;
        Logo logo;
    };
    // The device language is chosen to disagree with the number wherever a number is set. Number
    // 11 on a Japanese device must still give CHINESE_SW, so a lookup that tried the device first
    // would fail.
    const Case cases[] = {
        {10, SystemLanguage::English, Logo::JAPANESE},
        {11, SystemLanguage::Japanese, Logo::CHINESE_SW},
        {12, SystemLanguage::ChineseSimplified, Logo::CHINESE_TW},
        // Any other chosen language keeps the scene's logo, whatever the device speaks.
        {1, SystemLanguage::Japanese, Logo::SCENE},
        {9, SystemLanguage::ChineseTraditional, Logo::SCENE},
        {13, SystemLanguage::ChineseSimplified, Logo::SCENE},
        {16, SystemLanguage::Japanese, Logo::SCENE},
        {99, SystemLanguage::Japanese, Logo::SCENE},  // a number outside the languages
        {-1, SystemLanguage::Japanese, Logo::SCENE},
        // None chosen: the device's language.
        {0, SystemLanguage::Japanese, Logo::JAPANESE},
        {0, SystemLanguage::ChineseSimplified, Logo::CHINESE_SW},
        {0, SystemLanguage::ChineseTraditional, Logo::CHINESE_TW},
        {0, SystemLanguage::Chinese, Logo::SCENE},  // Chinese without a script
        {0, SystemLanguage::Korean, Logo::SCENE},
        {0, SystemLanguage::English, Logo::SCENE},
        {0, SystemLanguage::Unknown, Logo::SCENE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " on " + engine::DeviceInfo::LanguageName(c.device));
        EXPECT_EQ(BISpriteChanger::LogoFor(c.number, c.device), c.logo);
    }
}

TEST_F(BISpriteChangerTest, ShowsTheLogoOfTheLanguageOnTheTitle) {
    struct Case {
        int number;
        SystemLanguage device;
        const char* shown;
    };
    const Case cases[] = {
        {10, SystemLanguage::English, "logo:title:Japanese"},
        {12, SystemLanguage::English, "logo:title:Chinese (TW)"},
        {2, SystemLanguage::Japanese, "logo:title"},
        {0, SystemLanguage::ChineseSimplified, "logo:title:Chinese (SW)"},
        {0, SystemLanguage::German, "logo:title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Must be set before LogoShown, which runs the changer. It matters just for the rows with
        // number 0: number 2 on a Japanese device keeps the scene's logo.
        engine::DeviceInfo::SetSystemLanguage(c.device);
        EXPECT_EQ(LogoShown(c.number), c.shown);
        // Clears the player and canvas of this case, so the next one does not meet two players
        // with different languages.
        engine::Runtime::Reset();
    }
}

TEST_F(BISpriteChangerTest, ALanguageWithoutItsOwnLogoKeepsTheScenesLogo) {
    // Number 11 selects CHINESE_SW, but its picture is unset, so the title must keep its sprite
    // and not go blank.
    EXPECT_EQ(LogoShown(11, false), "logo:title");
}

TEST_F(BISpriteChangerTest, TheIntroOfTheFirstArrivalCarriesTheChangedLogo) {
    // The number has to be stored before booting, because the boot makes its own player data and
    // the logo follows from what that loads.
    StoreLanguage(11);
    ASSERT_TRUE(BootToMap());
    rt().RunFrames(2);
    // Stops here if the title is not shown, since the lookup on the next line is dereferenced
    // without a check.
    ASSERT_TRUE(UiInspect::IsShown("Intro/Body/Title"));
    const auto* title = UiInspect::Find("Intro/Body/Title")->GetComponent<engine::ui::Image>();
    ASSERT_TRUE(title && title->sprite);
    EXPECT_EQ(title->sprite->id(), "logo:title:Chinese (SW)");
}
