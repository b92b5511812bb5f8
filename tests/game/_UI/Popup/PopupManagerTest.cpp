/*
 * Exercises the popup manager as the owner of the open popups: they are children of its object,
 * the last child is the topmost, and a back key goes down that order to the first one that can
 * take it. The test popups write each call to a shared log, so the tests compare what happened and
 * in which order. A popup made by Open does its opening work in its next frame, and a closing one
 * stays a child until its animation ends, which is why many steps run a frame before they look.
 * The later part pauses and resumes the application to see whether a pause popup, an app-open
 * advertisement or nothing follows.
 */
#include "_UI/Popup/PopupManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "07. Settings/StaticGameSettings.h"
#include "_Module/GpgsManager.h"
#include "engine/Application.h"
#include "engine/GameServices.h"
#include "game/_Module/AdFixture.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Tutorial/TutorialController.h"
#include "_UI/Popup/GetCoinPopup.h"
#include "_UI/Popup/PopupList.h"
#include "game/_UI/Popup/PopupFixture.h"
#include "_UI/UserGold.h"
#include "engine/DeviceInfo.h"
#include "engine/Input.h"
#include "engine/UrlOpener.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiInspect.h"

using engine::GameObject;
using engine::ui::UiInspect;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PopupManagerTest : public PopupTest {};


}  // namespace

TEST_F(PopupManagerTest, TheBackKeyGoesToTheTopmostActivePopupOrOpensTheBackKeyPopup) {
    struct Case {
        const char* what;
        std::vector<std::string> open;  // in order; "-" before a name: opened inactive (queued)
        std::string extraChild;         // "coin" or "stray" on top
        bool stageClear, itemAnimation;
        std::vector<std::string> want;  // the log of the key
        // Counted one frame after the key, when a popup that was told to close is still animating
        // out and so still counts. That is why the first case, where B closes over A, expects 2
        // and not 1.
        int childrenAfter;
    };
    const std::vector<Case> cases = {
        {"top popup", {"Popup_A", "Popup_B"}, "", false, false, {"B back", "B off"}, 2},
        {"queued top is skipped", {"Popup_A", "-Popup_B"}, "", false, false, {"A back", "A off"}, 2},
        {"an empty back key swallows it", {"Popup_A", "Popup_Quiet"}, "", false, false, {"Quiet back"}, 2},
        {"none open: the back-key popup", {}, "", false, false, {"B open"}, 1},
        {"victory ceremony: nothing", {"Popup_A"}, "", true, false, {}, 1},
        {"booster animation: nothing", {"Popup_A"}, "", false, true, {}, 1},
        {"a coin animation survives and is passed", {"Popup_A"}, "coin", false, false, {"A back", "A off"}, 2},
        {"a stray child is removed first", {"Popup_A"}, "stray", false, false, {"A back", "A off"}, 1},
        {"stray removed even when the key is off", {"Popup_A"}, "stray", false, true, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Destroying takes effect with the frame, so the child count falls only after the step;
        // without it the loop would never end.
        while (manager->gameObject()->childCount() > 0) {
            GameObject::Destroy(manager->gameObject()->GetChild(0));
            rt().Step();
        }
        manager->BackKeyPop = "Popup_B";
        manager->IsStageClear = c.stageClear;
        manager->IsItemAnimation = c.itemAnimation;
        for (const std::string& name : c.open) {
            const bool queued = name[0] == '-';
            GameObject* g = manager->Open(queued ? name.substr(1) : name);
            // Deactivated before its first frame, so it stays queued: it has not opened, and the
            // key must pass over it to the popup below.
            if (queued) g->SetActive(false);
        }
        // Added after the popups and therefore on top. The manager tells the two kinds apart: a
        // coin animation is kept and passed over, while an object that is no popup is removed.
        if (c.extraChild == "coin") GameObject::Create("Coins", manager->gameObject())->AddComponent<game::GetCoinPopup>();
        if (c.extraChild == "stray") GameObject::Create("Stray", manager->gameObject());
        rt().Step();
        // Drops the lines written while the popups opened, so the log holds just the effects of
        // the key.
        log.clear();
        manager->OnBackKey();
        // A popup opened by the key writes its "open" line in its first frame, so one frame must
        // pass before the log is compared.
        rt().Step();
        EXPECT_EQ(log, c.want);
        int live = 0;
        // Children already marked for destruction may still be listed, so they are not counted.
        // For the stray over A, this leaves 1.
        for (int i = 0; i < manager->gameObject()->childCount(); ++i)
            live += manager->gameObject()->GetChild(i)->IsPendingDestroy() ? 0 : 1;
        EXPECT_EQ(live, c.childrenAfter);
        manager->IsStageClear = manager->IsItemAnimation = false;
    }
}

TEST_F(PopupManagerTest, AnActivePracticeTutorialTakesTheKeyFirst) {
    auto* stage = GameObject::Create("StageManager")->AddComponent<game::StageManager>();
    GameObject* shown = GameObject::Create("Tutorial");  // shown: the tutorial runs
    stage->tutorialController = shown->AddComponent<game::TutorialController>();
    OpenNow("Popup_A");
    log.clear();
    manager->OnBackKey();
    EXPECT_FALSE(shown->activeSelf()) << "the key ends the tutorial";
    // The popup must not see the key that ended the tutorial. With the tutorial hidden, the second
    // key reaches it as usual.
    EXPECT_TRUE(log.empty());
    manager->OnBackKey();
    EXPECT_EQ(log, (std::vector<std::string>{"A back", "A off"}));
}

TEST_F(PopupManagerTest, AHeldKeyActsEveryHalfSecondThenOpensThePausePopupOnce) {
    manager->BackKeyPop = "Popup_Quiet";
    OpenNow("Popup_A");
    OpenNow("Popup_B");
    Seconds(0.5f);  // the key is off for the first half second of a scene
    log.clear();
    // The key stays down until it is released further below, so from here time alone decides how
    // often it acts.
    engine::Input::InjectBackKeyHeld(true);
    rt().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"B back", "B off"}));
    // Half a second is 32 frames at 64 a second. After 16 nothing has been repeated, and the next
    // 16 bring the second action, which closes A. Another 32 bring the third, which finds nothing
    // open and opens the pause popup.
    Seconds(0.25f);
    EXPECT_EQ(log.size(), 2u);  // not yet again
    Seconds(0.25f);
    EXPECT_EQ(log.size(), 4u);  // A closed
    Seconds(0.5f);
    rt().Step();  // the pause popup opened in the last of those frames runs in this one
    EXPECT_EQ(log.back(), "Quiet open");
    Seconds(1.0f);              // the quiet popup now swallows every repeat
    engine::Input::InjectBackKeyHeld(false);
    Seconds(1.0f);
    // Counts openings alone, since each repeat also writes a "Quiet back" line to the log.
    int pauses = 0;
    for (const auto& line : log) pauses += line == "Quiet open";
    EXPECT_EQ(pauses, 1);
}

TEST_F(PopupManagerTest, CloseAllClosesEveryPopupAlsoOneThatHasNotOpenedYet) {
    OpenNow("Popup_A");
    OpenNow("Popup_B");
    // One for each popup that has run its opening frame. The popup added next has not, so closing
    // all three must take off 2 and not 3.
    EXPECT_EQ(manager->notchCount, 2);
    manager->Open("Popup_Quiet");  // not run yet
    log.clear();
    manager->CloseAllPopups();
    // Topmost first, the reverse of the order of opening, and the unopened popup is closed too.
    EXPECT_EQ(log, (std::vector<std::string>{"Quiet off", "B off", "A off"}));
    Seconds(0.5f);  // the closing animations end
    EXPECT_EQ(manager->gameObject()->childCount(), 0);
    EXPECT_EQ(manager->notchCount, 0);  // the unopened one took nothing off
    // Closed before its first frame, it must not open during the half second that has passed
    // since.
    for (const auto& line : log) EXPECT_NE(line, "Quiet open");
}

TEST_F(PopupManagerTest, AClosingPopupsButtonsActNeverTwice) {
    OpenNow("Popup_A");
    Seconds(0.3f);  // fully open
    ASSERT_TRUE(UiInspect::Press("Popup_A/Panel/CloseButton"));
    rt().Step();
    // Makes sure that the second press meets the same popup while it is closing; otherwise the
    // test would pass without proving anything.
    ASSERT_TRUE(UiInspect::IsShown("Popup_A"));  // still animating out
    // The press finds the button and returns true, yet the handler must not run again, so the log
    // holds a single "close pressed".
    ASSERT_TRUE(UiInspect::Press("Popup_A/Panel/CloseButton"));
    rt().Step();
    int presses = 0;
    for (const auto& line : log) presses += line == "A close pressed";
    EXPECT_EQ(presses, 1);
    Seconds(0.3f);
    EXPECT_EQ(UiInspect::Find("Popup_A"), nullptr);
}

TEST_F(PopupManagerTest, ThePopupBlocksTheScreenBeneathItUntilItIsGone) {
    engine::Canvas* screen = engine::ui::UiFactory::MakeCanvas("Screen", 0);
    int presses = 0;
    // At y -700 the button is clear of the 600-high popup frame, so what stops the press is the
    // popup's cover over the whole screen and not its panel.
    engine::ui::UiFactory::MakeButton(screen->gameObject(), "Play", "Play", {300, 120}, {0, -700})
        ->onClick.AddListener([&] { ++presses; });
    OpenNow("Popup_A");
    // True means that the button was found, not that it was clicked; the counter tells whether the
    // press arrived.
    ASSERT_TRUE(UiInspect::Press("Play"));
    rt().Step();
    EXPECT_EQ(presses, 0);
    manager->CloseAllPopups();
    Seconds(0.3f);
    ASSERT_TRUE(UiInspect::Press("Play"));
    rt().Step();
    EXPECT_EQ(presses, 1);
}

TEST_F(PopupManagerTest, TheNotchCountNeverGoesBelowZero) {
    // The count runs 0, 1, 0, 0 and then 1. Without the floor at zero it would run -1, 0, -1, -2
    // and end at -1, so the final 1 also shows that no debt is carried along.
    manager->SetNotchHighlight(false);
    manager->SetNotchHighlight(true);
    manager->SetNotchHighlight(false);
    manager->SetNotchHighlight(false);
    EXPECT_EQ(manager->notchCount, 0);
    manager->SetNotchHighlight(true);
    EXPECT_EQ(manager->notchCount, 1);
}

namespace {
// Undoes the URL escaping (for reading a link back).
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Needs two characters after the percent sign: "%20" at the end of the text is decoded,
        // while a cut-off "%2" is copied as it stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            // Reads the two characters as a hexadecimal number, so "%2B" gives 43, the plus sign.
            // std::stoi throws if they are not hexadecimal, so this is meant for links that have
            // been escaped.
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own step then passes the percent sign.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

TEST_F(PopupManagerTest, TheSupportMailEscapesEveryFieldSoTheDeviceCannotAddOne) {
    // The model holds the characters that have a meaning in a link (an ampersand, question mark,
    // equals sign, hash and percent sign) as well as spaces and a line break, so leaving any of
    // them unescaped shows up below.
    engine::DeviceInfo::SetDeviceModel("Pix & Co ?x=1 #2 100%\nBcc: x@y");
    engine::DeviceInfo::SetOperatingSystem("Linux 6.1 +rt");
    engine::UrlOpener::Reset();
    manager->OnClickServiceCenter();
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    // Copied before the opener is reset. The device values are also reset before the checks, so a
    // failing check cannot leave them behind for other tests.
    const std::string link = engine::UrlOpener::Opened()[0];
    engine::DeviceInfo::Reset();
    engine::UrlOpener::Reset();

    // rfind with position 0 looks at the very start and nowhere else, so a result of 0 means that
    // the link begins with this text.
    EXPECT_EQ(link.rfind("mailto:" + game::StaticGameSettings::SupportMail() + "?subject=", 0), 0u);
    // One query, two fields, nothing that ends the address or starts a fragment.
    EXPECT_EQ(std::count(link.begin(), link.end(), '?'), 1);
    EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1);
    EXPECT_EQ(link.find('#'), std::string::npos);
    EXPECT_EQ(link.find('\n'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(link.find('+'), std::string::npos);  // spaces are %20, a plus is %2B
    // 9 is the length of "?subject=", so this is where the subject's own text starts. The 6 used
    // for the body below is the length of "&body=".
    const size_t subject = link.find("?subject=") + 9, body = link.find("&body=");
    EXPECT_EQ(Unescape(link.substr(subject, body - subject)), "Quorvane Match 3 Puzzle Cs Report");
    // Decoding gives back the device values unchanged, so escaping loses nothing and the line
    // break stays inside the body.
    EXPECT_EQ(Unescape(link.substr(body + 6)),
              "_____\n\nDevice Model : Pix & Co ?x=1 #2 100%\nBcc: x@y\n\nDevice OS : Linux 6.1 +rt\n\n_____");
}

TEST_F(PopupManagerTest, ComboBannersOpenOutsideTheBackKeyFromSixCombos) {
    // Plain banners stand in for the three templates. They are removed at the end of this test,
    // because the fixture unregisters just its own popups.
    for (const char* name : {"Popup_Combo_Nice", "Popup_Combo_Perfect", "Popup_Combo_Fantastic"})
        engine::Templates::Register(name, [](GameObject& g) { game::PopupFrame::BuildBanner(g, {600, 200}, "!"); });
    manager->gameObject()->AddComponent<game::PopupList>();
    struct Case {
        int combo;
        const char* want;
    };
    // Five combos give no banner, six, seven and eight each have their own, and nine shows that
    // higher counts stay with the last one.
    for (const Case& c : {Case{5, ""}, Case{6, "Popup_Combo_Nice"}, Case{7, "Popup_Combo_Perfect"},
                          Case{8, "Popup_Combo_Fantastic"}, Case{9, "Popup_Combo_Fantastic"}}) {
        GameObject* g = manager->OnComboPop(c.combo);
        EXPECT_EQ(g ? g->name() : std::string(), c.want) << c.combo;
        if (g) {
            // The banner sits beside the manager's object and not under it. The back key works
            // through the manager's children, so it can neither close a banner nor be held up by
            // one.
            EXPECT_EQ(g->parent(), manager->gameObject()->parent());
            GameObject::Destroy(g);
        }
    }
    for (const char* name : {"Popup_Combo_Nice", "Popup_Combo_Perfect", "Popup_Combo_Fantastic"})
        engine::Templates::Unregister(name);
}

// ---------------------------------------------------------------- back from the background

namespace {

// Adds the application's pause state to the advertisement fixture. It is reset on both sides of a
// test, since a leftover paused state would turn the next pause into no change at all.
class PopupManagerResumeTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        engine::Application::Reset();
    }
    void TearDown() override {
        engine::Application::Reset();
        // A static flag that one of the cases sets; left true, it would make later returns look as
        // if a sign-in were under way.
        game::GpgsManager::IsLoginLoading = false;
        AdTest::TearDown();
    }
};

}  // namespace

TEST_F(PopupManagerResumeTest, ReturningToAStageWithNoPopupPausesOrTriesAnAppOpenAdvertisement) {
    enum class Expect { Nothing, Pause, AppOpen };
    // The defaults describe the plain return to a stage that ends in an advertisement, so the
    // first row needs a name and nothing more. The other rows are filled by position, so a new
    // field in the middle shifts the values in each of them.
    struct Case {
        const char* name;
        const char* scene = "GameScene";
        bool backOnly = true;        // false: only the way to the background
        bool adsFree = false;
        bool appOpenReady = true;    // the app-open cool-down has passed
        bool popupOpen = false;
        bool tutorial = false;
        bool signingIn = false;
        bool beforeStart = false;
        Expect expect = Expect::AppOpen;
    };
    const Case cases[] = {
        {"with ads, cool-down passed: the advertisement"},
        {"with ads, cool-down running: the pause popup", "GameScene", true, false, false, false, false, false, false, Expect::Pause},
        {"ads-free: the pause popup", "GameScene", true, true, true, false, false, false, false, Expect::Pause},
        {"a popup is open", "GameScene", true, false, true, true, false, false, false, Expect::Nothing},
        {"an ads-free player with a popup open", "GameScene", true, true, true, true, false, false, false, Expect::Nothing},
        {"a practice tutorial runs", "GameScene", true, false, true, false, true, false, false, Expect::Nothing},
        {"a sign-in is under way", "GameScene", true, false, true, false, false, true, false, Expect::Nothing},
        {"before the manager has started", "GameScene", true, false, true, false, false, false, true, Expect::Nothing},
        {"in the lobby", "MainScene", true, true, true, false, false, false, false, Expect::Nothing},
        {"going to the background", "GameScene", false, true, true, false, false, false, false, Expect::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::Reset();
        Boot();
        if (std::string(c.scene) == "MainScene")
            engine::SceneManager::Register("MainScene", [](engine::Scene&) {
                game::PopupManager::MakeInScene()->BackKeyPop = "Popup_TestPause";
            });
        Enter(c.scene);
        game::PopupManager* manager = game::PopupManager::GetInstance();
        ASSERT_NE(manager, nullptr);
        auto* stage = engine::GameObject::Create("Managers")->AddComponent<game::StageManager>();
        if (c.tutorial)  // shown: the tutorial runs
            stage->tutorialController = engine::GameObject::Create("Tutorial")->AddComponent<game::TutorialController>();
        rt().Step();
        data->SetIsAdsFree(c.adsFree);
        ads->isAvailableForAD_AppOpen = c.appOpenReady;
        // Opened before the children are counted, so the popup that is already there is not taken
        // for a result of the return.
        if (c.popupOpen) manager->OpenPausePopup();
        game::GpgsManager::IsLoginLoading = c.signingIn;
        if (c.beforeStart) manager->isStart = false;
        // Both results are measured as differences from here, which keeps the popups and
        // impressions of the preparation out of them.
        const int children = manager->gameObject()->childCount();
        const int impressions = Count("ad_impression");

        engine::Application::SetPaused(true);
        // The "going to the background" case stops after the pause. It expects nothing, so the
        // pause popup has to come from the return and not from leaving.
        if (c.backOnly) engine::Application::SetPaused(false);
        rt().RunFrames(3);

        const int pauses = manager->gameObject()->childCount() - children;
        const int shown = Count("ad_impression") - impressions;
        EXPECT_EQ(pauses, c.expect == Expect::Pause ? 1 : 0);
        EXPECT_EQ(shown, c.expect == Expect::AppOpen ? 1 : 0);

        game::GpgsManager::IsLoginLoading = false;
        // The services are destroyed and another scene is loaded, so that the next case boots its
        // own set and finds no popups of this one.
        engine::GameObject::Destroy(services);
        rt().LoadSceneImmediate("BonusScene");
        rt().Step();
    }
}

TEST_F(PopupManagerResumeTest, OnlyAChangeIsPassedOn) {
    Boot();
    Enter("GameScene");
    // For an ads-free player a return leads to the pause popup, so counting popups counts the
    // returns that were passed on.
    data->SetIsAdsFree(true);
    // The application is not paused at this point, so this call changes nothing and must not count
    // as a return.
    engine::Application::SetPaused(false);  // a window that gains the focus it never lost
    rt().Step();
    EXPECT_EQ(PausePopups(), 0);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(true);   // minimised, then the focus lost with it
    engine::Application::SetPaused(false);
    engine::Application::SetPaused(false);
    rt().Step();
    // Two pauses and two resumes in a row hold just one change in each direction, hence one popup.
    EXPECT_EQ(PausePopups(), 1);
}

TEST_F(PopupManagerResumeTest, TheAchievementsScreenOpensOnlyWithTheGameServicesManager) {
    Boot();
    Enter("MainScene");
    game::PopupManager* manager = game::PopupManager::MakeInScene();
    rt().Step();
    manager->OpenAchievement();
    // Without the game services manager the request is simply dropped. It is not kept for later
    // either: after the manager is added and asked once, the total is 1 and not 2.
    EXPECT_EQ(engine::GameServices::AchievementScreensShown(), 0);
    services->AddComponent<game::GpgsManager>();
    rt().Step();
    manager->OpenAchievement();
    rt().RunFrames(3);  // signed out: the screen follows the sign-in, once
    EXPECT_EQ(engine::GameServices::AchievementScreensShown(), 1);
}
