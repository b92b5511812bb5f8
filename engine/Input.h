#pragma once
// Pointer and back-key input. The desktop back-end and headless runs inject the same events;
// they are applied at the input step of the next frame (after the fixed steps, before Update),
// where colliders get their pointer callbacks. The user interface (engine/ui/UiEvents) sees
// each pointer event first; what it takes never reaches a collider.

#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {

class Collider2D;

class Input {
public:
    enum class EventKind { Down, Move, Up };
    struct Event {
        EventKind kind;
        Vec2 screen;  // pixels, y up, origin bottom-left
    };

    static void InjectPointerDown(Vec2 screen);
    static void InjectPointerMove(Vec2 screen);
    static void InjectPointerUp(Vec2 screen);
    // A tap of the back key: down and released within one frame.
    static void InjectBackKey();
    // The back key pressed (down in the next frame) and held, or released.
    static void InjectBackKeyHeld(bool held);

    // State during the frame.
    static Vec2 mousePosition();
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    static bool BackKeyDown();  // pressed in this frame
    static bool GetBackKey();   // held in this frame (a tap counts for its frame)

    // Screen pixels to world (set by whoever owns the camera); identity until then.
    static void SetScreenToWorld(std::function<Vec2(Vec2)> fn);
    static Vec2 ScreenToWorld(Vec2 screen);

    // Topmost live collider under a world point, or null.
    static Collider2D* HitTest(Vec2 world);

    static void Dispatch();  // called by the runtime once per frame
    static void Reset();
};

}  // namespace engine
