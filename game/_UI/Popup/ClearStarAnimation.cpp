/*
 * Handles its whole life on opening: with a clear recorded it takes the star count, resets the
 * recorded clear and destroys its own object; without one it only destroys itself.
 */
#include "_UI/Popup/ClearStarAnimation.h"

#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "_UI/City/GetStarManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ClearStarAnimation::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        g.AddComponent<engine::ui::RectTransform>()->Stretch();
        g.AddComponent<ClearStarAnimation>();
    });
}

void ClearStarAnimation::OnPopupSetting() {
    if (!GetStarManager::isStageClear) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    const PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
    // Without the ticket system the count falls back to 0 and the popup still resets the clear.
    AnimationCount = pass ? pass->GETGAMECLEARSTARCOUNT() : 0;
    GetStarManager::Reset();
    OffPopupSetting();  // the star routine's first step: no star flies
}

void ClearStarAnimation::OffPopupSetting() { engine::GameObject::Destroy(gameObject()); }

}  // namespace game
