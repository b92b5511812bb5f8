/*
 * Shows the stage's missions over the board and holds play until the player taps. Start stops the
 * bonus clock, raises the running-effect counter and begins the tap delay; the base class then
 * runs OnPopupSetting, which fills the pictures and locks swaps. OffPopupSetting gives back the
 * clock and the lock and starts the closing animation, whose end event runs SearchTutorial before
 * the popup is destroyed. The flags counted_ and swapsLocked_ remember which shared counters this
 * popup raised, so it lowers only what it raised itself.
 */
#include "_UI/Popup/PopupMissionGuid.h"

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/FirebaseManager.h"
#include "_Module/SpriteContainer.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/RewardAdsButton.h"
#include "engine/Animator.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void PopupMissionGuid::Register() {
    engine::Templates::Register("Popup_MissionGuid", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 760}, "Mission", false, kTimeline);
        auto* p = g.AddComponent<PopupMissionGuid>();
        engine::GameObject* panel = f.panel->gameObject();
        const float pitch = 200;
        for (int i = 0; i < kPictures; ++i) {
            // Centres the row of slots on the panel: i = 0 to 3 gives x = -300, -100, 100 and 300.
            const float x = (static_cast<float>(i) - 1.5f) * pitch;
            auto* picture = UiFactory::Picture(panel, "Mission" + std::to_string(i), "", {150, 150}, {x, 60});
            picture->raycastTarget = false;
            auto* count = UiFactory::Label(picture->gameObject(), "Count", "", {190, 70}, {0, -120}, 44);
            p->_mImages.emplace_back(picture);
            p->_mTexts.emplace_back(count);
        }
        UiFactory::Label(panel, "Hint", "", {800, 70}, {0, -310}, 34, {0.45f, 0.4f, 0.35f, 1})->SetTerm("TapToStart");
        // The whole screen is the close button (over the backdrop, under the panel's texts).
        auto* screen = UiFactory::MakeButton(&g, "Screen", "", {100, 100}, {0, 0}, false, {0, 0, 0, 0});
        screen->gameObject()->GetComponent<engine::ui::RectTransform>()->Stretch();
        p->Bind(screen, [p] { p->OnClickScreen(); });
        p->adsButton = BuildAdsButton(g);
    });
}

// Extra start moves for a watched advertisement: a MOVE reward button that marks the guide's
// animator; the moves come when the guide closes. It lies over the full-screen close button
// (placed on the panel's lower part, fading with the guide), so pressing it never closes the guide.
engine::GameObject* PopupMissionGuid::BuildAdsButton(engine::GameObject& root) {
    auto* b = UiFactory::MakeButton(&root, "AdsButton", "", {500, 110}, {0, -175}, false, {0.45f, 0.35f, 0.85f, 1});
    b->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>()->SetTerm("MovesPlus");
    auto* badge = UiFactory::Panel(b->gameObject(), "Badge", {64, 52}, {-205, 0}, {0.95f, 0.3f, 0.35f, 1}, 20);
    badge->raycastTarget = false;
    UiFactory::Label(badge->gameObject(), "Play", "\u25B6", {64, 52}, {0, 0}, 34, {1, 1, 1, 1});
    auto* reward = b->gameObject()->AddComponent<RewardAdsButton>();
    reward->RewardType = ERewardType::MOVE;
    // SearchTutorial reads "IsRewarded" from the root's animator, so the button has to mark that
    // same one.
    reward->animator = root.GetComponent<engine::Animator>();
    engine::Handle<RewardAdsButton> self(reward);
    b->onClick.AddListener([self] {
        if (RewardAdsButton* r = self.get()) r->ShowAds();
    });
    return b->gameObject();
}

// The base Start comes last because it runs OnPopupSetting, which in the automatic run closes the
// guide at once. If the clock were stopped after that, nothing would start it again.
void PopupMissionGuid::Start() {
    if (StageManager* stage = StageManager::GetInstance()) stage->isBonusStageStop = true;
    _isTouchable = true;
    StartCoroutine(TouchGuard());
    StartAnimation();
    PopupSetting::Start();
}

// Sums frame times until they reach kTouchDelay, then lets taps through by clearing _isTouchable.
// With frames of 0.2 s the sum goes 0.2, 0.4, 0.6, so taps count after the third frame.
engine::Routine PopupMissionGuid::TouchGuard() {
    while (delayTime < kTouchDelay) {
        co_await engine::WaitForEndOfFrame();
        delayTime += engine::Time::deltaTime();
    }
    _isTouchable = false;
}

void PopupMissionGuid::OnPopupSetting() {
    StageManager* stage = StageManager::GetInstance();
    PopupManager* manager = PopupManager::GetInstance();
    const int number = StageManager::StageNumber;
    if (engine::GameObject* ads = adsButton.get()) ads->SetActive(manager && !manager->SearchTutorialStage(number));
    // Passes false because this class takes its own swap lock below; true would lock the swaps
    // twice.
    OpenCommon(false);
    // Overrides the choice made above: the button also shows on a tutorial stage when
    // TutorialCheck passes or fever is on.
    if (engine::GameObject* ads = adsButton.get(); ads && stage && (stage->TutorialCheck() || StageManager::IsFeverOn))
        ads->SetActive(true);
    const SpriteContainer* sprites = SpriteContainer::FindInScene();
    const std::size_t missions = stage ? stage->preMissions.size() : 0;
    for (std::size_t i = 0; i < _mImages.size(); ++i) {
        engine::ui::Image* image = _mImages[i].get();
        if (!image) continue;
        // Slots without a mission are hidden, and so is a slot whose entry is empty. With two
        // missions, slots 0 and 1 show and 2 and 3 do not; missions past the last slot are not
        // shown.
        if (i >= missions || !stage->preMissions[i]) {
            image->gameObject()->SetActive(false);
            continue;
        }
        const MissionKind& m = *stage->preMissions[i];
        // A NORMAL mission is told apart by its colour, the others by their ID alone. Without a
        // sprite container the picture stays as it was, but the count is still written.
        if (sprites)
            image->sprite = m.ID == EID::NORMAL ? sprites->GetSpriteOrNull(EID::NORMAL, m.color, 1)
                                                : sprites->GetMissionImage(m.ID);
        image->gameObject()->SetActive(true);
        if (i < _mTexts.size())
            if (engine::ui::Text* t = _mTexts[i].get()) t->SetText("X " + std::to_string(m.count));
    }
    if (BlockManager* blocks = BlockManager::GetInstance()) {
        ++blocks->popupSwapLocks;
        swapsLocked_ = true;
    }
    const bool automatic = EditorAutoModeControll::_isAutoMode;
    FirebaseManager::FirebaseLogEvent(automatic ? "Auto_Stage_Start" : "Stage_Start", "StageNumber",
                                      std::to_string(number));
    // Must follow the swap lock, so that the close finds swapsLocked_ set and releases it.
    if (automatic) OffPopupSetting();
}

void PopupMissionGuid::OffPopupSetting() {
    // The back key calls this directly, so a repeated press while closing must stop here, before
    // it touches the shared state again.
    if (IsClosing()) return;
    if (StageManager* stage = StageManager::GetInstance()) stage->isBonusStageStop = false;
    CloseCommon();
    if (BlockManager* blocks = BlockManager::GetInstance(); blocks && swapsLocked_ && blocks->popupSwapLocks > 0)
        --blocks->popupSwapLocks;
    swapsLocked_ = false;
    // Comes last because it may end the popup at once, when no closing animation can play.
    CloseWith("Off");
}

void PopupMissionGuid::OnClickScreen() {
    if (_isTouchable) return;
    _isTouchable = true;
    OffPopupSetting();
}

void PopupMissionGuid::OnEvent(const std::string& event, const std::string& arg) {
    if (event == "OpenEnd") EndAnimation();
    // Runs before the base handler, which destroys the popup on this same event; SearchTutorial
    // still needs its animator and flags.
    if (event == kCloseEndEvent && IsClosing()) SearchTutorial();
    PopupSetting::OnEvent(event, arg);
}

void PopupMissionGuid::SearchTutorial() {
    StageManager* stage = StageManager::GetInstance();
    // The guide can close before "OpenEnd" arrives. The effect counter is then still raised and
    // has to drop before the tutorial starts.
    if (counted_) EndAnimation();
    if (!stage) return;
    stage->TutorialStart();
    // A stage that brings in a new board element explains it on its page first.
    if (PopupManager* manager = PopupManager::GetInstance()) manager->SerchActiveMiniTutorials();
    if (BlockManager::GetInstance()) stage->ShowReward_PlayAdButton();
    if (const engine::Animator* a = gameObject()->GetComponent<engine::Animator>(); a && a->GetBool("IsRewarded"))
        isRewarded = true;
    if (isRewarded) stage->AddStartMoveCount();
}

// Covers a guide destroyed before either animation event came. AnimCount is static, so a raise
// left behind would outlast the popup.
void PopupMissionGuid::OnDestroy() { EndAnimation(); }

// Sets counted_ only when the counter is really raised, so without an AnimationManager the
// matching EndAnimation does nothing.
void PopupMissionGuid::StartAnimation() {
    if (counted_ || !AnimationManager::GetInstance()) return;
    counted_ = true;
    ++AnimationManager::AnimCount;
}

// May be called from the opening's end, the close and the destruction; the first call lowers the
// counter and the later ones find counted_ clear.
void PopupMissionGuid::EndAnimation() {
    if (!counted_) return;
    counted_ = false;
    if (AnimationManager::AnimCount > 0) --AnimationManager::AnimCount;
}

}  // namespace game
