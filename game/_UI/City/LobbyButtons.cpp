/*
 * Adds the lobby's buttons to the main scene through a single build step, which runs after the
 * scene's own bars, columns and controller exist. The bars are found by object name and the
 * columns through AddWidget; a button whose parent is missing is left out. The click handlers look
 * up the popup manager when pressed, so they keep no pointer to it.
 */
#include "_UI/City/LobbyButtons.h"

#include "_UI/City/MainScene.h"
#include "_UI/City/MainSceneController.h"
#include "_UI/Popup/GameExitPopup.h"
#include "_UI/Popup/LobbyPopups.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

// Accepts a null button and passes null on, so callers need not check what MakeButton returned.
engine::ui::Text* LobbyButtons::SetLabelSize(engine::ui::Button* b) {
    engine::GameObject* label = b ? b->gameObject()->FindChild("Label") : nullptr;
    auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr;
    if (text) text->fontSize = kLabelSize;
    return text;
}

namespace {

// Takes the popup to open as a pointer to a PopupManager method without parameters, which the
// click handler calls on the current manager.
void AddButton(MainScene::Side side, const char* name, const char* term, engine::Color color,
               engine::GameObject* (PopupManager::*open)()) {
    engine::ui::RectTransform* node = MainScene::AddWidget(side, name);
    if (!node) return;
    auto* b = UiFactory::MakeButton(node->gameObject(), "Button", term, {MainScene::kWidgetSize, MainScene::kWidgetSize},
                                    {0, 0}, true, color);
    LobbyButtons::SetLabelSize(b);
    b->onClick.AddListener([open] {
        if (PopupManager* m = PopupManager::GetInstance()) (m->*open)();
    });
}

// This method takes an argument and so does not fit AddButton's pointer type; the shop button is
// therefore built by hand in Register.
engine::GameObject* OpenMainShop(PopupManager* m) { return m->OnClickShopMainButton(false); }

// The achievements screen's button, in the top bar between the themes and the gold: the widget
// columns have no room left above the map.
void AddAchievementsButton() {
    engine::GameObject* bar = engine::Runtime::Get().Find("TopBar");
    if (!bar) return;
    auto* b = UiFactory::MakeButton(bar, "AchievementsButton", "Achievements", {330, 100}, {-95, 0}, true,
                                    {0.55f, 0.42f, 0.75f, 1});
    LobbyButtons::SetLabelSize(b);
    b->onClick.AddListener([] {
        if (PopupManager* m = PopupManager::GetInstance()) m->OpenAchievement();
    });
}
// The package offers' button at the right of the bottom bar, hidden until the main scene's
// controller shows it (from 50 cleared stages).
void AddPackageButton() {
    engine::GameObject* bar = engine::Runtime::Get().Find("BottomBar");
    auto* controller = engine::Runtime::Get().FindObjectOfType<MainSceneController>();
    // Without the controller nothing would ever show the button, so it is not created at all.
    if (!bar || !controller) return;
    auto* b = UiFactory::MakeButton(bar, "PackageButton", "Packages", {220, 150}, {405, 0}, true,
                                    {0.95f, 0.45f, 0.55f, 1});
    LobbyButtons::SetLabelSize(b);
    b->onClick.AddListener([] {
        if (PopupManager* m = PopupManager::GetInstance()) m->OnPackagePopup();
    });
    b->gameObject()->SetActive(false);
    // MainSceneController's Start shows the button through this field, so it has to be set by
    // then.
    controller->packageButton = b->gameObject();
}
}  // namespace

void LobbyButtons::Register() {
    LobbyPopups::Register();
    // The key makes a repeated Register replace the step instead of adding a second set of
    // buttons.
    MainScene::AddBuildStep("LobbyButtons", [] {
        // Set in each build, because the scene makes its popup manager anew.
        if (PopupManager* m = PopupManager::GetInstance()) m->BackKeyPop = GameExitPopup::kTemplate;
        AddAchievementsButton();
        AddPackageButton();
        AddButton(MainScene::Side::Left, "SettingsButton", "Settings", {0.45f, 0.5f, 0.6f, 1}, &PopupManager::OnClickSetup);
        engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Right, "ShopButton");
        if (!node) return;
        auto* b = UiFactory::MakeButton(node->gameObject(), "Button", "Shop", {MainScene::kWidgetSize, MainScene::kWidgetSize},
                                        {0, 0}, true, {0.95f, 0.6f, 0.2f, 1});
        LobbyButtons::SetLabelSize(b);
        b->onClick.AddListener([] {
            if (PopupManager* m = PopupManager::GetInstance()) OpenMainShop(m);
        });
    });
}

}  // namespace game
