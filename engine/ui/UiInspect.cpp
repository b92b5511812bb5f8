/*
 * Looks up nodes of the live node tree by name, reports their text, place and layout, and feeds
 * pointer events to them. Path lookups rest on FindAll, which walks the canvases from topmost to
 * bottommost and tests nodes with PathMatches; Find picks one from that list, and the overloads
 * that take a path go through Find before handing the node to the overload that does the work.
 * Nothing is kept between calls, so each lookup walks the tree anew.
 */
#include "engine/ui/UiInspect.h"

#include <cstdio>
#include <functional>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"

namespace engine::ui {

namespace {

// Compares the path's segments from last to first while climbing from the node to its parents. For
// "Panel/Close", end is 11 and the slash is at 5, so "Close" must equal the node's name, then
// "Panel" its parent's. A segment must match a whole name; ancestors above the first segment do
// not matter.
bool PathMatches(const GameObject* g, const std::string& path) {
    size_t end = path.size();
    for (const GameObject* o = g; o; o = o->parent()) {
        const size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        if (path.compare(start, end - start, o->name()) != 0) return false;
        if (slash == std::string::npos) return true;
        end = slash;
    }
    // The parents ran out before the path did: it names more levels than the node has.
    return false;
}

// Children go last to first and before their own parent, the reverse of the drawing order, so what
// is drawn on top is met first. A node awaiting destruction hides its whole subtree; inactive
// nodes are still visited.
void Visit(GameObject* g, const std::function<void(GameObject*)>& fn) {
    if (g->IsPendingDestroy()) return;
    for (int i = g->childCount() - 1; i >= 0; --i) Visit(g->GetChild(i), fn);
    fn(g);
}

}  // namespace

std::vector<GameObject*> UiInspect::FindAll(const std::string& path) {
    std::vector<GameObject*> out;
    const auto canvases = UiEvents::CanvasesInOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        Visit((*it)->gameObject(), [&](GameObject* g) {
            if (PathMatches(g, path)) out.push_back(g);
        });
    return out;
}

GameObject* UiInspect::Find(const std::string& path) {
    // Shown nodes before hidden ones.
    GameObject* hidden = nullptr;
    for (GameObject* g : FindAll(path)) {
        if (g->activeInHierarchy()) return g;
        if (!hidden) hidden = g;
    }
    return hidden;
}

bool UiInspect::IsShown(const std::string& path) {
    const GameObject* g = Find(path);
    return g && g->activeInHierarchy();
}

std::string UiInspect::TextOf(const GameObject* node) {
    if (!node) return {};
    if (const auto* t = node->GetComponent<Text>()) return t->text();
    if (const auto* t = node->GetComponentInChildren<Text>(true)) return t->text();
    return {};
}

std::string UiInspect::TextOf(const std::string& path) { return TextOf(Find(path)); }

Vec2 UiInspect::CenterOf(const GameObject* node) {
    const auto* rt = node ? node->GetComponent<RectTransform>() : nullptr;
    const auto r = rt ? rt->ScreenRect() : std::nullopt;
    if (!r) return {-1, -1};
    return {r->x + r->width / 2, r->y + r->height / 2};
}

GameObject* UiInspect::HitAt(const GameObject* node) {
    return node ? UiEvents::HitTest(CenterOf(node)) : nullptr;
}

bool UiInspect::Press(const GameObject* node) {
    if (!node || !node->activeInHierarchy() || !node->GetComponent<RectTransform>()) return false;
    const Vec2 c = CenterOf(node);
    Input::InjectPointerDown(c);
    Input::InjectPointerUp(c);
    // True tells that the press was injected, not that this node received it; HitAt shows which
    // node would.
    return true;
}

bool UiInspect::Press(const std::string& path) {
    GameObject* g = Find(path);
    if (!g || !g->activeInHierarchy()) {
        Log::Warn("UiInspect: no shown node '{}' to press", path);
        return false;
    }
    return Press(g);
}

std::string UiInspect::PathOf(const GameObject* node) {
    std::string out;
    for (const GameObject* o = node; o; o = o->parent()) {
        out = out.empty() ? o->name() : o->name() + "/" + out;
        // Stops at the nearest canvas, so below a nested canvas the path starts there and not at
        // the root.
        if (o->GetComponent<Canvas>()) break;
    }
    return out;
}

std::string UiInspect::Dump(const GameObject* root) {
    std::string out;
    std::function<void(const GameObject*, int)> line = [&](const GameObject* g, int depth) {
        if (g->IsPendingDestroy()) return;
        out += std::string(static_cast<size_t>(depth) * 2, ' ') + g->name();
        if (const auto* rt = g->GetComponent<RectTransform>())
            if (const auto r = rt->ScreenRect()) {
                char buf[96];
                std::snprintf(buf, sizeof buf, " [%.0f,%.0f %.0fx%.0f]", r->x, r->y, r->width, r->height);
                out += buf;
            }
        if (const auto* t = g->GetComponent<Text>()) out += " \"" + t->text() + "\"";
        // Reports the node's own switch only: an active child of an inactive node gets no mark.
        if (!g->activeSelf()) out += " inactive";
        if (const auto* s = g->GetComponent<Selectable>(); s && !s->IsInteractable()) out += " disabled";
        out += "\n";
        for (int i = 0; i < g->childCount(); ++i) line(g->GetChild(i), depth + 1);
    };
    if (root) line(root, 0);
    else
        for (Canvas* c : UiEvents::CanvasesInOrder()) line(c->gameObject(), 0);
    return out;
}

}  // namespace engine::ui
