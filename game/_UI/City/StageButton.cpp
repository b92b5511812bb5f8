/*
 * Offers the setters a stage list uses to dress one button, and decides where a press goes. A
 * setter skips a part whose handle is empty. A press uses the number last stored by SetStageNum,
 * so a button reused for another stage needs no new listener.
 */
#include "_UI/City/StageButton.h"

#include <algorithm>
#include <string>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_Module/FirebaseManager.h"
#include "engine/GameObject.h"

namespace game {

void StageButton::SetStageNum(int n) {
    _stageNum = n;
    if (engine::ui::Text* t = stageNumberText.get()) t->SetText(std::to_string(n));
}

void StageButton::SetMission(engine::SpritePtr sprite) {
    engine::ui::Image* m = _childMission.get();
    if (!m) return;
    m->sprite = sprite;
    // A null picture hides the icon, so a reused button doesn't keep the mission of its former
    // stage.
    m->gameObject()->SetActive(sprite != nullptr);
}

void StageButton::SetButtonSprite(engine::Color picture) {
    if (engine::ui::Image* b = buttonImage.get()) b->color = picture;
}

void StageButton::SetStars(engine::SpritePtr sprite) {
    engine::ui::Image* s = _childStars.get();
    if (!s) return;
    if (!sprite) {
        s->gameObject()->SetActive(false);
        return;
    }
    // Pictures are compared by id, so one that is already set isn't assigned again when the button
    // is refreshed.
    if (!s->sprite || s->sprite->id() != sprite->id()) s->sprite = sprite;
    s->gameObject()->SetActive(true);
}

void StageButton::SetPressable(bool pressable) {
    if (engine::ui::Button* b = button.get()) b->interactable = pressable;
}

const TextColorList& StageButton::GetTextColors(int num) const {
    if (num == 0) return beforeTextColorList;
    if (num == 1) return nowTextColorList;
    return futureTextColorList;
}

void StageButton::ApplyTextColors(const TextColorList& colors) {
    if (engine::ui::Text* t = stageNumberText.get()) t->color = colors.MainColorText;
}

void StageButton::StageStart() {
    if (EditorAutoModeControll::_isAutoMode) {
        // Choosing stages for the listed run: a press lists the stage, a second press unlists it.
        auto& list = EditorAutoModeControll::TestStageList;
        if (const auto it = std::find(list.begin(), list.end(), _stageNum); it != list.end())
            list.erase(it);
        else
            list.push_back(_stageNum);
        return;
    }
    FirebaseManager::FirebaseLogEvent("Stage_button");
    // With no callback set, the press is logged but starts nothing.
    if (onPressed) onPressed(_stageNum);
}

}  // namespace game
