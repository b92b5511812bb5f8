/*
 * Listens to the clear banner's timeline and turns four of its events into calls on the banner,
 * the sound manager and the stage's managers. SetAnimationEvent has to run first for each banner:
 * it moves the listener over and looks up the event data that HandleAnimationStateEvent compares
 * against. The second-end event leads into EndAnimation.
 */
#include "_ControllerEvent/StageClearDelegate.h"

#include "_GamePlay/LogicStates/WaitUserInputLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/SoundManager.h"
#include "_UI/Popup/BIAnimController.h"

namespace game {

void StageClearDelegate::SetAnimationEvent(engine::TimelinePlayer* skeleton, BIAnimController* controller) {
    // This must come before biAnimation is overwritten, because listenerId_ belongs to the old
    // player, which would otherwise go on reporting here.
    if (engine::TimelinePlayer* old = biAnimation.get()) old->RemoveEventListener(listenerId_);
    listenerId_ = 0;
    biAnimation = skeleton;
    biAnimController = controller;
    data_ = skeleton ? skeleton->data : nullptr;
    const engine::TimelineData* d = data_.get();
    firstEndEventData = d ? d->FindEvent(firstEventName) : nullptr;
    secondEndEventData = d ? d->FindEvent(secondEventName) : nullptr;
    soundEventData = d ? d->FindEvent(soundEventName) : nullptr;
    voidEventData = d ? d->FindEvent(voidEventName) : nullptr;
    // A null skeleton just detaches: the lookups above are already null and no listener is added.
    if (!skeleton) return;
    // The callback holds a handle and checks it on each event, so it does not rely on this
    // component outliving the player.
    engine::Handle<StageClearDelegate> self(this);
    listenerId_ = skeleton->AddEventListener([self](const engine::TimelinePlayer::TrackEntry& entry, const engine::TimelineData::Event& e) {
        if (StageClearDelegate* d = self.get()) d->HandleAnimationStateEvent(entry, e);
    });
}

void StageClearDelegate::HandleAnimationStateEvent(const engine::TimelinePlayer::TrackEntry&,
                                                   const engine::TimelineData::Event& e) {
    BIAnimController* banner = biAnimController.get();
    // Events are matched by address, not by name, so only those from the data of the last
    // SetAnimationEvent call can match.
    if (e.data == firstEndEventData) {
        if (banner) banner->ShowEndAnimation();
    } else if (e.data == secondEndEventData) {
        EndAnimation();
    } else if (e.data == soundEventData) {
        if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->ClearFirework);
    } else if (e.data == voidEventData) {
        if (banner) banner->ShowFirstAnimation();
    }
}

void StageClearDelegate::EndAnimation() {
    // Each manager is checked separately, so a missing one does not hold up the remaining steps.
    if (StageManager* stage = StageManager::GetInstance()) stage->SetSkipText(true);
    if (LogicManager* logic = LogicManager::GetInstance())
        logic->ChangeLogicState(std::make_shared<LogicStates::WaitUserInputLogic>());
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ShowClearBomb();
    if (BIAnimController* banner = biAnimController.get()) banner->OnAlpha();
}

}  // namespace game
