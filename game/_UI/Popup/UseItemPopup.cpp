/*
 * Builds and runs the small banner shown while a booster is armed. Register creates the picture
 * and shadow of every booster up front, all hidden, and ItemSetting later reveals the pair of one
 * slot and sets its name and description. The advertisement button hands its click to the
 * RewardAdsButton on it. Closing cancels the armed booster at the stage before the banner goes
 * away.
 */
#include "_UI/Popup/UseItemPopup.h"

#include "_GamePlay/StageManager.h"
#include "_UI/Popup/BoosterSlots.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/RewardAdsButton.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {
constexpr const char* kPlayItemIcons[] = {"block:VERTICAL:NONE:1", "block:HORIZONTAL:NONE:1", "block:RHOMBUS:NONE:1",
                                          "block:COLOR_BOMB:NONE:1"};

// The advertisement button at the panel's right, under the close button: the booster it places
// on the board is pictured, over a play badge.
engine::ui::Button* BuildRewardAd(UseItemPopup& p, engine::GameObject* panel) {
    auto* b = UiFactory::MakeButton(panel, "RewardAds", "", {120, 120}, {385, -60}, false, {0.45f, 0.35f, 0.85f, 1});
    engine::GameObject* g = b->gameObject();
    // The icons and the badge take the place of the button's text label.
    if (auto* label = g->FindChild("Label")) label->SetActive(false);
    auto* reward = g->AddComponent<RewardAdsButton>();
    reward->RewardType = ERewardType::PLAY;
    // All four icons are stacked at the same position and added to rewardItemObj in the order of
    // kPlayItemIcons, so an index into one list fits the other.
    for (const char* icon : kPlayItemIcons) {
        auto* picture = UiFactory::Picture(g, "Icon", icon, {80, 80}, {0, 12});
        picture->raycastTarget = false;
        reward->rewardItemObj.emplace_back(picture->gameObject());
    }
    auto* badge = UiFactory::Panel(g, "Badge", {52, 40}, {0, -42}, {0.95f, 0.3f, 0.35f, 1}, 16);
    badge->raycastTarget = false;
    UiFactory::Label(badge->gameObject(), "Play", "\u25B6", {52, 40}, {0, 0}, 26, {1, 1, 1, 1});
    p.rewardAdsButton = reward;
    return b;
}
}  // namespace

// The popup sits low on the screen with nothing that takes the pointer but its buttons: the
// board above stays open for the tap that uses the booster.
void UseItemPopup::Register() {
    engine::Templates::Register("Popup_ItemUse", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::BuildBanner(g, {900, 300}, "", {0, -760});
        auto* p = g.AddComponent<UseItemPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        f.title->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({60, 80});
        f.title->fontSize = 52;
        // The banner's own title doubles as the booster's name, which is why it was moved and
        // resized above instead of adding another label.
        p->_itemName = f.title;
        // Both lists are filled in slot order because ItemSetting compares a list index with the
        // slot. Every picture sits at the same place, so just one may be active at a time.
        for (int s = 0; s < BoosterSlots::kCount; ++s) {
            auto* shadow = UiFactory::Panel(panel, "Shadow" + std::to_string(s), {170, 40}, {-330, -70},
                                            {0, 0, 0, 0.3f}, 20);
            shadow->raycastTarget = false;
            auto* picture = UiFactory::Picture(panel, "Item" + std::to_string(s), BoosterSlots::Picture(s),
                                               {160, 160}, {-330, 10});
            picture->raycastTarget = false;
            shadow->gameObject()->SetActive(false);
            picture->gameObject()->SetActive(false);
            p->_itemShadow.emplace_back(shadow->gameObject());
            p->_itemList.emplace_back(picture->gameObject());
        }
        p->_itemInfomation = UiFactory::Label(panel, "Info", "", {560, 120}, {50, -40}, 34, {1, 1, 1, 1});
        auto* close = UiFactory::MakeButton(panel, "CloseButton", "X", {90, 90}, {400, 100}, false,
                                            {0.85f, 0.3f, 0.25f, 1});
        p->Bind(close, [p] { p->OffPopupSetting(); });
        p->Bind(BuildRewardAd(*p, panel), [p] { p->OnClickRewardAd(); });
    });
}

void UseItemPopup::ItemSetting(int slot) {
    // A slot outside 0 to kCount - 1 is ignored whole, and the popup keeps the booster it showed
    // before.
    if (slot < 0 || slot >= BoosterSlots::kCount) return;
    _itemValues = slot;
    if (auto* t = _itemName.get()) t->SetTerm(BoosterSlots::NameTerm(slot));
    if (auto* t = _itemInfomation.get()) t->SetTerm(BoosterSlots::InfoTerm(slot));
    // One pass both hides the previous booster and shows the new one: for slot 2, entry 2 becomes
    // active and the others inactive.
    for (std::size_t i = 0; i < _itemList.size(); ++i)
        if (engine::GameObject* g = _itemList[i].get()) g->SetActive(static_cast<int>(i) == slot);
    for (std::size_t i = 0; i < _itemShadow.size(); ++i)
        if (engine::GameObject* g = _itemShadow[i].get()) g->SetActive(static_cast<int>(i) == slot);
}

void UseItemPopup::OnClickRewardAd() {
    if (RewardAdsButton* r = rewardAdsButton.get()) r->ShowAds();
}

void UseItemPopup::OffPopupSetting() {
    // While the close animation runs, a further press must not cancel again: by then the stage
    // could hold a newly armed booster.
    if (IsClosing()) return;
    if (StageManager* stage = StageManager::GetInstance()) stage->CancelItem();
    CloseWith("Off");
}

}  // namespace game
