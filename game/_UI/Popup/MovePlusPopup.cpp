/*
 * Shows a banner whose timeline drives the work through named events: each "StageMovePlus" plays a
 * sound and adds to the stage's moves, and "Done" destroys the popup's object. No button is bound.
 */
#include "_UI/Popup/MovePlusPopup.h"

#include "_GamePlay/StageManager.h"
#include "_Module/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::ui::UiFactory;

void MovePlusPopup::Register() {
    engine::Templates::Register("Popup_RemainMovePlus", [](engine::GameObject& g) {
        auto* rt = g.AddComponent<engine::ui::RectTransform>();
        rt->Stretch();
        auto* panel = UiFactory::Panel(&g, "Panel", {640, 220}, {0, 200}, {0.12f, 0.3f, 0.16f, 0.9f});
        // The panel is only a picture, so it is kept from catching touches.
        panel->raycastTarget = false;
        auto* label = UiFactory::Label(panel->gameObject(), "Title", "", {600, 180}, {0, 0}, 64, {1, 1, 1, 1});
        label->SetTerm("MovesPlus");
        auto* p = g.AddComponent<MovePlusPopup>();
        if (SoundManager* s = SoundManager::GetInstance()) p->getMoveSound = s->GetFiveCount;
        engine::ui::UiStatePose::Attach(g, kTimeline, panel->gameObject());
    });
}

void MovePlusPopup::OnPopupSetting() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->GetFiveCount);
}

// Events other than these two go on to the base class, which keeps its own handling.
void MovePlusPopup::OnEvent(const std::string& event, const std::string& arg) {
    if (event == "StageMovePlus") StageMovePlus();
    else if (event == "Done") engine::GameObject::Destroy(gameObject());
    else PopupSetting::OnEvent(event, arg);
}

void MovePlusPopup::StageMovePlus() {
    // The sound is optional: without a manager or clip the move is still added.
    if (SoundManager* s = SoundManager::GetInstance(); s && getMoveSound) s->Play(getMoveSound);
    if (StageManager* stage = StageManager::GetInstance()) stage->AddPreMoveCount();
}

}  // namespace game
