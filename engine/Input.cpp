/*
 * Gathers injected pointer and back-key events in one shared state and turns them into per-frame
 * flags and collider callbacks. Inject calls only queue; Dispatch takes the whole batch, offers
 * each event to the user interface, then hit-tests the world and sends enter, exit, down and up.
 * Drag and over follow once, after the batch. The pressed and hovered colliders are weak handles,
 * so one destroyed between frames reads as null.
 */
#include "engine/Input.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UiEvents.h"

namespace engine {

namespace {
struct State {
    std::vector<Input::Event> queue;
    Vec2 position{};
    bool held = false, down = false, up = false;
    bool backQueued = false, back = false;
    bool backHeldQueued = false, backHeld = false;
    std::function<Vec2(Vec2)> screenToWorld;
    Handle<Collider2D> pressed;
    Handle<Collider2D> hover;
};
State& S() {
    static State s;
    return s;
}

// Calls fn on the enabled components of the collider's object. A callback may destroy that object
// or change its component list, so the handle and the size are checked again before each step.
void Send(Collider2D* c, void (Component::*fn)()) {
    if (!c) return;
    GameObject* g = c->gameObject();
    Handle<GameObject> keep(g);
    for (size_t i = 0; g && keep && i < g->components().size(); ++i) {
        Component* comp = g->components()[i].get();
        if (comp->enabled() && !comp->IsPendingDestroy()) (comp->*fn)();
    }
}
}  // namespace

void Input::InjectPointerDown(Vec2 p) { S().queue.push_back({EventKind::Down, p}); }
void Input::InjectPointerMove(Vec2 p) { S().queue.push_back({EventKind::Move, p}); }
void Input::InjectPointerUp(Vec2 p) { S().queue.push_back({EventKind::Up, p}); }
void Input::InjectBackKey() { S().backQueued = true; }
void Input::InjectBackKeyHeld(bool held) {
    // Only the change from released to held queues a press, so repeated held calls give one
    // BackKeyDown.
    if (held && !S().backHeldQueued) S().backQueued = true;
    S().backHeldQueued = held;
}

Vec2 Input::mousePosition() { return S().position; }
bool Input::GetMouseButton() { return S().held; }
bool Input::GetMouseButtonDown() { return S().down; }
bool Input::GetMouseButtonUp() { return S().up; }
bool Input::BackKeyDown() { return S().back; }
bool Input::GetBackKey() { return S().back || S().backHeld; }

void Input::SetScreenToWorld(std::function<Vec2(Vec2)> fn) { S().screenToWorld = std::move(fn); }
Vec2 Input::ScreenToWorld(Vec2 screen) {
    return S().screenToWorld ? S().screenToWorld(screen) : screen;
}

Collider2D* Input::HitTest(Vec2 world) {
    Collider2D* best = nullptr;
    Runtime::Get().ForEachLiveObject([&](GameObject& g) {
        for (auto* c : g.GetComponents<Collider2D>()) {
            if (!c->enabled() || !c->Contains(world)) continue;
            // With >= the later visited collider wins a tie: of orders 2, 5, 5 the second 5 is
            // returned.
            if (!best || c->order >= best->order) best = c;
        }
    });
    return best;
}

void Input::Dispatch() {
    State& s = S();
    s.down = s.up = false;
    s.back = s.backQueued;
    s.backQueued = false;
    s.backHeld = s.backHeldQueued;
    std::vector<Event> events;
    // Events injected by a callback land in the emptied queue and wait for the next frame.
    events.swap(s.queue);
    for (const Event& e : events) {
        s.position = e.screen;
        // The user interface first; a press that went to the board keeps the board's.
        const auto kind = e.kind == EventKind::Down ? ui::UiEvents::Pointer::Down
                          : e.kind == EventKind::Move ? ui::UiEvents::Pointer::Move
                                                      : ui::UiEvents::Pointer::Up;
        const bool boardHasPress = e.kind != EventKind::Down && s.pressed;
        // HandlePointer stands first so that the interface sees the event even while the board
        // holds the press; only its answer is then ignored.
        const bool onUi = ui::UiEvents::HandlePointer(kind, e.screen) && !boardHasPress;
        Collider2D* under = onUi ? nullptr : HitTest(ScreenToWorld(e.screen));
        if (under != s.hover.get()) {
            Send(s.hover.get(), &Component::OnPointerExit);
            s.hover = under;
            Send(under, &Component::OnPointerEnter);
        }
        switch (e.kind) {
            case EventKind::Down:
                s.held = s.down = true;
                s.pressed = under;
                if (under) Send(under, &Component::OnPointerDown);
                break;
            case EventKind::Move:
                break;
            case EventKind::Up:
                // A press and release in one batch ends with held false, so it gives down and up
                // but no drag.
                s.held = false;
                s.up = true;
                Send(s.pressed.get(), &Component::OnPointerUp);
                s.pressed.reset();
                break;
        }
    }
    // Per-frame callbacks while the pointer stays.
    if (s.held) Send(s.pressed.get(), &Component::OnPointerDrag);
    Send(s.hover.get(), &Component::OnPointerOver);
}

void Input::Reset() {
    // Also drops the screen-to-world function, so points pass through unchanged until it is set
    // again.
    S() = State{};
    ui::UiEvents::Reset();
}

}  // namespace engine
