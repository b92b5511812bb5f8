#include "_UI/Popup/PopupMissionGuid.h"

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/FirebaseManager.h"
#include "_Module/SpriteContainer.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void PopupMissionGuid::Register() {
    engine::Templates::Register("Popup_MissionGuid", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 760}, "Mission", false);
        auto* p = g.AddComponent<PopupMissionGuid>();
        engine::GameObject* panel = f.panel->gameObject();
        const float pitch = 200;
        for (int i = 0; i < kPictures; ++i) {
            const float x = (static_cast<float>(i) - 1.5f) * pitch;
            auto* picture = UiFactory::Picture(panel, "Mission" + std::to_string(i), "", {150, 150}, {x, 60});
            picture->raycastTarget = false;
            auto* count = UiFactory::Label(picture->gameObject(), "Count", "", {190, 70}, {0, -120}, 44);
            p->_mImages.emplace_back(picture);
            p->_mTexts.emplace_back(count);
        }
        UiFactory::Label(panel, "Hint", "", {800, 70}, {0, -250}, 34, {0.45f, 0.4f, 0.35f, 1})->SetTerm("TapToStart");
        // The whole screen is the close button (over the backdrop, under the panel's texts).
        auto* screen = UiFactory::MakeButton(&g, "Screen", "", {100, 100}, {0, 0}, false, {0, 0, 0, 0});
        screen->gameObject()->GetComponent<engine::ui::RectTransform>()->Stretch();
        p->Bind(screen, [p] { p->OnClickScreen(); });
    });
}

void PopupMissionGuid::Start() {
    if (StageManager* stage = StageManager::GetInstance()) stage->isBonusStageStop = true;
    _isTouchable = true;
    StartCoroutine(TouchGuard());
    StartAnimation();
    PopupSetting::Start();
}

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
    OpenCommon(false);
    if (engine::GameObject* ads = adsButton.get(); ads && stage && (stage->TutorialCheck() || StageManager::IsFeverOn))
        ads->SetActive(true);
    const SpriteContainer* sprites = SpriteContainer::FindInScene();
    const std::size_t missions = stage ? stage->preMissions.size() : 0;
    for (std::size_t i = 0; i < _mImages.size(); ++i) {
        engine::ui::Image* image = _mImages[i].get();
        if (!image) continue;
        if (i >= missions || !stage->preMissions[i]) {
            image->gameObject()->SetActive(false);
            continue;
        }
        const MissionKind& m = *stage->preMissions[i];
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
    if (!stage || !stage->isMissionGuideSeen)  // a look again is no new start
        FirebaseManager::FirebaseLogEvent(automatic ? "Auto_Stage_Start" : "Stage_Start", "StageNumber",
                                          std::to_string(number));
    if (automatic) OffPopupSetting();
}

void PopupMissionGuid::OffPopupSetting() {
    if (IsClosing()) return;
    if (StageManager* stage = StageManager::GetInstance()) stage->isBonusStageStop = false;
    CloseCommon();
    if (BlockManager* blocks = BlockManager::GetInstance(); blocks && swapsLocked_ && blocks->popupSwapLocks > 0)
        --blocks->popupSwapLocks;
    swapsLocked_ = false;
    CloseWith("Off");
}

void PopupMissionGuid::OnClickScreen() {
    if (_isTouchable) return;
    _isTouchable = true;
    OffPopupSetting();
}

void PopupMissionGuid::OnEvent(const std::string& event, const std::string& arg) {
    if (event == "OpenEnd") EndAnimation();
    if (event == kCloseEndEvent && IsClosing()) SearchTutorial();
    PopupSetting::OnEvent(event, arg);
}

void PopupMissionGuid::SearchTutorial() {
    StageManager* stage = StageManager::GetInstance();
    if (counted_) EndAnimation();
    if (!stage) return;
    // Shown again from the display's button: the play goes on as it was.
    if (stage->isMissionGuideSeen) return;
    stage->isMissionGuideSeen = true;
    stage->TutorialStart();
    // A stage that brings in a new board element explains it on its page first.
    if (PopupManager* manager = PopupManager::GetInstance()) manager->SerchActiveMiniTutorials();
    if (BlockManager::GetInstance()) stage->ShowReward_PlayAdButton();
    if (isRewarded) stage->AddStartMoveCount();
}

void PopupMissionGuid::OnDestroy() { EndAnimation(); }

void PopupMissionGuid::StartAnimation() {
    if (counted_ || !AnimationManager::GetInstance()) return;
    counted_ = true;
    ++AnimationManager::AnimCount;
}

void PopupMissionGuid::EndAnimation() {
    if (!counted_) return;
    counted_ = false;
    if (AnimationManager::AnimCount > 0) --AnimationManager::AnimCount;
}

}  // namespace game
