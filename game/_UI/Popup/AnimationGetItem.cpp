/*
 * Fills the prize display and passes its animation events on to the RoulettePopup found on
 * ParentObject. Without that object or component the events have no effect.
 */
#include "_UI/Popup/AnimationGetItem.h"

#include "_UI/Popup/RoulettePopup.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void AnimationGetItem::ChangeItem(const std::string& sprite, int intValue, const engine::ui::RectTransform* rect) {
    if (engine::ui::Image* img = mImage.get()) {
        img->SetSprite(sprite);
        // Without a rect the picture keeps its present size.
        if (rect)
            if (auto* rt = img->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->sizeDelta = rect->sizeDelta;
    }
    if (engine::ui::Text* t = mText.get()) t->SetText(std::to_string(intValue));
    // Activated last, so the display appears with the new picture and amount already in place.
    gameObject()->SetActive(true);
}

void AnimationGetItem::AnimationControlEnd() {
    if (engine::GameObject* p = ParentObject.get())
        if (auto* r = p->GetComponent<RoulettePopup>()) r->GetItemAnimationEnd();
}

void AnimationGetItem::AnimationControlActive() {
    if (engine::GameObject* p = ParentObject.get())
        if (auto* r = p->GetComponent<RoulettePopup>()) r->GetItemAnimaion_Off_End();
}

// The strings must match the event names in the animation exactly; other events are ignored.
void AnimationGetItem::OnEvent(const std::string& event, const std::string&) {
    if (event == "AnimationControlEnd") AnimationControlEnd();
    else if (event == "AnimationControlActive") AnimationControlActive();
}

}  // namespace game
