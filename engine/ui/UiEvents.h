#pragma once
// The user interface's share of the pointer and the keyboard. The input layer offers every
// pointer event here first; what lands on the user interface goes no further (the board's
// colliders never see it).
//
// Hit-testing: canvases from the highest sorting order down (later ones first among equals),
// and in each the nodes from the last drawn to the first (the last child is on top). The first
// active graphic that the pointer can hit (raycastTarget, every canvas group above blocking
// raycasts, inside every clipping mask above) takes the pointer; the control it belongs to is
// the nearest Selectable on it or above it. A full-screen hit graphic (a popup's backdrop)
// therefore blocks everything beneath it; a banner without one does not.
//
// A press on a control is a click when released over the same control. A press inside a scroll
// view that moves more than a few pixels becomes a drag of the scroll view and no click.

#include <string>
#include <vector>

#include "engine/Vector.h"

namespace engine {
class GameObject;
class Canvas;
}  // namespace engine

namespace engine::ui {

class Selectable;
class InputField;

class UiEvents {
public:
    enum class Pointer { Down, Move, Up };
    static constexpr float kDragThreshold = 10;  // pixels

    // True when the user interface takes the event.
    static bool HandlePointer(Pointer kind, Vec2 screen);

    // The topmost node that takes the pointer at this screen point (y up), or null.
    static GameObject* HitTest(Vec2 screen);
    // The root canvases in drawing order (the last is on top).
    static std::vector<Canvas*> CanvasesInOrder();

    // --- keyboard (desktop: typed text and editing keys)
    static InputField* focused();
    static void Focus(InputField* field);  // null ends editing
    static void InjectText(const std::string& typed);
    static void InjectBackspace();
    static void InjectReturn();
    // True while a field takes the keys (the escape key then only ends editing).
    static bool HasKeyboard();

    static void Reset();
};

}  // namespace engine::ui
