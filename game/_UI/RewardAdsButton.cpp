/*
 * Turns a press into an advertisement and its completion into one payment. ShowAds picks an
 * interstitial for CONTINUE and a rewarded advertisement for the other kinds; both paths end in
 * GetReward, which pays by RewardType and hides the button. The paid_ flag links the steps:
 * GetReward sets it and ApplyActvie(true) clears it for the next showing. RewardType must be set
 * before Start runs, because Start draws the booster of a PLAY button.
 */
#include "_UI/RewardAdsButton.h"

#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/ADManager.h"
#include "_Module/EffectRandom.h"
#include "_Module/FirebaseManager.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/City/MainScene.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

const char* ToString(ERewardType t) {
    switch (t) {
        case ERewardType::MAIN: return "MAIN";
        case ERewardType::PLAY: return "PLAY";
        case ERewardType::MOVE: return "MOVE";
        case ERewardType::RESULT: return "RESULT";
        case ERewardType::ROULETTE: return "ROULETTE";
        case ERewardType::SHOP: return "SHOP";
        case ERewardType::CONTINUE: return "CONTINUE";
    }
    // Reached by a number cast to the enum that matches no enumerator. The switch has no default,
    // so a compiler can warn when a new kind is left out.
    return "?";
}

void RewardAdsButton::AddToMap() {
    engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Right, "RewardAds");
    if (!node) return;
    const float size = MainScene::kWidgetSize;
    auto* b = UiFactory::MakeButton(node->gameObject(), "RewardAdsButton", "", {size, size}, {0, 0}, false,
                                    {0.45f, 0.35f, 0.85f, 1});
    // The button brings its own label; the coin and the amount below take its place.
    if (auto* label = b->gameObject()->FindChild("Label")) label->SetActive(false);
    UiFactory::Picture(b->gameObject(), "Coin", "reward:gold", {80, 80}, {0, 30})->raycastTarget = false;
    // The amount is fixed text equal to the default RewardCoin, so a change of one needs the other
    // changed too.
    UiFactory::Label(b->gameObject(), "Text", "", {size, 50}, {0, -45}, 30, {1, 1, 1, 1})
        ->SetTerm("RewardAds_Gold", {"100"});
    auto* r = b->gameObject()->AddComponent<RewardAdsButton>();
    r->RewardType = ERewardType::MAIN;
    engine::Handle<RewardAdsButton> self(r);
    b->onClick.AddListener([self] {
        if (RewardAdsButton* s = self.get()) s->ShowAds();
    });
}

void RewardAdsButton::Start() {
    _image = gameObject()->GetComponent<engine::ui::Image>();
    // The connection is checked once, here. Nothing in this class sets isNetworkOk back to true,
    // and Update hides the button again if its owner shows it.
    if (!engine::DeviceInfo::internetReachable()) {
        SetActiveMode(false);
        isNetworkOk = false;
    }
    if (RewardType == ERewardType::PLAY) ItemChange();
    // A manager set by the owner is kept; otherwise it is looked up by object name.
    if (!popupManager)
        if (engine::GameObject* g = engine::Runtime::Get().Find(PopupManager::kObjectName))
            popupManager = g->GetComponent<PopupManager>();
}

// The handle goes empty when its manager is destroyed, and the current instance then takes over.
PopupManager* RewardAdsButton::Manager() const {
    if (PopupManager* m = popupManager.get()) return m;
    return PopupManager::GetInstance();
}

void RewardAdsButton::Update() {
    if (!isNetworkOk) SetActiveMode(false);
}

void RewardAdsButton::ShowAds() {
    if (engine::Animator* a = animator.get()) a->SetBool("AdsLoading", false);
    ADManager* ads = ADManager::GetInstance();
    if (RewardType == ERewardType::MOVE) FirebaseManager::FirebaseLogEvent("Move_reward");
    if (RewardType == ERewardType::PLAY) FirebaseManager::FirebaseLogEvent("Item_reward");
    // The advertisement may end after the button is gone, so both callbacks go through a handle.
    engine::Handle<RewardAdsButton> self(this);
    // No advertisement can be shown now: the no-reward popup tells it, over any popup.
    auto refused = [self] {
        if (RewardAdsButton* b = self.get()) NotRewardedAdsPopup::ReportFailure(b);
    };
    if (!ads) {
        if (RewardType != ERewardType::CONTINUE) refused();
        return;
    }
    // A continue is paid right after the interstitial is started, without waiting for a callback.
    // With none loaded the press does nothing and the button stays, unpaid.
    if (RewardType == ERewardType::CONTINUE) {
        if (!ads->IsinterstitialAdLoad(EInterstitialKind::INTERSTITIAL)) return;
        ads->ShowCycleInterstitial();
        GetReward();
        return;
    }
    // Payment hangs on the first callback. A refusal leaves paid_ and the button as they were, so
    // the player can press again.
    ads->ShowReward(
        ERewardedKind::REWARD,
        [self] {
            engine::Log::Info("!!!!!!!!!!!!!!!!!!!!!광고보상!!!!!!!!!!!!!!!!!");
            if (RewardAdsButton* b = self.get()) b->GetReward();
        },
        refused);
}

void RewardAdsButton::GetReward() {
    PlayerData* player = PlayerData::GetInstance();
    // Leaves before paid_ is set, so a call made once the player data exists can still pay.
    if (!player) return;
    // One payment per showing: a second report of the same advertisement finds it paid.
    if (paid_) return;
    // Set ahead of the payment, so a call that comes back here while paying finds it done.
    paid_ = true;
    if (PopupList::GetInstance()) {
        engine::Log::Info("[DEBUG] 광고 완료 = {}", ToString(RewardType));
        switch (RewardType) {
            case ERewardType::MAIN:
            case ERewardType::RESULT:
            case ERewardType::SHOP:
                RewardTransaction::PayGold(nullptr, RewardCoin);
                RewardTransaction::ShowCoins(RewardCoin);
                break;
            case ERewardType::PLAY:
                // ranNum is the booster whose icon ItemChange switched on, so the player gets the
                // one shown.
                if (BlockManager* blocks = BlockManager::GetInstance()) blocks->AddStartItem(ranNum);
                break;
            case ERewardType::MOVE:
                if (engine::Animator* a = animator.get()) a->SetBool("IsRewarded", true);
                break;
            case ERewardType::ROULETTE: break;  // the roulette pays its own spin
            case ERewardType::CONTINUE:
                if (PopupManager* manager = Manager()) manager->RewardContinueStage();
                break;
        }
    }
    SetActiveMode(false);
}

// Passing true opens a new payment even if the button is already visible, so call it so just for a
// new showing.
void RewardAdsButton::ApplyActvie(bool value) {
    for (const auto& h : RewardImageObj)
        if (engine::GameObject* g = h.get()) g->SetActive(value);
    if (value) paid_ = false;  // a new showing
    gameObject()->SetActive(value);
}

void RewardAdsButton::SetActiveMode(bool value) {
    // Start points _image at this object's own picture, which ApplyActvie switches anyway; just a
    // picture on another object needs switching here.
    if (engine::ui::Image* img = _image.get(); img && img->gameObject() != gameObject()) img->gameObject()->SetActive(value);
    ApplyActvie(value);
}

void RewardAdsButton::ItemChange() {
    if (RewardType != ERewardType::PLAY) return;
    // Drawn apart from the run's source: showing the button never changes how a stage plays.
    ranNum = EffectRandom::Source().Range(0, 4);
    // With ranNum 2 the third icon shows and the others hide. The draw stays until the next
    // ItemChange; showing the button again does not repeat it.
    for (size_t i = 0; i < rewardItemObj.size(); ++i)
        if (engine::GameObject* g = rewardItemObj[i].get()) g->SetActive(static_cast<int>(i) == ranNum);
}

// paid_ is left alone, so cancelling does not allow a second payment.
void RewardAdsButton::CancelReward() {
    if (engine::Animator* a = animator.get()) a->SetBool("AdsLoading", false);
    StopAllCoroutines();
}

// Unlike CancelReward, this leaves the component's routines running.
void RewardAdsButton::CloseRewardPopup() {
    if (engine::Animator* a = animator.get()) a->SetBool("AdsLoading", false);
}

}  // namespace game
