#pragma once
// The object palette's group buttons: each group of object toggles opens by its button (the
// other groups close); the hub's reset closes them all. The group buttons' images are tinted
// yellow for the chosen one.

#include <optional>
#include <string>
#include <vector>

#include "_UI/ToggleListControll.h"
#include "engine/Vector.h"

namespace game {

class EditorToggleManager;

class EditorObjectIdListController {
public:
    struct Group {
        std::string name;
        ToggleListControll toggles;  // the object palette entries of the group
        engine::Color buttonTint{1, 1, 1, 1};
    };

    explicit EditorObjectIdListController(EditorToggleManager& hub) : hub_(hub) {}

    // Opens the group (the others close) and chooses its first entry; no group: the reset,
    // every button white and the open group closed.
    void OnClickButton(std::optional<std::size_t> group);
    void OnClickButton_Color(std::size_t button);
    std::optional<std::size_t> ShownGroup() const { return shown_; }

    std::vector<Group> groups;

private:
    EditorToggleManager& hub_;
    std::optional<std::size_t> shown_;
};

}  // namespace game
