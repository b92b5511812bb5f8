/*
 * Lays out the in-stage buttons on their own canvas and keeps them in step with the GameUI
 * display. MakeInScene builds the row once and stores handles to the count labels and outlines;
 * LateUpdate then copies the display's strings and flags into them. Presses travel the other way,
 * to the stage, the popups or the display, which are looked up at the moment of the press.
 * AddPlayItemButton is a separate step that hangs one more button on the same canvas.
 */
#include "_UI/StageButtons.h"

#include "_GamePlay/GameUI.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_UI/Popup/BoosterSlots.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/StagePopupDoor.h"
#include "_UI/RewardAdsButton.h"
#include "engine/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {
// Centre height shared by the booster row and the pause button.
constexpr float kRowY = -830;
constexpr float kSize = 170;
// The play-item button: at the right of the top bar, under the moves and beside the missions.
constexpr engine::Vec2 kPlayItemAt{405, 505};
constexpr engine::Vec2 kPlayItemSize{170, 180};
// The mission guide's button: at the left of the top bar, beside the missions it lists.
constexpr engine::Vec2 kGuideAt{-405, 505};
constexpr engine::Vec2 kGuideSize{150, 150};
// The boosters the button offers, in the order of its draw (0 vertical, 1 horizontal line,
// 2 rhombus, 3 colour bomb), pictured without a colour: the block keeps its own.
constexpr const char* kPlayItemIcons[] = {"block:VERTICAL:NONE:1", "block:HORIZONTAL:NONE:1",
                                          "block:RHOMBUS:NONE:1", "block:COLOR_BOMB:NONE:1"};
}  // namespace

// The component sits on the canvas's own object, so AddPlayItemButton can later use gameObject()
// as the parent.
StageButtons* StageButtons::MakeInScene() {
    engine::Canvas* canvas = UiFactory::MakeCanvas("StageButtonsCanvas", 10);
    engine::GameObject* root = canvas->gameObject();
    auto* view = root->AddComponent<StageButtons>();
    for (int s = 0; s < kSlots; ++s) {
        // Centres at -400, -210, -20 and 170: buttons 170 wide leave gaps of 20, and the last ends
        // at 255, clear of the pause button's left edge at 352.
        const float x = -400 + 190 * static_cast<float>(s);
        // At 194 units square the outline reaches 12 units past the button on each side, which is
        // the rim the player sees.
        auto* outline = UiFactory::Panel(root, "Outline" + std::to_string(s), {kSize + 24, kSize + 24}, {x, kRowY},
                                         {1, 0.85f, 0.2f, 1}, 40);
        // Decoration takes no raycasts, so it cannot catch a press meant for the button; the
        // picture and badge follow the same rule.
        outline->raycastTarget = false;
        outline->gameObject()->SetActive(false);
        auto* button = UiFactory::MakeButton(root, "Booster" + std::to_string(s), "", {kSize, kSize}, {x, kRowY},
                                             false, {0.16f, 0.2f, 0.34f, 0.95f});
        auto* picture = UiFactory::Picture(button->gameObject(), "Picture", BoosterSlots::Picture(s),
                                           {kSize * 0.8f, kSize * 0.8f});
        picture->raycastTarget = false;
        // Centred at (65, -65) from the button's middle, so the badge overhangs the lower right
        // corner by 15 units sideways and 8 downwards.
        auto* badge = UiFactory::Panel(button->gameObject(), "Badge", {70, 56}, {kSize / 2 - 20, -kSize / 2 + 20},
                                       {0.85f, 0.25f, 0.25f, 1}, 24);
        badge->raycastTarget = false;
        auto* count = UiFactory::Label(badge->gameObject(), "Count", "", {70, 56}, {0, 0}, 36, {1, 1, 1, 1});
        view->counts[static_cast<std::size_t>(s)] = count;
        view->outlines[static_cast<std::size_t>(s)] = outline;
        // The stage numbers its items from 1, so slot 0 sends 1 and slot 3 sends 4. The number is
        // captured by value because the loop variable is gone when the press comes.
        const int item = s + 1;
        button->onClick.AddListener([item] {
            if (StageManager* stage = StageManager::GetInstance()) stage->ClickItemButton(item);
        });
    }
    auto* pause = UiFactory::MakeButton(root, "Pause", "II", {kSize * 0.8f, kSize * 0.8f}, {420, kRowY}, false,
                                        {0.3f, 0.55f, 0.85f, 1});
    pause->onClick.AddListener([] {
        PopupManager* m = PopupManager::GetInstance();
        if (!m) return;
        // The door is found on the popup manager's own object; during fever the pause opens
        // through its bonus-game path instead of the usual one.
        if (auto* door = m->gameObject()->GetComponent<StagePopupDoor>()) {
            if (StageManager::IsFeverOn) door->OnBonusGamePause();
            else door->OnGamePause();
        }
    });
    auto* guide = UiFactory::MakeButton(root, "MissionGuide", "?", kGuideSize, kGuideAt, false,
                                        {0.3f, 0.55f, 0.85f, 1});
    guide->onClick.AddListener([] {
        // Like a swap, only while the board waits for the player.
        const LogicManager* logic = LogicManager::GetInstance();
        const StageManager* stage = StageManager::GetInstance();
        // A missing stage blocks the press, but a missing LogicManager does not: only one that
        // exists and is in another state does.
        if (!stage || (logic && !logic->IsState("WAITUSERINPUT"))) return;
        if (GameUI* ui = stage->gameUI.get()) ui->ShowMissionGuid();
    });
    return view;
}

RewardAdsButton* StageButtons::AddPlayItemButton(GameUI& ui) {
    auto* button = UiFactory::MakeButton(gameObject(), "PlayItemAds", "", kPlayItemSize, kPlayItemAt, false,
                                         {0.45f, 0.35f, 0.85f, 1});
    engine::GameObject* g = button->gameObject();
    // The caption is empty, so its child object is switched off and the icons and badge make up
    // the face.
    if (auto* label = g->FindChild("Label")) label->SetActive(false);
    auto* r = g->AddComponent<RewardAdsButton>();
    r->RewardType = ERewardType::PLAY;
    // The four icons are stacked at the same spot, so they are meant to be shown one at a time.
    // Their order in rewardItemObj must stay that of kPlayItemIcons, as the index is what ties a
    // picture to a booster.
    for (const char* icon : kPlayItemIcons) {
        auto* picture = UiFactory::Picture(g, "Icon", icon, {110, 110}, {0, 20});
        picture->raycastTarget = false;
        r->rewardItemObj.emplace_back(picture->gameObject());
    }
    // The advertisement mark: a play sign on a small badge.
    auto* badge = UiFactory::Panel(g, "Badge", {64, 52}, {0, -62}, {0.95f, 0.3f, 0.35f, 1}, 20);
    badge->raycastTarget = false;
    UiFactory::Label(badge->gameObject(), "Play", "\u25B6", {64, 52}, {0, 0}, 34, {1, 1, 1, 1});
    // The listener holds a handle, not the raw pointer, and resolves it at each press; if the
    // component is gone, the press does nothing.
    engine::Handle<RewardAdsButton> self(r);
    button->onClick.AddListener([self] {
        if (RewardAdsButton* b = self.get()) b->ShowAds();
    });
    g->SetActive(false);  // the display shows it
    ui.reward_PlayItemObj = r;
    return r;
}

// Runs after the frame's updates, so changes they make to the display appear in the same frame.
// Without a stage or display the buttons keep their last look.
void StageButtons::LateUpdate() {
    const StageManager* stage = StageManager::GetInstance();
    const GameUI* ui = stage ? stage->gameUI.get() : nullptr;
    if (!ui) return;
    for (std::size_t s = 0; s < kSlots; ++s) {
        // Text and active state are written only when they differ, which spares needless changes
        // on frames where nothing moved.
        if (engine::ui::Text* t = counts[s].get(); t && t->text() != ui->itemCounts[s]) t->SetText(ui->itemCounts[s]);
        if (engine::ui::Image* o = outlines[s].get(); o && o->gameObject()->activeSelf() != ui->itemOutlines[s])
            o->gameObject()->SetActive(ui->itemOutlines[s]);
    }
}

}  // namespace game
