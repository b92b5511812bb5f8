/*
 * Forwards two named animation events to the season popup. An empty handle is filled from the
 * scene and kept for later events; without a popup the event is dropped.
 */
#include "_PremiumTicket/LockAnimController.h"

#include "_PremiumTicket/PrimiumTicketPopup.h"
#include "engine/Runtime.h"

namespace game {

void LockAnimController::OnEvent(const std::string& event, const std::string&) {
    if (!primiumTicketPopup.get())
        primiumTicketPopup = engine::Handle<PrimiumTicketPopup>(engine::Runtime::Get().FindObjectOfType<PrimiumTicketPopup>());
    PrimiumTicketPopup* popup = primiumTicketPopup.get();
    if (!popup) return;
    if (event == "UnlockLevelupAnim") popup->UnlockLevelup();
    else if (event == "UnlockSound") popup->UnlockSound();
}

}  // namespace game
