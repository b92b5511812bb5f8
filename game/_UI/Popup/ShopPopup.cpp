/*
 * Builds a shop popup in code, then runs it by switching whole rows on and off. The template step
 * fills the popup's handles and row lists. Opening makes the limited offer if it is due, hides the
 * coin rows and selects the package tab; later clicks on the tabs and on "view more" change which
 * stored rows are active. Package and coin rows occupy the same list area, so ChangeShopList never
 * leaves both kinds showing.
 */
#include "_UI/Popup/ShopPopup.h"

#include <string>

#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/LoadManager.h"
#include "_UI/Popup/EventQueueManager.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/ShopButtonSetting.h"
#include "_UI/Popup/ShopRows.h"
#include "_UI/RewardAdsButton.h"
#include "_UI/UserGold.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/WallClock.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {
// Rows are stacked downwards from y = 400 in steps of 165: three offers take 400, 235 and 70, and
// the next free place is -95.
constexpr float kFirstRowY = 400;
constexpr float kRowStep = 165;

struct Offer {
    const char* name;
    const char* term;
    const char* price;
};
// What the lists offer; every one of them needs a store.
constexpr Offer kPackages[] = {{"Package1", "Package_Starter", "$0.99"},
                               {"Package2", "Package_Booster", "$4.99"},
                               {"Package3", "Package_Big", "$9.99"}};
constexpr Offer kMorePackages[] = {{"Package4", "Package_Mega", "$19.99"}, {"Package5", "Package_Royal", "$49.99"}};
constexpr Offer kCoins[] = {{"Coin1", "Coin_1000", "$0.99"}, {"Coin2", "Coin_5500", "$4.99"},
                            {"Coin3", "Coin_12000", "$9.99"}};

// Handles whose object is gone are skipped, so the row lists need no pruning.
void Show(const std::vector<engine::Handle<engine::GameObject>>& list, bool on) {
    for (const auto& h : list)
        if (engine::GameObject* g = h.get()) g->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- template

engine::GameObject* ShopPopup::BuildCommon(engine::GameObject& g, ShopPopup* p, const char* title) {
    // The node returned at the end is List, not the frame's panel, so rows a caller adds use the
    // package rows' coordinates and can take the same places.
    PopupFrame f = PopupFrame::Build(g, {980, 1640}, title);
    engine::GameObject* panel = f.panel->gameObject();
    auto* goldText = UiFactory::Label(panel, "Gold", "0", {300, 80}, {-300, 700}, 44);
    auto* gold = goldText->gameObject()->AddComponent<UserGold>();
    gold->goldText = goldText;
    p->Gold = gold;

    auto* packTab = UiFactory::MakeButton(panel, "PackageTab", "Shop_Packages", {380, 100}, {-200, 560}, true);
    auto* coinTab = UiFactory::MakeButton(panel, "CoinTab", "Shop_Coins", {380, 100}, {200, 560}, true);
    p->packageListButton = packTab;
    p->coinListButton = coinTab;

    engine::GameObject* list = UiFactory::Node(panel, "List", {900, 1200}, {0, -40})->gameObject();
    float y = kFirstRowY;
    for (const Offer& o : kPackages) {
        auto* buy = ShopRows::OfferRow(list, o.name, o.term, o.price, {0, y});
        p->Bind(buy, [] { ShopRows::StoreNotConnected(); });
        // OfferRow returns the buy button, whose parent is the row. Storing the parent lets a tab
        // hide title and button together.
        p->packages.emplace_back(buy->gameObject()->parent());
        y -= kRowStep;
    }
    // After three packages y is -95. The "view more" frame and the first extra row both use that
    // place, with the second extra row at -260, so the frame has to be hidden while the extra rows
    // show.
    const float moreY = y;
    for (const Offer& o : kMorePackages) {
        auto* buy = ShopRows::OfferRow(list, o.name, o.term, o.price, {0, y});
        p->Bind(buy, [] { ShopRows::StoreNotConnected(); });
        p->packages.emplace_back(buy->gameObject()->parent());
        // An extra row is in both lists: packages makes it follow the tab, and viewMoreObject
        // marks it as hidden until asked for.
        p->viewMoreObject.emplace_back(buy->gameObject()->parent());
        buy->gameObject()->parent()->SetActive(false);
        y -= kRowStep;
    }
    p->PackageListCount = static_cast<int>(p->packages.size());
    auto* frame = UiFactory::Node(list, "ViewMoreFrame", {820, 120}, {0, moreY});
    auto* more = UiFactory::MakeButton(frame->gameObject(), "ViewMore", "Shop_ViewMore", {420, 100}, {0, 0}, true,
                                       {0.3f, 0.55f, 0.85f, 1});
    p->viewMoreButtonFrame = frame->gameObject();
    p->Bind(more, [p] { p->ViewMore(true); });

    auto* normal = UiFactory::MakeButton(panel, "AdsFree", "Shop_RemoveAds", {420, 100}, {-220, -720}, true,
                                         {0.85f, 0.45f, 0.3f, 1});
    // The grey version is a plain panel with no click bound to it, in the same place as the
    // button, so only one of the two may be active at a time. ShowAdsFree makes the swap.
    auto* grey = UiFactory::Panel(panel, "AdsFreeGray", {420, 100}, {-220, -720}, {0.6f, 0.6f, 0.6f, 1}, 30);
    UiFactory::Label(grey->gameObject(), "Label", "", {440, 90}, {0, 0}, 40)->SetTerm("Shop_AdsRemoved");
    grey->gameObject()->SetActive(false);
    p->adsFreeNormalButton = normal->gameObject();
    p->adsFreeGrayButton = grey->gameObject();
    p->Bind(normal, [p] { p->AdsFree(); });
    // Gold for a watched advertisement, shown again at every opening.
    auto* ads = UiFactory::MakeButton(panel, "RewardAds", "", {380, 100}, {230, -720}, false, {0.45f, 0.35f, 0.85f, 1});
    ads->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetTerm("RewardAds_Gold", {"100"});
    auto* reward = ads->gameObject()->AddComponent<RewardAdsButton>();
    reward->RewardType = ERewardType::SHOP;
    p->rewardAdsButton = reward;
    p->Bind(ads, [p] {
        if (RewardAdsButton* r = p->rewardAdsButton.get()) r->ShowAds();
    });
    p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    return list;
}

void ShopPopup::Register() {
    engine::Templates::Register("Popup_Shop_Coin", [](engine::GameObject& g) {
        // The popup is added first because BuildCommon stores its handles and row lists in it.
        auto* p = g.AddComponent<ShopPopup>();
        engine::GameObject* list = BuildCommon(g, p, "Shop_CoinShop");
        float y = kFirstRowY;
        for (const Offer& o : kCoins) {
            auto* buy = ShopRows::OfferRow(list, o.name, o.term, o.price, {0, y});
            p->Bind(buy, [] { ShopRows::StoreNotConnected(); });
            p->coinRows.emplace_back(buy->gameObject()->parent());
            y -= kRowStep;
        }
        // The loop has moved y past the three coin rows, so this row lands at -95.
        AddLimitedPackageRow(list, p, y);
    });
}

// Reuses an offer row with an empty price and gives its button a term instead. ShopButtonSetting
// sits on the row, not on the button, so when it hides its own object the title and button go with
// it.
void ShopPopup::AddLimitedPackageRow(engine::GameObject* list, ShopPopup* p, float y) {
    auto* open = ShopRows::OfferRow(list, "LimitedPackage", "Package_Limited", "", {0, y});
    open->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetTerm("Shop_Look");
    engine::GameObject* row = open->gameObject()->parent();
    auto* b = row->AddComponent<ShopButtonSetting>();
    b->ShopButtonSet = ShopButtonSetting::kLimitedPackageSlot;
    engine::Handle<ShopButtonSetting> h(b);
    p->Bind(open, [h] {
        if (ShopButtonSetting* s = h.get()) s->OnClick();
    });
    // As a member of coinRows the row is switched on at each change to the coin tab, even when the
    // package is owned; ShopButtonSetting::Update then hides it again.
    p->coinRows.emplace_back(row);
}

// ---------------------------------------------------------------- opening

void ShopPopup::PlayShopSound() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->PopupShop);
}

void ShopPopup::Awake() { LoadManager::checkIsCanRewardBtn = true; }

// The limited offer is handled before the shop's own opening steps. The lists are then brought to
// a known state: coin rows off, tabs wired, package tab chosen, which also sets the tab colours
// and the "view more" frame.
void ShopPopup::OnPopupSetting() {
    OfferLimitedShop();
    PlayShopSound();
    openSound = false;
    OpenCommon(true, Gold.get());
    if (RewardAdsButton* r = rewardAdsButton.get()) r->SetActiveMode(true);
    // The coin rows wait behind the package tab while there are packages.
    Show(coinRows, packages.empty());
    WireTabs();
    if (!packages.empty()) ChangeShopList(EShopKind::PACKAGE);
}

// With either tab missing neither is wired, so a player cannot switch to a list that has no tab
// leading back.
void ShopPopup::WireTabs() {
    engine::ui::Button* pack = packageListButton.get();
    engine::ui::Button* coin = coinListButton.get();
    if (!pack || !coin) return;
    Bind(pack, [this] { ChangeShopList(EShopKind::PACKAGE); });
    Bind(coin, [this] { ChangeShopList(EShopKind::COIN); });
}

// Checked every frame, so becoming ads-free while the shop is open turns the button grey without
// reopening it.
void ShopPopup::Update() {
    if (const PlayerData* player = PlayerData::GetInstance(); player && player->IsAdsFree()) ShowAdsFree();
}

void ShopPopup::ShowAdsFree() {
    if (engine::GameObject* g = adsFreeGrayButton.get()) g->SetActive(true);
    if (engine::GameObject* g = adsFreeNormalButton.get()) g->SetActive(false);
}

void ShopPopup::AdsFree() { ShopRows::StoreNotConnected(); }

// ---------------------------------------------------------------- tabs and view more

void ShopPopup::ChangeShopList(int kind) {
    // Accepts 0 for packages and 1 for coins. Any other number, such as 2, is dropped before the
    // cast and leaves the lists as they are.
    if (kind == static_cast<int>(EShopKind::PACKAGE) || kind == static_cast<int>(EShopKind::COIN))
        ChangeShopList(static_cast<EShopKind>(kind));
}

void ShopPopup::ChangeShopList(EShopKind kind) {
    PlayShopSound();
    const bool coins = kind == EShopKind::COIN;
    // The package list shows its "view more" rows only once asked for.
    const bool more = viewMoreShown_;
    // A package row needs the package tab, and an extra row also needs "view more". Before that
    // click Package1 shows and Package4 stays hidden; on the coin tab both are off.
    for (const auto& h : packages) {
        engine::GameObject* g = h.get();
        if (!g) continue;
        bool isMore = false;
        // Membership is tested by object identity, which works because both lists hold handles to
        // the same row objects.
        for (const auto& m : viewMoreObject) isMore = isMore || m.get() == g;
        g->SetActive(!coins && (!isMore || more));
    }
    if (engine::GameObject* frame = viewMoreButtonFrame.get()) frame->SetActive(!coins && !more);
    Show(coinRows, coins);
    // Index 0 is the selected colour and 1 the unselected one: with coins chosen the package tab
    // takes [1] and the coin tab [0].
    if (auto* b = packageListButton.get()) b->gameObject()->GetComponent<engine::ui::Image>()->color = listButtonSprites[coins ? 1 : 0];
    if (auto* b = coinListButton.get()) b->gameObject()->GetComponent<engine::ui::Image>()->color = listButtonSprites[coins ? 0 : 1];
}

// The choice is remembered so that ChangeShopList can restore the extra rows after a visit to the
// coin tab. The frame is set opposite to the rows because it shares the first one's place.
void ShopPopup::ViewMore(bool isbool) {
    viewMoreShown_ = isbool;
    Show(viewMoreObject, isbool);
    if (auto* s = shopScrollRect.get()) s->vertical = isbool;
    if (engine::GameObject* frame = viewMoreButtonFrame.get()) frame->SetActive(!isbool);
}

// ---------------------------------------------------------------- limited-offer check

bool ShopPopup::CheckLimitedShopCondition() {
    // Without player data the offer is not due. Calendar dates are compared, not elapsed time: an
    // offer marked at 23:50 is due again at 00:10.
    const PlayerData* player = PlayerData::GetInstance();
    if (!player || player->IsBuyLimitedPackage()) return false;
    return player->IsSeeLimitedPackage_Shop().Date() != engine::WallClock::Now().Date();
}

void ShopPopup::OfferLimitedShop() {
    // Only a scene with the start-up queue can show the offer; elsewhere the day stays unmarked.
    if (!EventQueueManager::GetInstance() || !CheckLimitedShopCondition()) return;
    if (PopupManager* m = PopupManager::GetInstance()) m->CallLimitedShop(true, nullptr);
    // Marked only after the check above has read the old date; another shop opened on the same day
    // then fails that check.
    if (PlayerData* player = PlayerData::GetInstance()) player->SetIsSeeLimitedPackage_Shop(engine::WallClock::Now());
}

// ---------------------------------------------------------------- closing

void ShopPopup::OffPopupSetting() {
    // A second request while the popup is already closing stops here, so the sound and the closing
    // steps are not repeated.
    if (IsClosing()) return;
    PlayShopSound();
    CloseCommon();
    CloseWith("Off");
}

void ShopPopup::OnDestroy() {
    // A shop removed with its parent (the coin shop inside another) still lets go of its counter.
    CloseCommon();
}

}  // namespace game
