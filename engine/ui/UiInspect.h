#pragma once
// Looking at the user interface without a window, and pressing it as a person would.
//
// Find searches the live nodes of every root canvas, topmost canvas first and, within one,
// the last child first, so a name shared by a popup and the screen below finds the popup's.
// A name may be a path ("Popup_GamePause/Panel/Close") matched against the end of the node's
// chain of names. Press injects a pointer press and release at the node's centre, through the
// ordinary hit-testing: a node covered by another popup is not pressed, as on a screen. The
// input is applied in the next frame, so step the runtime once after pressing.

#include <string>
#include <vector>

#include "engine/Vector.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UiInspect {
public:
    static GameObject* Find(const std::string& nameOrPath);
    static std::vector<GameObject*> FindAll(const std::string& nameOrPath);
    // Active in the hierarchy and laid out on a canvas.
    static bool IsShown(const std::string& nameOrPath);
    // The text shown by the node's Text (or its first Text below); empty when none.
    static std::string TextOf(const std::string& nameOrPath);
    static std::string TextOf(const GameObject* node);

    // False (logged) when no shown node has that name.
    static bool Press(const std::string& nameOrPath);
    static bool Press(const GameObject* node);
    // What the pointer would hit there: the node that takes a press at the node's centre.
    static GameObject* HitAt(const GameObject* node);
    static Vec2 CenterOf(const GameObject* node);

    // One line per node below `root` (every root canvas when null): indent, name, rectangle
    // in screen pixels, its shown text, and "inactive" / "disabled" marks.
    static std::string Dump(const GameObject* root = nullptr);
    // The chain of names from the canvas down, joined by '/'.
    static std::string PathOf(const GameObject* node);
};

}  // namespace engine::ui
