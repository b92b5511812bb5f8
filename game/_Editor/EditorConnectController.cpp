/*
 * Stores the panel's values and pushes them into the shared hub as one brush. The change methods
 * write their field first and then call Select, which reads the fields, so the store has to come
 * before the call.
 */
#include "_Editor/EditorConnectController.h"

#include "_Editor/EditorInput.h"
#include "_Editor/EditorOrderColors.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"

namespace game {

void EditorConnectController::Select(bool setKindFirst) {
    if (setKindFirst) hub_.SetObjectID(EID::CONNECTION);
    // The direction takes the two low decimal digits and so has to stay below 100: order 3 with
    // direction value 2 gives 302.
    hub_.EtcValue = _orderValue * 100 + static_cast<int>(_direction);
    hub_.SetHP(_hpValue);
    hub_.LogMessage();
}

void EditorConnectController::ChangeText(Field field, std::string_view text) {
    if (field != Field::HP) return;
    _hpValue = EditorInput::ToInt(text);
    hpText = std::string(text);
    Select(true);
}

void EditorConnectController::ChangeOrderButton(int order) {
    _orderValue = order;
    Select(true);
}

void EditorConnectController::ChangeToggle(EOneWay direction) {
    _direction = direction;
    Select(false);
}

void EditorConnectController::CloseButton() {
    shown_ = false;
    hub_.SelectIDClear();
}

engine::Color EditorConnectController::ImageTint() const { return EditorOrderColors::ImageTint(_orderValue); }

}  // namespace game
