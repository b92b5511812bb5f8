/*
 * Pays a gold gift through two buttons that both lead into Take and differ in animator trigger and
 * amount. The GetTouch flag, cleared on opening, admits one press per opening. The claim goes to
 * the reward transaction together with the gold, and the coins are shown only if that reports
 * success; the popup closes after the press either way.
 */
#include "_UI/Popup/DailyBonusPopup.h"

#include "_Module/SoundManager.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void DailyBonusPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 900}, "DailyBonus_Title", false);
        auto* p = g.AddComponent<DailyBonusPopup>();
        UiFactory::Picture(f.panel->gameObject(), "Coin", "reward:gold", {240, 240}, {0, 80})->raycastTarget = false;
        auto* plain = UiFactory::MakeButton(f.panel->gameObject(), "GetButton", "", {340, 130}, {-190, -300}, false,
                                            {0.36f, 0.72f, 0.32f, 1});
        auto* twice = UiFactory::MakeButton(f.panel->gameObject(), "TwiceButton", "", {340, 130}, {190, -300}, false,
                                            {0.98f, 0.6f, 0.15f, 1});
        // The label amounts are separate text: they must be kept equal to kGold and kTwiceGold,
        // which are what Take pays.
        plain->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetTerm("DailyBonus_Get", {"200"});
        twice->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetTerm("DailyBonus_Get", {"400"});
        engine::Handle<DailyBonusPopup> self(p);
        p->Bind(plain, [self] {
            if (DailyBonusPopup* s = self.get()) s->OnClickDailyBonus();
        });
        p->Bind(twice, [self] {
            if (DailyBonusPopup* s = self.get()) s->OnCilckRewardDailyBonus();
        });
    });
}

engine::GameObject* DailyBonusPopup::OnClickDailyBonus(PopupManager* manager) {
    if (!manager) return nullptr;
    // The list's template name comes first; kTemplate is the fallback when no list exists.
    const PopupList* list = PopupList::GetInstance();
    return manager->Open(list ? list->Popup_DailyBonus : std::string(kTemplate));
}

void DailyBonusPopup::OnPopupSetting() {
    GetTouch = false;
    openSound = false;
    OpenCommon(false);
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->DailyBonus);
}

void DailyBonusPopup::Take(const char* trigger, int gold) {
    if (GetTouch) return;
    GetTouch = true;  // before anything else: one gift per opening, across both buttons
    if (engine::Animator* a = CoinAnimator.get()) a->SetTrigger(trigger);
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->GetCoin);
    // When the payment is refused, only the coin display is skipped: the trigger and sound have
    // already played, and the press is used up until the next opening.
    if (RewardTransaction::PayGold(claim, gold)) RewardTransaction::ShowCoins(gold);
    OffPopupSetting();
}

void DailyBonusPopup::OffPopupSetting() {
    CloseCommon();
    CloseWith("Off");
}

}  // namespace game
