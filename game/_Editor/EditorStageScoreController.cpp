/*
 * Stores three scores with their field texts, where typing may leave a text that differs from its
 * number.
 */
#include "_Editor/EditorStageScoreController.h"

#include "_Editor/EditorInput.h"

namespace game {

void EditorStageScoreController::SetScore(int member, int score) {
    // Tested while still signed: cast first, -1 would become a huge index.
    if (member < 0 || member > 2) return;
    scores[static_cast<std::size_t>(member)] = score;
    texts[static_cast<std::size_t>(member)] = std::to_string(score);
}

void EditorStageScoreController::ChangeScore(int member, std::string_view text) {
    if (member < 0 || member > 2) return;
    texts[static_cast<std::size_t>(member)] = std::string(text);
    if (text.empty()) return;
    scores[static_cast<std::size_t>(member)] = EditorInput::ToInt(text);
}

}  // namespace game
