/*
 * Builds the stage-clear banner and runs it from its first animation to its closing.
 * OnPopupSetting plays the sound, marks the stage as cleared on the popup manager and holds the
 * graphic back until the end of the frame. ShowFirstAnimation locks skipping and ShowEndAnimation
 * unlocks it; after that a touch skips the clear bomb and closes the banner.
 */
#include "_UI/Popup/BIAnimController.h"

#include "_ControllerEvent/SkipConnecter.h"
#include "_GamePlay/StageManager.h"
#include "_Module/SoundStorage.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/AudioClip.h"
#include "engine/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {
constexpr engine::Color kBackdrop{0, 0, 0, 0.45f};

// The manager is looked for on the direct parent of the popup root, so the banner must hang right
// below it; otherwise this gives null and callers leave the manager alone.
PopupManager* ManagerOf(engine::GameObject* root) {
    engine::GameObject* parent = root ? root->parent() : nullptr;
    return parent ? parent->GetComponent<PopupManager>() : nullptr;
}
}  // namespace

void BIAnimController::Register() {
    engine::Templates::Register("Popup_CongratulationClear", [](engine::GameObject& g) {
        auto* rt = g.GetComponent<engine::ui::RectTransform>();
        // The object may come with a RectTransform already, so one is added only when missing.
        if (!rt) rt = g.AddComponent<engine::ui::RectTransform>();
        rt->Stretch();
        // The backdrop takes every touch and hands it to the banner.
        g.AddComponent<engine::ui::Image>()->color = kBackdrop;
        auto* touch = g.AddComponent<SkipConnecter>();
        auto* sounds = g.AddComponent<SoundStorage>();
        sounds->sounds[1] = engine::AudioClip::Effect("ClearBravo");

        engine::ui::RectTransform* skeleton = UiFactory::Node(&g, "Skeleton", {1000, 340}, {0, 420});
        skeleton->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        auto* player = skeleton->gameObject()->AddComponent<engine::TimelinePlayer>();
        player->data = engine::TimelineData::Load(kTimeline);
        // The starting animation comes from the loaded timeline, so it is left alone when loading
        // gave nothing.
        if (player->data) player->startingAnimation = player->data->defaultAnimation();
        engine::ui::Image* ribbon = UiFactory::Panel(skeleton->gameObject(), "Ribbon", {960, 300}, {0, 0},
                                                     {1.0f, 0.8f, 0.25f, 1}, 60);
        ribbon->raycastTarget = false;
        UiFactory::Label(ribbon->gameObject(), "Title", "", {900, 170}, {0, 20}, 110, {0.55f, 0.2f, 0.1f, 1})
            ->SetTerm("StageClear");
        engine::ui::Text* hint = UiFactory::Label(ribbon->gameObject(), "SkipHint", "", {900, 70}, {0, -100}, 44,
                                                  {0.45f, 0.2f, 0.1f, 1});
        hint->SetTerm("TouchToSkip");
        // Stays hidden until ShowEndAnimation finds it by the names "Ribbon" and "SkipHint";
        // renaming either node means changing that lookup too.
        hint->gameObject()->SetActive(false);

        auto* banner = g.AddComponent<BIAnimController>();
        banner->activeSound = sounds;
        // The root serves three ends: its parent leads to the manager, its image is the backdrop,
        // and destroying it removes the whole banner.
        banner->parentObj = &g;
        banner->biAnimation = player;
        touch->clearPopup = banner;
    });
}

void BIAnimController::OnPopupSetting() {
    // Disabled here and enabled again by ShowGraphicAtEndOfFrame, so the graphic stays off for the
    // rest of the setup frame.
    if (engine::TimelinePlayer* graphic = biAnimation.get()) graphic->SetEnabled(false);
    skeletonAnimationState = biAnimation;
    if (SoundStorage* s = activeSound.get()) s->PlaySound(1);
    if (PopupManager* m = ManagerOf(parentObj.get())) {
        m->SetNotchHighlight(true);
        m->IsStageClear = true;
    }
    StartCoroutine(ShowGraphicAtEndOfFrame());
}

engine::Routine BIAnimController::ShowGraphicAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    if (engine::TimelinePlayer* graphic = biAnimation.get()) graphic->SetEnabled(true);
}

// The closing work runs once, however often this is called. It withdraws the stage's skip text and
// skip permission and turns the notch highlight off before destroying the root.
void BIAnimController::OffPopupSetting() {
    if (closed_) return;
    closed_ = true;
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->SetSkipText(false);
        stage->IsSkipAble = false;
    }
    if (PopupManager* m = ManagerOf(parentObj.get())) m->SetNotchHighlight(false);
    if (engine::GameObject* root = parentObj.get()) engine::GameObject::Destroy(root);
}

// Touches are ignored from here until ShowEndAnimation sets the flag again.
void BIAnimController::ShowFirstAnimation() {
    isSkipAble = false;
    if (engine::TimelinePlayer* state = skeletonAnimationState.get()) state->SetAnimation(0, startAnimationName, false);
}

void BIAnimController::ShowEndAnimation() {
    isSkipAble = true;
    if (engine::TimelinePlayer* state = skeletonAnimationState.get()) state->SetAnimation(0, endAnimationName, false);
    // Each step of the lookup may fail, in which case only the hint is left out; the animation and
    // the skip permission are already set.
    if (engine::GameObject* skeleton = biAnimation ? biAnimation->gameObject() : nullptr)
        if (engine::GameObject* ribbon = skeleton->FindChild("Ribbon"))
            if (engine::GameObject* hint = ribbon->FindChild("SkipHint")) hint->SetActive(true);
}

// Only the alpha changes: the backdrop image and its object stay in place.
void BIAnimController::OnAlpha() {
    if (engine::GameObject* root = parentObj.get())
        if (auto* image = root->GetComponent<engine::ui::Image>()) image->color.a = 0;
}

// Needs the end animation to have begun, and accepts one touch; the second flag keeps
// SkipClearBomb from running twice.
void BIAnimController::TouchSkipScreen() {
    if (!isSkipAble || isSkipButtonTouch) return;
    isSkipButtonTouch = true;
    // Called before OffPopupSetting, which sets the stage's IsSkipAble to false.
    if (StageManager* stage = StageManager::GetInstance()) stage->SkipClearBomb();
    OffPopupSetting();
}

}  // namespace game
