/*
 * Runs the two halves of a scene change as coroutines that wait on _isSceneChange, which OnEvent
 * sets when the timeline reports its event. FadeIn starts Cover, which loads the next scene once
 * the old one is hidden. FadeOut starts Uncover, which holds the board until the new scene is
 * visible and then destroys this object. What passes from one half to the other is the static flag
 * CallLoadingPopup, since each half runs on its own instance.
 */
#include "_UI/Popup/PopupLoadingTutorial.h"

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/ADManager.h"
#include "_Module/SoundManager.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::ui::UiFactory;

void PopupLoadingTutorial::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        g.AddComponent<engine::ui::RectTransform>()->Stretch();
        // Black under the picture; both take every press while the screen is up.
        UiFactory::Blocker(&g, "Black", {0, 0, 0, 1});
        engine::ui::Image* picture = UiFactory::Blocker(&g, "TutorialImage", {1, 1, 1, 1});
        picture->gameObject()->SetActive(false);
        auto* p = g.AddComponent<PopupLoadingTutorial>();
        p->TutorialImage = picture;
        for (int i = 0; i < LoadingImageManager::kPictureCount; ++i)
            p->LoadingImageList.push_back(engine::Sprite::Make("loading:" + std::to_string(i)));
        engine::ui::UiStatePose::Attach(g, kTimeline);
    });
}

void PopupLoadingTutorial::Start() {
    if (BlockManager* b = BlockManager::GetInstance()) b->IsSwapAble = false;
}

bool PopupLoadingTutorial::ShowPicture(int imageNum) {
    engine::ui::Image* im = TutorialImage.get();
    // With ten pictures, 0 to 9 show a picture, while -1 or 10 give plain black. The result also
    // tells the caller which animation to trigger.
    const bool picture = imageNum >= 0 && imageNum < static_cast<int>(LoadingImageList.size());
    if (im) {
        im->gameObject()->SetActive(picture);
        if (picture) im->sprite = LoadingImageList[static_cast<size_t>(imageNum)];
    }
    return picture;
}

void PopupLoadingTutorial::Trigger(const char* name) {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger(name);
    else _isSceneChange = true;  // no timeline: nothing to wait for
}

// The time argument is ignored; the timeline sets the pace.
void PopupLoadingTutorial::FadeIn(float, int imageNum, const std::string& sceneName) {
    targetScene_ = sceneName;
    Trigger(ShowPicture(imageNum) ? "ImageIn" : "BlackIn");
    StartCoroutine(Cover(sceneName));
}

// The name is taken by value because the coroutine outlives the call to FadeIn, and a reference
// could dangle after the first wait.
engine::Routine PopupLoadingTutorial::Cover(std::string sceneName) {
    co_await engine::WaitUntil([this] { return _isSceneChange; });
    covering_ = true;
    // Raised before the load is requested; being static, it survives the old scene, and Uncover
    // lowers it again.
    LoadingImageManager::CallLoadingPopup = true;
    if (!engine::SceneManager::LoadSceneAsync(sceneName)) {
        // Refused or unknown: the old scene stays, so uncover it again.
        LoadingImageManager::CallLoadingPopup = false;
        covering_ = false;
        engine::Log::Error("Loading screen: could not load '{}'; staying", sceneName);
        engine::GameObject::Destroy(gameObject());
    }
}

void PopupLoadingTutorial::FadeOut(float, int imageNum) {
    if (ShowPicture(imageNum)) {
        if (auto* parent = gameObject()->GetComponentInParent<PopupManager>())
            if (engine::GameObject* guide = parent->OnClickMissionGuid()) {
                _missionGuid = guide;
                // The guide is opened now but hidden at once, so it does not appear over the
                // loading picture; Uncover shows it at the end.
                guide->SetActive(false);
            }
        if (SoundManager* s = SoundManager::GetInstance()) s->PlayBGM(StageManager::IsFeverOn ? 2 : 1);
        Trigger("ImageOut");
        if (AnimationManager::GetInstance()) {
            // The count goes up by one, for example from 0 to 1, and holdsEffect_ remembers that
            // this screen owes it back.
            ++AnimationManager::AnimCount;
            holdsEffect_ = true;
        }
    } else {
        Trigger("BlackOut");
    }
    // Cleared before Uncover starts, so the coroutine waits for the event of this animation.
    _isSceneChange = false;
    StartCoroutine(Uncover());
}

engine::Routine PopupLoadingTutorial::Uncover() {
    LoadingImageManager::CallLoadingPopup = false;
    // The bottom banner belongs to a stage: off outside one, on once a stage is uncovered.
    if (!BlockManager::GetInstance())
        if (ADManager* ads = ADManager::GetInstance()) ads->HideBanner(EBannerKind::BANNER);
    while (!_isSceneChange) {
        co_await engine::WaitForEndOfFrame();
        // Repeated at each frame's end, so swaps stay refused even if other code allowed them
        // during the frame.
        if (BlockManager* b = BlockManager::GetInstance()) b->IsSwapAble = false;
    }
    if (BlockManager* b = BlockManager::GetInstance()) {
        b->IsSwapAble = true;
        if (ADManager* ads = ADManager::GetInstance()) ads->ShowBanner(EBannerKind::BANNER);
    }
    if (engine::GameObject* guide = _missionGuid.get()) guide->SetActive(true);
    if (holdsEffect_) {
        // Cleared along with the release, so that OnDestroy, which follows from the Destroy below,
        // does not lower the count a second time.
        holdsEffect_ = false;
        if (AnimationManager::AnimCount > 0) --AnimationManager::AnimCount;
    }
    engine::GameObject::Destroy(gameObject());
}

// The event is also passed on to the base class, which keeps its own handling of timeline events.
void PopupLoadingTutorial::OnEvent(const std::string& event, const std::string& arg) {
    if (event == kSceneChangeEvent) _isSceneChange = true;
    PopupSetting::OnEvent(event, arg);
}

// Removes the screen at once with no closing animation; a count still held is given back in
// OnDestroy.
void PopupLoadingTutorial::OffPopupSetting() { engine::GameObject::Destroy(gameObject()); }

void PopupLoadingTutorial::OnDestroy() {
    // Never leave the board waiting on a count that no one will release.
    if (holdsEffect_ && AnimationManager::AnimCount > 0) --AnimationManager::AnimCount;
    holdsEffect_ = false;
}

}  // namespace game
