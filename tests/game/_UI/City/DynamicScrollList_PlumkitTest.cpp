// The world map's banner row: what it says and the store page its button opens.

#include "_UI/City/DynamicScrollList_Plumkit.h"

#include <gtest/gtest.h>

#include "07. Settings/StaticGameSettings.h"
#include "CityFixture.h"
#include "engine/Localization.h"
#include "engine/LogCapture.h"
#include "engine/TempAssetRoot.h"
#include "engine/UrlOpener.h"
#include "engine/ui/Text.h"

using namespace game;
using engine::ui::UiInspect;

namespace {

class CrossBannerTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        engine::UrlOpener::Reset();
    }
    void TearDown() override {
        engine::UrlOpener::Reset();
        StaticGameSettings::Reload();  // back to the project's file
        CityTest::TearDown();
    }
    // On the map as after a stage, with `present` stages cleared.
    bool OnTheMap(int present) {
        StoreProgress(present);
        if (!BootToMap()) return false;
        LoadingImageManager::_isGameStart = false;
        engine::SceneManager::LoadScene("MainScene");
        rt().RunFrames(3);
        return Row() && Row()->activeInHierarchy();
    }
    // The banner row of the map.
    engine::GameObject* Row() const {
        const auto* map = engine::Runtime::Get().FindObjectOfType<DynamicScrollList_Plumkit>();
        return map ? map->bannerParent.get() : nullptr;
    }
};

}  // namespace

TEST_F(CrossBannerTest, TheRowsButtonOpensThePromotedStorePageOfTheSettings) {
    // A new player, one midway and one with every stage cleared: the row is there and opens
    // the same page.
    for (int present : {0, 700, StaticGameSettings::TotalStage}) {
        SCOPED_TRACE(present);
        engine::UrlOpener::Reset();
        ASSERT_TRUE(OnTheMap(present));
        ASSERT_TRUE(UiInspect::Press(Row()));
        rt().Step();
        EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{StaticGameSettings::CrossBannerURL()});
    }
}

TEST_F(CrossBannerTest, ARefusedAddressIsNotOpened) {
    ASSERT_TRUE(OnTheMap(3));
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "https://store.invalid/a page",
                                "intent://store#Intent;end"}) {
        SCOPED_TRACE(address);
        TempAssetRoot root;
        root.Write("Settings/StaticGameSettings.json", std::string(R"({"CrossBannerURL":")") + address + "\"}");
        StaticGameSettings::Reload();
        ASSERT_EQ(StaticGameSettings::CrossBannerURL(), address);
        engine::LogCapture log;
        ASSERT_TRUE(UiInspect::Press(Row()));
        rt().Step();
        EXPECT_TRUE(engine::UrlOpener::Opened().empty());
        EXPECT_FALSE(log.Lines().empty()) << "no line says the address was refused";
    }
}

TEST_F(CrossBannerTest, TheRowSaysWhatItsButtonDoesInEveryLanguage) {
    ASSERT_TRUE(OnTheMap(0));
    const auto* text = Row()->FindChild("Text")->GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->term(), "Map_Banner");
    for (const std::string& language : engine::Localization::Languages())
        EXPECT_TRUE(engine::Localization::HasText("Map_Banner", language)) << language;
}
