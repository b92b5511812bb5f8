/*
 * Registers the nine in-stage popups through a single call, each class supplying its own Register.
 * A new stage popup needs a line here, or this call leaves it out.
 */
#include "_UI/Popup/InStagePopups.h"

#include "_UI/Popup/BonusPausePopup.h"
#include "_UI/Popup/BuyItemPopup.h"
#include "_UI/Popup/ComboPopup.h"
#include "_UI/Popup/GamePausePopup.h"
#include "_UI/Popup/MovePlusPopup.h"
#include "_UI/Popup/MoveWarringPopup.h"
#include "_UI/Popup/PopupMissionGuid.h"
#include "_UI/Popup/ShufflePopup.h"
#include "_UI/Popup/UseItemPopup.h"

namespace game {

void InStagePopups::Register() {
    GamePausePopup::Register();
    BonusPausePopup::Register();
    UseItemPopup::Register();
    BuyItemPopup::Register();
    ComboPopup::Register();
    ShufflePopup::Register();
    MoveWarringPopup::Register();
    MovePlusPopup::Register();
    PopupMissionGuid::Register();
}

}  // namespace game
