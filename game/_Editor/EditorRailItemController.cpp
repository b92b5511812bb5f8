/*
 * Holds the rail values as plain fields, which GetStatus packs into one RailProperty. The change
 * methods here store first and call the hub's LogMessage afterwards, so the hub is told once the
 * new value is in place.
 */
#include "_Editor/EditorRailItemController.h"

#include "_Editor/EditorInput.h"
#include "_Editor/EditorOrderColors.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"

namespace game {

void EditorRailItemController::ChangeText(Field field, std::string_view text) {
    const int value = EditorInput::ToInt(text);
    if (field == Field::POWER) {
        _powerValue = value;
        // The text is kept as typed even when it does not parse: "abc" stays in the field while
        // the value is 0.
        powerText = std::string(text);
    } else if (field == Field::ORDER) {
        _orderValue = value;
        orderText = std::string(text);
    }
    hub_.LogMessage();
}

void EditorRailItemController::ChangeKindToggle(int kind) {
    _raileKind = kind;
    hub_.LogMessage();
}

void EditorRailItemController::ChangeOrderButton(int order) {
    _orderValue = order;
    // Rewrites the field's text as well, so a clicked order replaces whatever was typed before.
    orderText = std::to_string(order);
    hub_.LogMessage();
    hub_.railOrderShown = order;
}

void EditorRailItemController::CloseButton() {
    shown_ = false;
    hub_.SelectIDClear();
}

engine::Color EditorRailItemController::ImageTint() const { return EditorOrderColors::ImageTint(_orderValue); }

}  // namespace game
