/*
 * Carries a popup from its first frame to its destruction. Start runs the popup's own
 * OnPopupSetting, which may call OpenCommon to raise the shared counts; CloseCommon lowers them
 * again. CloseWith marks the popup as closing and fires the animator's trigger, and the "CloseEnd"
 * event then reaches OnCloseAnimationEnd, which hands over the queue and destroys the object.
 * One-way flags keep closing and handing over from happening twice.
 */
#include "_UI/Popup/PopupSetting.h"

#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/SoundManager.h"
#include "_UI/Popup/EventQueueManager.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/UserGold.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void PopupSetting::Start() {
    if (closing_ || started_ || !callSetupOnStart) return;
    // Set before the setup runs, so a popup that closes itself inside OnPopupSetting counts as
    // shown and can still play its closing animation.
    started_ = true;
    OnPopupSetting();
}

void PopupSetting::OnEvent(const std::string& event, const std::string&) {
    if (event == kCloseEndEvent && closing_) OnCloseAnimationEnd();
}

void PopupSetting::PlayPopupSound() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->Popup);
}

void PopupSetting::PlayButtonSound() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->ButtonPush);
}

void PopupSetting::OpenCommon(bool lockSwaps, UserGold* gold) {
    if (opened_) return;
    opened_ = true;
    if (openSound) PlayPopupSound();
    if (BlockManager* b = BlockManager::GetInstance(); b && lockSwaps) {
        ++b->popupSwapLocks;
        lockedSwaps_ = true;
    }
    if (PopupManager* m = PopupManager::GetInstance()) {
        m->SetNotchHighlight(true);
        countedNotch_ = true;
        if (gold) {
            m->GoldAdd(gold);
            gold_ = gold;
        }
    }
}

// Lowers counts by one instead of clearing them, since other popups may hold them too: with
// popupSwapLocks at 2, one of them ours, it leaves 1 and the board stays locked.
void PopupSetting::CloseCommon() {
    if (!opened_) return;
    opened_ = false;
    if (PopupManager* m = PopupManager::GetInstance()) {
        if (countedNotch_) m->SetNotchHighlight(false);
        if (UserGold* g = gold_.get()) m->GoldRemove(g);
    }
    countedNotch_ = false;
    gold_.reset();
    if (lockedSwaps_)
        if (BlockManager* b = BlockManager::GetInstance(); b && b->popupSwapLocks > 0) --b->popupSwapLocks;
    lockedSwaps_ = false;
}

void PopupSetting::CloseWith(const std::string& trigger) {
    if (closing_) return;
    closing_ = true;
    engine::GameObject* g = gameObject();
    auto* group = g->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = g->AddComponent<engine::ui::CanvasGroup>();
    group->interactable = false;
    engine::Animator* anim = g->GetComponent<engine::Animator>();
    // True when the setup ran through Start, or when the opener took it over by clearing
    // callSetupOnStart.
    const bool shown = g->activeInHierarchy() && (started_ || !callSetupOnStart);
    // In these cases no animation would play and "CloseEnd" would never come, so the popup is
    // ended directly.
    if (!anim || !anim->controller() || !shown || anim->controller()->FindParameter(trigger) < 0) {
        OnCloseAnimationEnd();
        return;
    }
    anim->SetTrigger(trigger);
}

void PopupSetting::OnCloseAnimationEnd() {
    HandOverQueue();
    engine::GameObject::Destroy(gameObject());
}

void PopupSetting::HandOverAtHalfClose(const char* closeState) {
    if (!closing_ || handedOver_) return;
    const engine::Animator* a = gameObject()->GetComponent<engine::Animator>();
    if (!a) return;
    const engine::AnimatorStateInfo info = a->currentStateInfo();
    // The state name is checked because the animator can still be in its earlier state just after
    // the trigger. normalizedTime counts in state lengths, so 0.5 is half way.
    if (info.name == closeState && info.normalizedTime >= 0.5f) HandOverQueue();
}

void PopupSetting::HandOverQueue() {
    if (handedOver_) return;
    handedOver_ = true;
    // A popup of the start-up queue hands over to the next one (or, still waiting, leaves it).
    if (EventQueueManager* q = EventQueueManager::GetInstance(); q && q->IsQueued(this)) q->ExitPopup(this);
}

// The listener holds a handle, so a press after the popup is gone does nothing and `fn` may use a
// raw pointer to the popup. onceUsed_ belongs to the popup, not the button: one press of a `once`
// button disables its other `once` buttons too. `fn` runs last because it may close the popup.
void PopupSetting::Bind(engine::ui::Button* button, std::function<void()> fn, bool once) {
    if (!button) return;
    engine::Handle<PopupSetting> self(this);
    button->onClick.AddListener([self, fn = std::move(fn), once] {
        PopupSetting* p = self.get();
        if (!p || p->closing_ || (once && p->onceUsed_)) return;
        if (once) p->onceUsed_ = true;
        p->OnButtonClick();
        if (fn) fn();
    });
}

}  // namespace game
