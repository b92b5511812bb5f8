/*
 * Rewrites the overlay's alpha every frame, about 0.75 or 0, while all three references are alive.
 */
#include "_UI/Popup/NotchHighlight.h"

namespace game {

void NotchHighlight::Update() {
    engine::ui::Image* im = image.get();
    engine::GameObject* tuto = tutoObj.get();
    if (!im || !tutoBackground.get() || !tuto) return;
    im->color.a = isPopupActive || tuto->activeInHierarchy() ? kShownAlpha : 0;
}

}  // namespace game
