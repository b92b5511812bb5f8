/*
 * Builds the booster purchase dialog and carries out the purchase. ItemSetting chooses the slot
 * and fills in the name, description, price and picture; BuyItem later reads the same slot from
 * _itemValues. A successful purchase takes the gold, adds the pack and closes the popup, while too
 * little gold leads to the stage shop and leaves this popup open. The advertisement button hands
 * its work to a RewardAdsButton.
 */
#include "_UI/Popup/BuyItemPopup.h"

#include "_GamePlay/StageManager.h"
#include "_Module/FirebaseManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/BoosterSlots.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/RewardAdsButton.h"
#include "_UI/UserGold.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {
// Indexed by booster slot, so the order must match BoosterSlots, AddStock and the price table.
const char* kBuyEvents[BoosterSlots::kCount] = {"Item1_play_buy", "Item2_play_buy", "Item3_play_buy",
                                                "Item4_play_buy"};

// Adds to the stock already held. A slot outside 0 to 3 changes nothing, so the caller must check
// the slot before it charges.
void AddStock(PlayerData& p, int slot, int n) {
    switch (slot) {
        case 0: p.SetItemHammer(p.ItemHammer() + n); break;
        case 1: p.SetItemCross(p.ItemCross() + n); break;
        case 2: p.SetItemBomb(p.ItemBomb() + n); break;
        case 3: p.SetItemColor(p.ItemColor() + n); break;
        default: break;
    }
}

// One picture and one shadow per slot, all hidden until ItemSetting picks one.
void BuildSlots(engine::GameObject* panel, std::vector<engine::Handle<engine::GameObject>>& pictures,
                std::vector<engine::Handle<engine::GameObject>>& shadows) {
    // Pushes in slot order, because ShowOnly later treats the position in each list as the slot
    // number. The shadow is made before its picture.
    for (int s = 0; s < BoosterSlots::kCount; ++s) {
        auto* shadow = UiFactory::Panel(panel, "Shadow" + std::to_string(s), {250, 60}, {0, 110},
                                        {0, 0, 0, 0.25f}, 30);
        // Decoration only: neither shadow nor picture takes touches meant for the controls.
        shadow->raycastTarget = false;
        auto* picture = UiFactory::Picture(panel, "Item" + std::to_string(s), BoosterSlots::Picture(s), {220, 220},
                                           {0, 220});
        picture->raycastTarget = false;
        shadow->gameObject()->SetActive(false);
        picture->gameObject()->SetActive(false);
        shadows.emplace_back(shadow->gameObject());
        pictures.emplace_back(picture->gameObject());
    }
}

// Shows the entry whose position equals the slot and hides the others. With -1, which Normalise
// gives for an unknown slot, nothing matches and all are hidden.
void ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& list, int slot) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (engine::GameObject* g = list[i].get()) g->SetActive(static_cast<int>(i) == slot);
}
}  // namespace

void BuyItemPopup::Register() {
    engine::Templates::Register("Popup_ItemBuy", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 1050}, "");
        auto* p = g.AddComponent<BuyItemPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        // The frame is built with an empty title; its label is kept here so ItemSetting can put
        // the booster's name in it.
        p->_itemName = f.title;
        BuildSlots(panel, p->_itemList, p->_itemShadow);
        p->_itemInfomation = UiFactory::Label(panel, "Info", "", {720, 160}, {0, 0}, 38);
        auto* buy = UiFactory::MakeButton(panel, "Buy", "", {520, 130}, {0, -170});
        // The price is the button's own caption, so the "Label" child must exist: it is used
        // without a null check.
        p->_itemPayGold = buy->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>();
        auto* shop = UiFactory::MakeButton(panel, "Shop", "Shop", {340, 110}, {-190, -320}, true,
                                           {0.3f, 0.55f, 0.85f, 1});
        auto* coinShop = UiFactory::MakeButton(panel, "CoinShop", "", {340, 110}, {190, -320}, true,
                                               {0.98f, 0.6f, 0.15f, 1});
        coinShop->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetTerm("Shop_CoinShop");
        auto* ads = UiFactory::MakeButton(panel, "RewardAds", "", {520, 110}, {0, -450}, false,
                                          {0.45f, 0.35f, 0.85f, 1});
        ads->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetTerm("RewardAds_Gold", {"100"});
        auto* reward = ads->gameObject()->AddComponent<RewardAdsButton>();
        // Tells the shared advertisement component which reward this popup offers; it has to be
        // set before ShowAds can run.
        reward->RewardType = ERewardType::SHOP;
        p->rewardAdsButton = reward;
        auto* goldText = UiFactory::Label(panel, "Gold", "0", {360, 80}, {-220, 440}, 40);
        auto* gold = goldText->gameObject()->AddComponent<UserGold>();
        gold->goldText = goldText;
        p->Gold = gold;
        p->Bind(buy, [p] { p->BuyItem(); });
        p->Bind(shop, [p] { p->OnClickShopButton(); });
        p->Bind(coinShop, [p] { p->OnClickCoinShopButton(); });
        p->Bind(ads, [p] {
            if (RewardAdsButton* r = p->rewardAdsButton.get()) r->ShowAds();
        });
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); });
    });
}

void BuyItemPopup::ItemSetting(int slot) {
    _itemValues = slot;
    if (auto* t = _itemName.get()) t->SetTerm(BoosterSlots::NameTerm(slot));
    if (auto* t = _itemInfomation.get()) t->SetTerm(BoosterSlots::InfoTerm(slot));
    // Pictures and prices exist for slots 0 to 3 only. Slot 5 becomes 2 and shows "Circular bomb"
    // at the default 1700; slot 9 becomes -1, which hides the pictures and leaves the price text
    // as it was.
    const int shown = BoosterSlots::Normalise(slot);
    if (auto* t = _itemPayGold.get(); t && shown >= 0) t->SetText(std::to_string(_itemPrice[static_cast<std::size_t>(shown)]));
    ShowOnly(_itemList, shown);
    ShowOnly(_itemShadow, shown);
}

void BuyItemPopup::OnPopupSetting() {
    // Passes the gold counter along to the common opening step.
    OpenCommon(true, Gold.get());
    if (RewardAdsButton* r = rewardAdsButton.get()) r->SetActiveMode(true);
}

void BuyItemPopup::OffPopupSetting() {
    // The close button, the back key and a finished purchase can all arrive here; the first one
    // closes and the rest are ignored.
    if (IsClosing()) return;
    CloseCommon();
    CloseWith("Off");
}

void BuyItemPopup::BuyItem() {
    PlayerData* player = PlayerData::GetInstance();
    // A closing popup sells nothing, which stops a quick second press from charging again.
    if (!player || IsClosing()) return;
    FirebaseManager::FirebaseLogEvent("Play_item_button_shop");
    if (_itemValues >= 0 && _itemValues < BoosterSlots::kCount) {
        // Read from this popup's own _itemPrice, the array ItemSetting displays, so the charge
        // follows any change made to it. With 1500 gold, slot 1 at 1300 leaves 200 and adds 4
        // cross boosters; with 1299 the shop opens instead.
        const int price = _itemPrice[static_cast<std::size_t>(_itemValues)];
        if (player->Gold() < price) {
            OnClickShopButton();
        } else {
            // Charged and stocked together, then closed: a second press meets a closing popup.
            player->SetGold(player->Gold() - price);
            AddStock(*player, _itemValues, kPackSize);
            FirebaseManager::FirebaseLogEvent(kBuyEvents[_itemValues]);
            OffPopupSetting();
        }
    }
    // Reached after a purchase and after a detour to the shop alike, but not after the early
    // return above.
    if (StageManager* stage = StageManager::GetInstance()) stage->SetUI();
}

void BuyItemPopup::OnClickShopButton() {
    if (PopupManager* m = PopupManager::GetInstance()) m->OpenListed("Popup_Shop_Play");
}

void BuyItemPopup::OnClickCoinShopButton() {
    FirebaseManager::FirebaseLogEvent("Play_item_shop");
    if (PopupManager* m = PopupManager::GetInstance()) m->OnClickShopCoinButton();
}

}  // namespace game
