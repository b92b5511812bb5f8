/*
 * Keeps two numbers beside the text of their fields; typing may let the two differ, while the
 * setters bring them back in step.
 */
#include "_Editor/EditorStageFoundationController.h"

#include "_Editor/EditorInput.h"

namespace game {

void EditorStageFoundationController::ChangeText(Field field, std::string_view text) {
    (field == Field::MOVE_COUNT ? moveText : blockText) = std::string(text);
    // Clearing a field that held 20 leaves the number at 20.
    if (text.empty()) return;
    (field == Field::MOVE_COUNT ? MoveCount : BlockCount) = EditorInput::ToInt(text);
}

void EditorStageFoundationController::SetMoveCount(int n) {
    MoveCount = n;
    moveText = std::to_string(n);
}

void EditorStageFoundationController::SetBlockCount(int n) {
    BlockCount = n;
    blockText = std::to_string(n);
}

}  // namespace game
