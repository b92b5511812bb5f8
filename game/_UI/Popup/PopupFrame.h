#pragma once
// The usual look of a popup, built into a template's root object: the root fills the popup
// layer; a dimmed backdrop "Dim" takes every press beneath the popup; a rounded "Panel" in the
// middle holds a "Title" and, when asked, a "CloseButton" at its top right. The root runs the
// "Popup" timeline, or the one asked for (opening and closing animations with their events:
// "OpenEnd", "CloseEnd"; closing triggers "Off", "End", "Close"), which scales the panel and
// fades the whole popup.
//
// A banner has no backdrop and takes no presses: the screen beneath stays usable.

#include <string>

#include "engine/Vector.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct PopupFrame {
    static constexpr const char* kTimeline = "Popup";

    engine::GameObject* root = nullptr;
    engine::ui::Image* dim = nullptr;
    engine::ui::Image* panel = nullptr;
    engine::ui::Text* title = nullptr;           // shows `titleTerm` translated
    engine::ui::Button* closeButton = nullptr;   // null without one

    static PopupFrame Build(engine::GameObject& root, engine::Vec2 panelSize, const std::string& titleTerm,
                            bool withCloseButton = true, const std::string& timeline = kTimeline);
    // A banner: panel and title (a literal text) only, nothing takes the pointer.
    static PopupFrame BuildBanner(engine::GameObject& root, engine::Vec2 panelSize, const std::string& text,
                                  engine::Vec2 offset = {0, 0});
};

}  // namespace game
