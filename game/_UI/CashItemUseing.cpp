/*
 * Switches the popup manager's IsItemAnimation flag on and off at the two named animation events;
 * other events, or a null manager, leave it alone.
 */
#include "_UI/CashItemUseing.h"

namespace game {

void CashItemUseing::StartItemAnimation() {
    if (PopupManager* m = Manager.get()) m->IsItemAnimation = true;
}

void CashItemUseing::EndItemAnimation() {
    if (PopupManager* m = Manager.get()) m->IsItemAnimation = false;
}

void CashItemUseing::OnEvent(const std::string& event, const std::string&) {
    if (event == "StartItemAnimation") StartItemAnimation();
    else if (event == "EndItemAnimation") EndItemAnimation();
}

}  // namespace game
