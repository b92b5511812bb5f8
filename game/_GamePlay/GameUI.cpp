/*
 * Holds what the stage screen shows as plain fields, such as texts, shown flags, mission slots,
 * outlines and stars, which the setters write directly. Mission calls go through a bounds-checked
 * slot lookup, so a wrong index is ignored. Popup requests are passed to the popup manager through
 * one interface lookup and dropped when it gives none. The mission particle is the one part that
 * runs over time, in a routine that hides it again.
 */
#include "_GamePlay/GameUI.h"

#include "_ControllerEvent/StageClearDelegate.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_UI/Popup/BIAnimController.h"
#include "_UI/RewardAdsButton.h"
#include "engine/Time.h"
#include "engine/TimelinePlayer.h"

#include "_Module/SoundManager.h"

namespace game {

namespace {
bool InItemRange(int i) { return i >= 0 && i < GameUI::kItemSlots; }

void StarBurstAt(const engine::GameObject* at) {
    if (!at) return;
    if (ParticleManager* particles = ParticleManager::GetInstance()) particles->CreateStarPartice(at->position());
}
}  // namespace

// Null both when the manager is gone and when it does not implement IStagePopups, hence the test
// in each caller.
IStagePopups* GameUI::Popups() const { return dynamic_cast<IStagePopups*>(popupManager.get()); }

// The pointer leads into missionSlots and must not be kept across a wait or a change of that
// container.
GameUI::MissionSlot* GameUI::Slot(int i) {
    if (i < 0 || i >= static_cast<int>(missionSlots.size())) return nullptr;
    return &missionSlots[static_cast<std::size_t>(i)];
}

void GameUI::SetStageNumber(int n) { stageNumberText.text = "Stage " + std::to_string(n); }

void GameUI::SetScore(int n) { scoreText.text = std::to_string(n); }

void GameUI::SetMoveCount(int n) {
    moveCountText.shown = true;
    moveCountText.text = std::to_string(n);
}

// Also takes the check mark down and brings the count back, so a slot completed earlier reads as
// an open mission again.
void GameUI::SetMissionImage(int i, engine::SpritePtr sprite) {
    MissionSlot* slot = Slot(i);
    if (!slot) return;
    slot->imageShown = true;
    slot->sprite = std::move(sprite);
    slot->count.shown = true;
    slot->checkShown = false;
}

// Zero swaps the number for the check mark: 3 shows "3", 0 stores "0" but hides it. A later
// non-zero count shows the number again without removing the check; SetMissionImage does that.
void GameUI::SetMissionCount(int i, int n) {
    MissionSlot* slot = Slot(i);
    if (!slot) return;
    slot->containerShown = true;
    if (n != 0) {
        slot->count.shown = true;
        slot->count.text = std::to_string(n);
    } else {
        slot->count.text = "0";
        SetMissionCheck(i);
    }
}

void GameUI::SetMissionCheck(int i) {
    MissionSlot* slot = Slot(i);
    if (!slot) return;
    slot->count.shown = false;
    slot->checkShown = true;
}

// A call while the particle is showing is ignored and does not extend it, so at most one hiding
// routine counts the age of a slot.
void GameUI::ShowParticle_Mission(int i) {
    MissionSlot* slot = Slot(i);
    if (!slot || slot->particleShown) return;
    slot->particleShown = true;
    slot->particleAge = 0;
    StartCoroutine(HideParticleLater(i));
}

// Adds up frame time until the limit is reached, then lowers the flag, which lets the particle be
// shown again. If the slot disappears during a wait, the routine simply ends.
engine::Routine GameUI::HideParticleLater(int i) {
    while (MissionSlot* slot = Slot(i)) {
        co_await engine::NextFrame();
        slot = Slot(i);  // the slots may have changed meanwhile
        if (!slot) break;
        slot->particleAge += engine::Time::deltaTime();
        if (slot->particleAge >= kMissionParticleSeconds) {
            slot->particleShown = false;
            break;
        }
    }
}

engine::GameObject* GameUI::GetMissionTransform(int i) const {
    if (i < 0 || i >= static_cast<int>(missionSlots.size())) return nullptr;
    return missionSlots[static_cast<std::size_t>(i)].anchor.get();
}

// A stock of exactly 0 is shown as "+" instead of a number. The argument order fixes the slot
// order: hammer 0, cross 1, bomb 2, colour 3.
void GameUI::SetItemCount(int hammer, int cross, int bomb, int colour) {
    const int stocks[kItemSlots] = {hammer, cross, bomb, colour};
    for (int i = 0; i < kItemSlots; ++i)
        itemCounts[static_cast<std::size_t>(i)] = stocks[i] == 0 ? "+" : std::to_string(stocks[i]);
}

// Clears the others first, so at most one outline is lit; an index out of range leaves them all
// off.
void GameUI::OnItemOutline(int i) {
    OffItemOutline();
    if (InItemRange(i)) itemOutlines[static_cast<std::size_t>(i)] = true;
}

void GameUI::OffItemOutline() { itemOutlines.fill(false); }

// There is no test for a star already lit, so repeating the call plays the burst and sound again.
void GameUI::StarOn(int i) {
    if (i < 0 || i >= kStars) return;
    StarBurstAt(starAnchors[static_cast<std::size_t>(i)].get());
    starsLit[static_cast<std::size_t>(i)] = true;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->GetStarInPlay);
}

void GameUI::MoveStarOn() {
    ++moveStars;
    StarBurstAt(moveCountAnchor.get());
}

// Only hides; the texts keep their values. SetMoveCount shows its text again, while SetScore
// changes the text without showing it.
void GameUI::SetActiceFalse() {
    moveCountText.shown = false;
    scoreText.shown = false;
    for (auto& slot : missionSlots) {
        slot.count.shown = false;
        slot.imageShown = false;
        slot.containerShown = false;
    }
}

void GameUI::ShowReward_PlayAdButton() {
    rewardPlayItemShown = true;
    ++rewardPlayItemRefreshes;
    rewardPlayItemTriggers.emplace_back("Show");
    if (RewardAdsButton* b = reward_PlayItemObj.get()) {
        b->SetActiveMode(true);  // a new showing: it may pay again
        b->ItemChange();
    }
}

// The warning popup is requested on each call, but the reward offer is made only until
// isReward_PlayItem is set. With the offer hidden, the triggers added are "Show" then "Impact"; if
// it is already visible, only "Impact".
void GameUI::ShowFiveCountPopup() {
    if (IStagePopups* p = Popups()) p->OnMoveWarring();
    if (isReward_PlayItem) return;
    const RewardAdsButton* b = reward_PlayItemObj.get();
    // The button's own active state decides when there is a button; the flag stands in for it
    // otherwise.
    if (b ? !b->gameObject()->activeSelf() : !rewardPlayItemShown) ShowReward_PlayAdButton();
    rewardPlayItemTriggers.emplace_back("Impact");
    isReward_PlayItem = true;
}

// A null banner is stored too, but the controller found earlier is then left as it was. The
// delegate is wired only when the banner has a timeline player, and may receive a null controller.
void GameUI::SetStageClearPopupSetting(engine::GameObject* banner) {
    stageClearBanner = banner;
    if (!banner) return;
    auto* skeleton = banner->GetComponentInChildren<engine::TimelinePlayer>(true);
    bIAnimController = banner->GetComponentInChildren<BIAnimController>(true);
    if (StageClearDelegate* delegate = stageClearDelegate.get(); delegate && skeleton)
        delegate->SetAnimationEvent(skeleton, bIAnimController.get());
}

void GameUI::ShowVictoryPopup() {
    if (IStagePopups* p = Popups()) p->OnCongratulationClear();
}

// The popup is given one star when the count is 0; other values pass unchanged.
void GameUI::ShowClearPopup(int stars) {
    if (IStagePopups* p = Popups()) p->OnMissionClear(stars == 0 ? 1 : stars);
}

void GameUI::ShowFailPopup(int continues) {
    if (IStagePopups* p = Popups()) p->OnBuyToRemainMove(continues);
}

void GameUI::ShowMissionFail() {
    if (IStagePopups* p = Popups()) p->OnMissionFail();
}

void GameUI::ShowAddMoveCountPopup(int type) {
    if (IStagePopups* p = Popups()) p->OnClickMovePlus(type);
}

void GameUI::ShowItemPopup(int slot) {
    if (IStagePopups* p = Popups()) p->OnClickUseItem(slot);
}

void GameUI::ClickBuyItem(int slot) {
    if (IStagePopups* p = Popups()) p->OnClickBuyItem(slot);
}

// Cancelling shares the popups' back-key path, so a change to how that key is handled affects this
// as well.
void GameUI::CancelItem() {
    if (IStagePopups* p = Popups()) p->OnBackKey();
}

void GameUI::ShowShufflePopup() {
    if (IStagePopups* p = Popups()) p->OnShufflePop();
}

void GameUI::ShowComboPopup(int count) {
    if (IStagePopups* p = Popups()) p->OnComboPop(count);
}

void GameUI::ShowMissionGuid() {
    if (IStagePopups* p = Popups()) p->OnClickMissionGuid();
}

void GameUI::CallLoadingTutorialPop(const std::string& scene, int picture) {
    if (IStagePopups* p = Popups()) p->CallLoadingTutorialPop(scene, picture);
}

}  // namespace game
