/*
 * Builds one shop layout for both the lobby and the stage, adding booster rows, coin offers and
 * the limited package to the list made by ShopPopup's BuildCommon. Each row is recorded in
 * coinItems, with a flag for its kind, and in coinRows. Opening lets the base class set up first
 * and then hides these rows, while Update keeps the ads-free buttons and the gold counter in step
 * with PlayerData.
 */
#include "_UI/Popup/BotShopPopup.h"

#include <string>

#include "_Module/FirebaseManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/BoosterSlots.h"
#include "_UI/Popup/CoinItemSetting.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/ShopRows.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {
// Rows run downward from here: boosters at 400, 235, 70 and -95, coin offers at -260 and -425, and
// the limited package at -590.
constexpr float kFirstRowY = 400;
constexpr float kRowStep = 165;
constexpr const char* kCoinOffers[][3] = {{"Coin1", "Coin_1000", "$0.99"}, {"Coin2", "Coin_5500", "$4.99"}};
}  // namespace

void BotShopPopup::Build(engine::GameObject& g, const char* title) {
    auto* p = g.AddComponent<BotShopPopup>();
    engine::GameObject* list = BuildCommon(g, p, title);
    // The counter and the coin-shop button go on the panel rather than the list, so they are not
    // among the rows that get hidden.
    engine::GameObject* panel = list->parent();
    float y = kFirstRowY;
    for (int n = 1; n <= 4; ++n) {
        const int slot = n - 1;
        auto* row = UiFactory::Panel(list, "Booster" + std::to_string(n), {820, 150}, {0, y}, {1, 1, 1, 1}, 24);
        auto* picture = UiFactory::Picture(row->gameObject(), "Icon", BoosterSlots::Picture(slot), {120, 120}, {-330, 0});
        picture->raycastTarget = false;
        UiFactory::Label(row->gameObject(), "Title", "", {380, 100}, {-60, 0}, 40)->SetTerm(BoosterSlots::NameTerm(slot));
        auto* buy = UiFactory::MakeButton(row->gameObject(), "Buy", "", {260, 100}, {260, 0});
        auto* item = row->gameObject()->AddComponent<CoinItemSetting>();
        // Item numbers start at 1 while prices and BoosterSlots count from 0: item 1 takes
        // kPrices[0] and the "Hammer" term.
        item->itemNumber = n;
        item->price = CoinItemSetting::kPrices[slot];
        item->priceText = buy->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>();
        // The click holds a handle, not a raw pointer, so it does nothing once the row's component
        // is gone.
        engine::Handle<CoinItemSetting> h(item);
        p->Bind(buy, [h] {
            if (CoinItemSetting* i = h.get()) i->OnClickBuyButton();
        });
        p->coinItems.push_back({row->gameObject(), false});
        p->coinRows.emplace_back(row->gameObject());
        y -= kRowStep;
    }
    for (const auto& o : kCoinOffers) {
        auto* buy = ShopRows::OfferRow(list, o[0], o[1], o[2], {0, y});
        p->Bind(buy, [] { ShopRows::StoreNotConnected(); });
        p->coinItems.push_back({buy->gameObject()->parent(), true});
        p->coinRows.emplace_back(buy->gameObject()->parent());
        y -= kRowStep;
    }
    AddLimitedPackageRow(list, p, y);
    // Relies on AddLimitedPackageRow having just appended its row to coinRows; adding another row
    // in between would record the wrong one.
    p->coinItems.push_back({p->coinRows.back(), true});
    p->noAd = p->adsFreeNormalButton;
    auto* info = UiFactory::Label(panel, "CoinInfo", "0", {300, 60}, {-300, 640}, 30);
    p->coinInfo = info;
    auto* coinShop = UiFactory::MakeButton(panel, "CoinShop", "Shop_CoinShop", {300, 90}, {280, 700}, true,
                                           {0.95f, 0.7f, 0.2f, 1});
    p->Bind(coinShop, [p] { p->OnClickShopCoinButton(); });
    // When created: the booster rows find their popup manager and show their prices.
    for (const auto& c : p->coinItems)
        if (engine::GameObject* row = c.row.get(); row && !c.isCoin)
            if (auto* i = row->GetComponent<CoinItemSetting>()) i->Init();
}

void BotShopPopup::Register() {
    engine::Templates::Register("Popup_Shop_Main", [](engine::GameObject& g) { Build(g, "Shop"); });
    engine::Templates::Register("Popup_Shop_Play", [](engine::GameObject& g) { Build(g, "Shop"); });
}

void BotShopPopup::OnPopupSetting() {
    FirebaseManager::FirebaseLogEvent("item_shop");
    // Must come before the hiding loop, so that whatever the base class shows among these rows
    // ends up hidden.
    ShopPopup::OnPopupSetting();
    // Every coin-list row starts hidden, whatever the package list holds.
    for (const auto& c : coinItems)
        if (engine::GameObject* row = c.row.get()) row->SetActive(false);
}

void BotShopPopup::Update() {
    const PlayerData* player = PlayerData::GetInstance();
    // Without PlayerData the player counts as not ads-free, so the normal button shows.
    const bool free = player && player->IsAdsFree();
    if (engine::GameObject* g = adsFreeGrayButton.get()) g->SetActive(free);
    if (engine::GameObject* g = adsFreeNormalButton.get()) g->SetActive(!free);
    // goldShown_ starts empty, so the first update writes the counter even for 0 gold; after that
    // the text is rebuilt only when the amount changes.
    if (auto* t = coinInfo.get(); t && player && goldShown_ != player->Gold()) {
        goldShown_ = player->Gold();
        t->SetText(std::to_string(player->Gold()));
    }
}

void BotShopPopup::OnClickShopCoinButton() {
    const PopupList* list = PopupList::GetInstance();
    // The name comes from PopupList when there is one, with the literal as fallback. The new shop
    // becomes a child of this popup.
    engine::Templates::Instantiate(list ? list->Popup_Shop_Coin : std::string("Popup_Shop_Coin"), gameObject());
}

}  // namespace game
