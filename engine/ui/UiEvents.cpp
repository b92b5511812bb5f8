/*
 * Routes pointer and keyboard input to controls through one shared State. A Down records what was
 * pressed, the scroll view around it and the place; Moves may turn that press into a drag; the Up
 * ends the drag or offers the click. Each event runs its own HitTest, and the control is then
 * looked up from the hit node towards its canvas. The return value tells the caller whether the
 * interface took the event.
 */
#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

// Handles rather than pointers, because a control may be destroyed between two events; each use
// checks what get() returns.
struct State {
    Handle<Selectable> hover;
    Handle<Selectable> pressed;
    Handle<ScrollRect> scroll;  // the scroll view under the press
    bool pressOnUi = false;
    bool dragging = false;
    Vec2 pressAt{}, last{};
    Handle<InputField> focus;
};
State& S() {
    static State s;
    return s;
}

bool Contains(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Inside every clipping mask above the node.
bool InsideMasks(const GameObject* g, Vec2 p) {
    // Starts at the parent, so a node's own mask does not limit it, and stops after the nearest
    // canvas. A mask without a screen rectangle is passed over.
    for (const GameObject* a = g->parent(); a; a = a->parent()) {
        if (const auto* m = a->GetComponent<RectMask>(); m && m->enabled()) {
            const auto* rt = a->GetComponent<RectTransform>();
            const auto r = rt ? rt->ScreenRect() : std::nullopt;
            if (r && !Contains(*r, p)) return false;
        }
        if (a->GetComponent<Canvas>()) break;
    }
    return true;
}

bool Hits(const GameObject* g, Vec2 p) {
    bool target = false;
    for (auto* gr : g->GetComponents<Graphic>())
        if (gr->enabled() && gr->raycastTarget) target = true;
    if (!target) return false;
    const auto* rt = g->GetComponent<RectTransform>();
    const auto r = rt ? rt->ScreenRect() : std::nullopt;
    if (!r || !Contains(*r, p)) return false;
    return CanvasGroup::BlocksRaycastsOf(g) && InsideMasks(g, p);
}

// Children come before their parent, and the last child first, to match what is drawn on top. A
// child reaching outside its parent's rectangle can still be hit unless a mask cuts it off.
GameObject* HitIn(GameObject* g, Vec2 p) {
    if (!g->activeSelf() || g->IsPendingDestroy()) return nullptr;
    for (int i = g->childCount() - 1; i >= 0; --i)
        if (GameObject* hit = HitIn(g->GetChild(i), p)) return hit;
    return Hits(g, p) ? g : nullptr;
}

template <class T>
T* InParents(GameObject* g) {
    // Tests the node itself first. A disabled component is skipped and the search goes on upwards,
    // up to and including the nearest canvas.
    for (; g; g = g->parent()) {
        if (auto* t = g->GetComponent<T>(); t && t->enabled()) return t;
        if (g->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void SetHover(Selectable* s) {
    State& st = S();
    if (st.hover.get() == s) return;
    if (Selectable* old = st.hover.get()) old->OnUiExit();
    st.hover = s;
    if (s) s->OnUiEnter();
}

}  // namespace

std::vector<Canvas*> UiEvents::CanvasesInOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Runtime::Get().FindObjectsOfType<Canvas>()) {
        if (!c->enabled()) continue;
        const GameObject* p = c->gameObject()->parent();
        if (p && p->GetComponentInParent<Canvas>()) continue;  // a canvas inside a canvas is a node
        roots.push_back(c);
    }
    // The stable sort keeps canvases of equal order as they were found; HitTest walks backwards,
    // so the later one wins.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

GameObject* UiEvents::HitTest(Vec2 screen) {
    const auto canvases = CanvasesInOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* root = (*it)->gameObject();
        if (!root->activeInHierarchy()) continue;
        if (GameObject* hit = HitIn(root, screen)) return hit;
    }
    return nullptr;
}

bool UiEvents::HandlePointer(Pointer kind, Vec2 p) {
    State& s = S();
    switch (kind) {
        case Pointer::Down: {
            GameObject* hit = HitTest(p);
            s.pressOnUi = hit != nullptr;
            s.dragging = false;
            s.pressAt = s.last = p;
            Selectable* sel = hit ? InParents<Selectable>(hit) : nullptr;
            // A disabled control gets no hooks, but pressOnUi stays set, so the press still does
            // not pass through.
            if (sel && !sel->IsInteractable()) sel = nullptr;
            SetHover(sel);
            s.pressed = sel;
            // Looked up from the hit node, not from sel, so a press on a disabled button can still
            // drag the list around it.
            s.scroll = hit ? InParents<ScrollRect>(hit) : nullptr;
            // A press anywhere but on the focused field ends its editing.
            if (InputField* f = s.focus.get(); f && sel != f) Focus(nullptr);
            if (sel) sel->OnUiDown();
            return s.pressOnUi;
        }
        case Pointer::Move: {
            const bool held = s.pressOnUi;
            // The distance is from the press point, while Drag gets the step since the last event:
            // two moves of 6 pixels reach 12 and start a drag that scrolls by 6.
            if (held && s.scroll && !s.dragging && (p - s.pressAt).Length() > kDragThreshold) {
                s.dragging = true;
                // With the press cancelled and its handle cleared, the coming Up finds nothing to
                // click.
                if (Selectable* sel = s.pressed.get()) sel->CancelPress();
                s.pressed.reset();
                s.scroll->BeginDrag();
            }
            if (held && s.dragging)
                if (ScrollRect* sr = s.scroll.get()) sr->Drag(p - s.last);
            s.last = p;
            GameObject* hit = HitTest(p);
            Selectable* sel = hit ? InParents<Selectable>(hit) : nullptr;
            if (sel && !sel->IsInteractable()) sel = nullptr;
            SetHover(sel);
            // A press that began on the interface keeps its moves even after the pointer leaves
            // it.
            return held || hit != nullptr;
        }
        case Pointer::Up: {
            // Saved before clearing: the release belongs to wherever the press began, not to what
            // lies under it now.
            const bool had = s.pressOnUi;
            s.pressOnUi = false;
            if (s.dragging)
                if (ScrollRect* sr = s.scroll.get()) sr->EndDrag();
            s.dragging = false;
            s.scroll.reset();
            GameObject* hit = HitTest(p);
            Selectable* under = hit ? InParents<Selectable>(hit) : nullptr;
            if (Selectable* sel = s.pressed.get()) {
                // Cleared before the call, so a click handler that calls back in here finds no
                // press pending.
                s.pressed.reset();
                sel->OnUiUp(under == sel);
            }
            return had;
        }
    }
    return false;
}

InputField* UiEvents::focused() { return S().focus.get(); }

void UiEvents::Focus(InputField* field) {
    State& s = S();
    InputField* old = s.focus.get();
    if (old == field) return;
    // Stored before the event, so an onEndEdit listener that asks for focused() gets the new
    // field.
    s.focus = field;
    if (old) old->onEndEdit.Invoke(old->text());
}

void UiEvents::InjectText(const std::string& typed) {
    if (InputField* f = S().focus.get()) f->Type(typed);
}
void UiEvents::InjectBackspace() {
    if (InputField* f = S().focus.get()) f->Backspace();
}
void UiEvents::InjectReturn() {
    if (InputField* f = S().focus.get()) f->EndEdit();
}
bool UiEvents::HasKeyboard() {
    InputField* f = S().focus.get();
    return f && f->isActiveAndEnabled();
}

// Forgets everything without calling OnUiExit, EndDrag or onEndEdit.
void UiEvents::Reset() { S() = State{}; }

}  // namespace engine::ui
