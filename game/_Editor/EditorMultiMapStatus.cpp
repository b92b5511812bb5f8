#include "_Editor/EditorMultiMapStatus.h"

#include "_Editor/EditorInput.h"
#include "_Editor/EditorMultiMapController.h"
#include "engine/Log.h"

namespace game {

void EditorMultiMapStatus::SetToggle(bool on) {
    if (on == _isToggle) return;
    _isToggle = on;
    ToggleChange();
}

void EditorMultiMapStatus::ToggleChange() {
    if (_isToggle) {
        if (_isOrder == 0)
            MapOrderChange(panel_.GetMultiMapOrder());
        else
            panel_.CheckSameOrder();  // an order typed while off: the record follows at once
        return;
    }
    _isOrder = 0;
    if (panel_.onClearSection) panel_.onClearSection(_isMatrix);
    panel_.CheckSameOrder();
}

void EditorMultiMapStatus::FieldValueChange(std::string_view text) {
    _mFieldText = std::string(text);
    _isOrder = EditorInput::ToInt(text);
    panel_.CheckSameOrder();
}

void EditorMultiMapStatus::MapOrderChange(int n) {
    _mFieldText = std::to_string(n);
    _isOrder = n;
    panel_.CheckSameOrder();
}

void EditorMultiMapStatus::SetMultiMapStatus(int order) {
    if (!_isToggle) {
        _isToggle = true;
        // Switched on with the order about to be set: no first free order in between.
        _isOrder = order;
    }
    MapOrderChange(order);
}

void EditorMultiMapStatus::CameraMoveMultiMap() {
    engine::Log::Info("{}", Code());
    if (panel_.onShowSection) panel_.onShowSection(Code());
}

}  // namespace game
