/*
 * Offers to continue a stage for gold or for a watched advertisement. WhatCountToContinue sets the
 * price and the buttons from the number of continues so far. Accepting sets _isBuyMove or
 * isrewardContinue and then closes; OffPopupSetting opens the mission-fail popup when neither is
 * set, and OnCloseAnimationEnd resumes the stage according to the flag once the closing animation
 * is over. Each flag must therefore be set before the close begins.
 */
#include "_UI/Popup/BuyToRemainMovePopup.h"

#include "_GamePlay/GameUI.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/ADManager.h"
#include "_Module/FirebaseManager.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/NativeAdController.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/StageEndPopups.h"
#include "_UI/UserGold.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

// The price climbs with the continues already used: 500 for the first, 700 for the second and 1000
// from then on. A negative count is priced as the first.
int BuyToRemainMovePopup::Price(int count) {
    if (count <= 0) return 500;
    if (count == 1) return 700;
    return 1000;
}

void BuyToRemainMovePopup::Register() {
    engine::Templates::Register("Popup_BuyToRemainMove", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {880, 1000}, "Continue_Title");
        auto* p = g.AddComponent<BuyToRemainMovePopup>();
        engine::GameObject* panel = f.panel->gameObject();
        UiFactory::Label(panel, "Offer", "", {800, 90}, {0, 280}, 48)->SetTerm("Continue_Offer");
        // Three pictures at x -200, 0 and 200; WhatCountToContinue leaves only the first one
        // visible.
        for (int i = 0; i < 3; ++i)
            p->_itemList[i] = UiFactory::Picture(panel, "Item" + std::to_string(i), "ui/moves5", {160, 160},
                                                 {-200.0f + 200.0f * i, 130})
                                  ->gameObject();
        // The gold counter (from the third continue on).
        engine::ui::Text* gold = UiFactory::Label(panel, "Gold", "", {300, 70}, {0, 20}, 44);
        p->Gold = gold->gameObject()->AddComponent<UserGold>();
        p->goldObject = gold->gameObject();
        // First two continues: pay (smaller) or watch; from the third: the single pay button.
        auto* payPair = UiFactory::MakeButton(panel, "PayGold", "", {360, 130}, {-190, -140});
        auto* watch = UiFactory::MakeButton(panel, "WatchAd", "Continue_Watch", {360, 130}, {190, -140}, true,
                                            {0.95f, 0.6f, 0.2f, 1});
        auto* pay = UiFactory::MakeButton(panel, "Pay", "", {500, 130}, {0, -140});
        // These two are shown and hidden together, as the opposite of continueButton.
        p->rewardContinueButtons = {payPair->gameObject(), watch->gameObject()};
        p->continueButton = pay->gameObject();
        // Both pay buttons keep their caption here, so one loop writes the same price to whichever
        // is visible.
        for (auto* b : {payPair, pay})
            p->_payGold.push_back(b->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>());
        auto* adGold = UiFactory::MakeButton(panel, "AdGold", "Continue_AdGold", {360, 110}, {-190, -320}, true,
                                             {0.3f, 0.55f, 0.85f, 1});
        auto* shop = UiFactory::MakeButton(panel, "Shop", "Result_Shop", {360, 110}, {190, -320}, true,
                                           {0.3f, 0.55f, 0.85f, 1});
        p->rewardAdsButton = adGold->gameObject();
        // The panel is 1000 high, so -500 is its lower edge. Another 20 down is the gap, and half
        // the advertisement's height turns its top edge into its centre.
        NativeAdController::Build(panel, EUnifiedNativeKind::CONTINUE, {0, -500 - 20 - NativeAdController::kSize.y / 2});
        p->Bind(payPair, [p] { p->OnClickContinueStage(); });
        p->Bind(pay, [p] { p->OnClickContinueStage(); });
        p->Bind(watch, [p] { p->ShowAdMoveReward(); });
        p->Bind(adGold, [p] { p->ShowAdGetGold(); });
        p->Bind(shop, [p] { p->OnClickShopButton(); });
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); });
    });
}

void BuyToRemainMovePopup::WhatCountToContinue(int Count) {
    // Kept for OnClickContinueStage, which works out the charge with the same Price call, so the
    // amount shown and the amount taken agree.
    ContinueCount = Count;
    const std::string price = std::to_string(Price(Count));
    for (auto& t : _payGold)
        if (engine::ui::Text* text = t.get()) text->SetText(price);
    // A count of 1 shows 700 on the pay-or-watch pair; a count of 2 shows 1000 on the single pay
    // button, together with the gold counter, and the watch button disappears.
    const bool last = Count >= 2;
    if (engine::GameObject* g = goldObject.get()) g->SetActive(last);
    if (engine::GameObject* g = continueButton.get()) g->SetActive(last);
    for (auto& h : rewardContinueButtons)
        if (engine::GameObject* g = h.get()) g->SetActive(!last);
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* g = _itemList[i].get()) g->SetActive(i == 0);
}

void BuyToRemainMovePopup::OnPopupSetting() {
    OpenCommon(true, Gold.get());
    // The board takes no touches under the offer; OffPopupSetting turns its colliders back on.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetBlockCollider(false);
    // Cleared before the automatic branch, because the close there reads it to tell a purchase
    // from a refusal.
    _isBuyMove = false;
    if (EditorAutoModeControll::_isAutoMode) {
        // The automatic test never pays: the offer is declined on its first frame.
        FirebaseManager::FirebaseLogEvent("Auto_Stage_Fail", "StageNumber", std::to_string(StageManager::StageNumber));
        // The listed stages' run moves on: this stage again, the next listed one or the map.
        if (const auto next = EditorAutoModeControll::StepListedRun()) {
            StageManager* stage = StageManager::GetInstance();
            if (GameUI* ui = stage ? stage->gameUI.get() : nullptr) ui->CallLoadingTutorialPop(next->scene, next->picture);
        }
        // Takes the ordinary closing path, so with neither continue flag set this also opens the
        // mission-fail popup.
        OffPopupSetting();
        return;
    }
    // Makes the gold advertisement available again for this opening; ShowAdGetGold hides the
    // button once it has paid.
    if (engine::GameObject* g = rewardAdsButton.get()) g->SetActive(true);
}

void BuyToRemainMovePopup::OffPopupSetting() {
    // Keeps a second close from opening the mission-fail popup twice.
    if (IsClosing()) return;
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetBlockCollider(true);
    PlayPopupSound();
    // True when the player paid or earned the continue; any other close counts as declining the
    // offer.
    const bool continues = _isBuyMove || isrewardContinue;
    CloseCommon();
    CloseWith("Off");
    if (!continues) StageEndPopups::OpenMissionFail();
}

void BuyToRemainMovePopup::OnClickContinueStage() {
    // Once the popup is closing, another press cannot charge a second time.
    if (!StageManager::GetInstance() || IsClosing()) return;
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    const int price = Price(ContinueCount);
    // With a count of 1, 699 gold opens the stage shop and leaves this offer open, while exactly
    // 700 is enough and leaves 0.
    if (player->Gold() < price) {
        StageEndPopups::OpenStageShop();
        return;
    }
    // Has to come before OffPopupSetting, which would otherwise treat the paid continue as a
    // refusal.
    _isBuyMove = true;
    player->SetGold(player->Gold() - price);
    OffPopupSetting();
}

void BuyToRemainMovePopup::ShowAdMoveReward() {
    ADManager* ads = ADManager::GetInstance();
    if (!ads) return;
    // The reward may arrive after this popup is gone. The handle then gives null and the callback
    // does nothing, where a captured this would dangle.
    engine::Handle<BuyToRemainMovePopup> self(this);
    ads->ShowReward(ERewardedKind::REWARD, [self] {
        if (BuyToRemainMovePopup* p = self.get()) {
            FirebaseManager::FirebaseLogEvent("Continue_IS");
            p->RewardContinue();
        }
    }, [] { NotRewardedAdsPopup::ReportFailure(); });
}

void BuyToRemainMovePopup::RewardContinue() {
    // A reward that arrives after a purchase or during the close is dropped, so one offer gives
    // one continue.
    if (IsClosing() || _isBuyMove) return;
    isrewardContinue = true;
    for (auto& h : rewardContinueButtons)
        if (engine::GameObject* g = h.get()) g->SetActive(false);
    OffPopupSetting();
}

void BuyToRemainMovePopup::ShowAdGetGold() {
    ADManager* ads = ADManager::GetInstance();
    if (!ads) return;
    engine::Handle<BuyToRemainMovePopup> self(this);
    ads->ShowReward(ERewardedKind::REWARD, [self] {
        BuyToRemainMovePopup* p = self.get();
        // The visible button doubles as the mark that the reward is still due: the first reward
        // hides it, so a repeated callback pays nothing.
        if (!p || !p->rewardAdsButton || !p->rewardAdsButton->activeSelf()) return;
        if (PlayerData* player = PlayerData::GetInstance()) player->SetGold(player->Gold() + p->RewardCoinValue);
        // The coin animation is optional: the gold is already stored, even if there is no popup
        // manager or no coin object.
        if (PopupManager* m = PopupManager::GetInstance())
            if (engine::GameObject* coin = m->GetCoin(p->RewardCoinValue))
                if (auto* a = coin->GetComponent<engine::Animator>()) a->SetTrigger("Normal");
        p->rewardAdsButton->SetActive(false);
    }, [] { NotRewardedAdsPopup::ReportFailure(); });
}

void BuyToRemainMovePopup::OnClickShopButton() {
    FirebaseManager::FirebaseLogEvent("Continue_Shop");
    StageEndPopups::OpenStageShop();
}

void BuyToRemainMovePopup::OnCloseAnimationEnd() {
    // A repeated end-of-animation call stops here, so the stage is continued at most once and the
    // base step is not repeated.
    if (continued_) return;
    continued_ = true;
    if (StageManager* stage = StageManager::GetInstance()) {
        // A purchase takes precedence over an advertisement reward. After a refusal neither call
        // is made.
        if (_isBuyMove) stage->ContinueStage();
        else if (isrewardContinue) stage->rewardContinue();
    }
    // The base step comes last, after the flags of this popup have been read.
    PopupSetting::OnCloseAnimationEnd();
}

}  // namespace game
