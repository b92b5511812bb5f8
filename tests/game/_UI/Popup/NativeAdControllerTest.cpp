// The native-advertisement slot of the exit popup, the stage result and the continue offer:
// the own card while no advertisement has loaded, the loaded advertisement with its own clicks
// otherwise, the next advertisement asked for at once, and the stage's banner taken away.

#include "_UI/Popup/NativeAdController.h"

#include <gtest/gtest.h>

#include <functional>

#include "07. Settings/StaticGameSettings.h"
#include "_GamePlay/GameScene.h"
#include "_GamePlay/ProcessWide.h"
#include "_Module/AdmobNativeManager.h"
#include "_Module/ServicesBoot.h"
#include "_UI/Popup/GameExitPopup.h"
#include "_UI/Popup/StageEndPopups.h"
#include "engine/AdMediation.h"
#include "engine/Analytics.h"
#include "engine/Localization.h"
#include "engine/NativeAds.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/_UI/Popup/LobbyFixture.h"

using engine::NativeAds;
using engine::ui::UiInspect;
using game::EUnifiedNativeKind;
using game::NativeAdController;

namespace {

// Fixture for the exit-popup slot. The advertisement service, the link opener and the analytics
// log are static, so what one test leaves in them would be counted by the next one; they are
// cleared after the base set-up.
class NativeAdControllerTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        NativeAds::Reset();
        engine::UrlOpener::Reset();
        engine::Analytics::Reset();
    }
    // The counters and answers of the service go back to their start here. The table test relies
    // on it: its refused case ends with 2 load requests, and the case after it expects 1.
    void TearDown() override {
        NativeAds::Reset();
        engine::UrlOpener::Reset();
        LobbyTest::TearDown();
    }
    // The native-ads manager of the run, with its first load answered (or refused).
    void StartNativeAds() {
        // The manager asks for its first advertisement by itself, and three frames give the
        // service time to answer. A test that wants the load refused must say so before this call.
        engine::GameObject::Create("NativeAds")->AddComponent<game::AdmobNativeManager>();
        rt().RunFrames(3);
    }
    // The exit popup opened by the back key, its slot made.
    NativeAdController* OpenExitSlot() {
        // With no popup open, the back key opens the template named in BackKeyPop. The slot is
        // therefore made the way a player makes it, and calling this again after CloseExit builds
        // a fresh popup with a fresh slot.
        manager->BackKeyPop = game::GameExitPopup::kTemplate;
        manager->OnBackKey();
        rt().RunFrames(2);
        engine::GameObject* popup = UiInspect::Find(game::GameExitPopup::kTemplate);
        return popup ? popup->GetComponentInChildren<NativeAdController>() : nullptr;
    }
    // The back key now finds the exit popup on top and closes it. The half second lets the closing
    // animation end, so that the next search by name cannot find the old popup.
    void CloseExit() {
        manager->OnBackKey();
        Seconds(0.5f);
    }
    // Gives an empty string for a missing or hidden text, so comparing with an expected text also
    // proves that it is visible.
    static std::string Shown(const engine::Handle<engine::ui::Text>& t) {
        return t && t->gameObject()->activeInHierarchy() ? t->text() : "";
    }
    static std::string Picture(const engine::Handle<engine::ui::Image>& i) {
        return i && i->gameObject()->activeInHierarchy() && i->sprite ? i->sprite->id() : "";
    }
    // The comparison yields 0 or 1, so the sum is the number of events of that name.
    static int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : engine::Analytics::Events()) n += e.name == name;
        return n;
    }
};

}  // namespace

TEST_F(NativeAdControllerTest, WithoutAShownAdvertisementTheOwnCardOpensOurOtherGamesPage) {
    struct Case {
        const char* name;
        std::function<void()> before;
        int requestsAfter;  // loads asked of the service once the slot is made
    };
    // How the request counts come about: without a manager nobody asks, so 0. With loads refused,
    // the manager's first request and one more for the slot make 2. Without player data the first
    // request is the sole one, because the slot shows the own card although an advertisement is
    // ready.
    const Case cases[] = {
        {"no native-ads service in the run", [] {}, 0},
        {"every load refused",
         [this] {
             // Must come before the manager is made, since its first load is sent during
             // StartNativeAds.
             NativeAds::SetLoadsFail(true);
             StartNativeAds();
         },
         2},
        {"an advertisement loaded but no player data",
         [this] {
             StartNativeAds();
             // The player data is removed after the load has been answered, so what keeps the
             // advertisement out of the slot is the missing data and not a failed load. The step
             // lets the destruction take effect.
             engine::GameObject::Destroy(player->gameObject());
             rt().Step();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first tears that down and then
        // builds its own. The pairs stay balanced, and the framework's final TearDown belongs to
        // the last case.
        TearDown();
        SetUp();
        c.before();
        NativeAdController* slot = OpenExitSlot();
        ASSERT_NE(slot, nullptr);
        EXPECT_FALSE(slot->isAdLoaded);
        EXPECT_EQ(Shown(slot->adTitleText), "Another puzzle game of ours");
        EXPECT_EQ(Picture(slot->iconImage), "promo:store");
        EXPECT_EQ(Picture(slot->mainImage), "promo:ourgame");
        EXPECT_EQ(NativeAds::LoadRequests(), c.requestsAfter);

        ASSERT_TRUE(Press("Pop_GameExit/Panel/NativeAd/Button"));
        // Comparing the whole list proves that one press opened exactly one page. The press is
        // logged as our own event and not counted as a click on an advertisement.
        EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{game::StaticGameSettings::OurGameURL()});
        EXPECT_EQ(Events("NativeBanner_Button"), 1);
        EXPECT_EQ(NativeAds::Clicks(), 0);
    }
}

TEST_F(NativeAdControllerTest, ALoadedAdvertisementFillsTheSlotTakesItsClicksAndTheNextOneIsAskedFor) {
    StartNativeAds();
    // One request before the slot exists, so the 2 expected further down is the slot's own doing.
    ASSERT_EQ(NativeAds::LoadRequests(), 1);
    NativeAdController* slot = OpenExitSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->isAdLoaded);
    EXPECT_EQ(Shown(slot->adTitleText), "Test advertisement 1");
    EXPECT_EQ(Shown(slot->adInfomationText), "A local test advertisement: nothing is advertised.");
    EXPECT_EQ(Picture(slot->iconImage), "testad:icon:1");
    EXPECT_EQ(Picture(slot->mainImage), "testad:image:1");
    EXPECT_EQ(NativeAds::LoadRequests(), 2) << "the next advertisement is asked for at once";

    // The advertisement's icon area and its button are its own: no page of ours opens.
    ASSERT_TRUE(Press("Pop_GameExit/Panel/NativeAd/Button"));
    ASSERT_TRUE(Press("Pop_GameExit/Panel/NativeAd/IconArea"));
    // One click from the button and one from the icon area make 2; both belong to the
    // advertisement, so neither our link nor our event may appear.
    EXPECT_EQ(NativeAds::Clicks(), 2);
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_EQ(Events("NativeBanner_Button"), 0);

    // A language change leaves the advertisement's texts as they are.
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("French"));
    rt().Step();
    EXPECT_EQ(Shown(slot->adTitleText), "Test advertisement 1");
    // Set back because the language is changed through a static call and would otherwise still be
    // French for the slot opened below.
    engine::Localization::SetCurrentLanguage("English");

    // Closing and reopening makes a new slot, which must take the advertisement requested when the
    // first one was filled: number 2, not number 1 again.
    CloseExit();
    slot = OpenExitSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(Shown(slot->adTitleText), "Test advertisement 2") << "the next slot shows the advertisement asked for";
}

TEST_F(NativeAdControllerTest, EachPopupCarriesTheSlotOfItsPlacement) {
    game::StageEndPopups::Register();
    struct Case {
        const char* popup;
        EUnifiedNativeKind kind;
    };
    for (const Case& c : {Case{game::GameExitPopup::kTemplate, EUnifiedNativeKind::EXIT},
                          Case{"Popup_MissionClear", EUnifiedNativeKind::CLEAR},
                          Case{"Popup_BuyToRemainMove", EUnifiedNativeKind::CONTINUE}}) {
        SCOPED_TRACE(c.popup);
        // Built straight from the template, without the popup manager and without running a frame.
        // The kind must therefore be set while the template is built, not in a later start step.
        engine::GameObject* popup = engine::Templates::Instantiate(c.popup);
        ASSERT_NE(popup, nullptr);
        const NativeAdController* slot = popup->GetComponentInChildren<NativeAdController>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->nativeKind, c.kind);
        engine::GameObject::Destroy(popup);
    }
}

namespace {

// A stage entered through the loading screen with the run's services, as the lobby starts one.
class NativeAdControllerStageTest : public UiTest {
protected:
    // Process-wide state and the advertisement service are cleared before any scene exists. The
    // scene is registered before it is loaded by name, and the step lets its popup manager start.
    void SetUp() override {
        UiTest::SetUp();
        game::ProcessWide::Reset();
        NativeAds::Reset();
        engine::SceneManager::Register("MapForTest", [](engine::Scene&) {
            game::PopupManager::MakeInScene()->gameObject()->AddComponent<game::PopupList>();
        });
        ASSERT_TRUE(rt().LoadSceneImmediate("MapForTest"));
        rt().Step();
    }
    void TearDown() override {
        game::ProcessWide::Reset();
        NativeAds::Reset();
        UiTest::TearDown();
    }
};

}  // namespace

TEST_F(NativeAdControllerStageTest, TheContinueOffersSlotShowsTheAdvertisementInPlaceOfTheBanner) {
    game::ServicesBoot::Run();
    game::GameScene::Register();
    rt().RunFrames(10);  // the banner and the native advertisement have loaded
    // The stage number has to be in place before the loading screen starts the change to the game
    // scene.
    game::PopupManager::InputStageNumber(1);
    game::PopupManager::GetInstance()->CallLoadingTutorialPop("GameScene", 0);
    // The banner appears once the stage is uncovered, so waiting for it shows that the stage is
    // entered and also gives the last check something that can disappear. The wait gives up after
    // 600 frames.
    ASSERT_TRUE(rt().RunUntil([] { return engine::AdMediation::VisibleBanner().has_value(); }, 600));

    engine::GameObject* offer = game::PopupManager::GetInstance()->Open("Popup_BuyToRemainMove");
    ASSERT_NE(offer, nullptr);
    rt().RunFrames(2);
    const NativeAdController* slot = offer->GetComponentInChildren<NativeAdController>();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->isAdLoaded);
    // Number 1, because no earlier slot in this run has used the advertisement loaded at boot.
    EXPECT_EQ(UiInspect::TextOf("Popup_BuyToRemainMove/Panel/NativeAd/Title"), "Test advertisement 1");
    EXPECT_FALSE(engine::AdMediation::VisibleBanner().has_value());
}
