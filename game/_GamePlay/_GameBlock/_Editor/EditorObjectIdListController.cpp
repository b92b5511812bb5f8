#include "_GamePlay/_GameBlock/_Editor/EditorObjectIdListController.h"

namespace game {

void EditorObjectIdListController::OnClickButton(std::optional<std::size_t> group) {
    if (!group) {
        for (auto& g : groups) g.buttonTint = {1, 1, 1, 1};
        shown_.reset();
        return;
    }
    if (*group >= groups.size()) return;
    shown_ = group;
    auto& entries = groups[*group].toggles;
    if (entries.Entries().empty()) return;
    // The group's first entry becomes the selection, as a click on it would make it.
    entries.Click(0, ToggleListControll::Role::OBJECT);
}

void EditorObjectIdListController::OnClickButton_Color(std::size_t button) {
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i].buttonTint = i == button ? engine::Color{1, 1, 0, 1} : engine::Color{1, 1, 1, 1};
}

}  // namespace game
