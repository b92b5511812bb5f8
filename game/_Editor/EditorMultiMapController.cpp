/*
 * Owns the section entries and derives the play order from them. An entry holds a reference back
 * to this panel and calls CheckSameOrder when its switch or order changes. CheckSameOrder works
 * out the tints first and then fires onSectionsChanged, whose handler can fetch the new list with
 * GetMultiMapList.
 */
#include "_Editor/EditorMultiMapController.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace game {

EditorMultiMapController::EditorMultiMapController() {
    _MultiMapStatuses.reserve(9);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) _MultiMapStatuses.emplace_back(*this, Vector2Int{x, y});
}

EditorMultiMapStatus* EditorMultiMapController::At(Vector2Int position) {
    for (auto& s : _MultiMapStatuses)
        if (s.IsMatrix() == position) return &s;
    return nullptr;
}

std::vector<int> EditorMultiMapController::GetMultiMapList() const {
    std::vector<const EditorMultiMapStatus*> used;
    for (const auto& s : _MultiMapStatuses)
        if (s.IsActive()) used.push_back(&s);
    std::stable_sort(used.begin(), used.end(),
                     [](const EditorMultiMapStatus* a, const EditorMultiMapStatus* b) { return a->IsOrder() < b->IsOrder(); });
    std::vector<int> codes;
    for (const auto* s : used) codes.push_back(s->Code());
    return codes;
}

int EditorMultiMapController::GetMultiMapOrder() const {
    // Nine entries can take at most nine orders, so the loop ends by 10; used orders 1, 2 and 4
    // give 3.
    for (int n = 1;; ++n) {
        const bool taken = std::any_of(_MultiMapStatuses.begin(), _MultiMapStatuses.end(),
                                       [n](const EditorMultiMapStatus& s) { return s.IsActive() && s.IsOrder() == n; });
        if (!taken) return n;
    }
}

void EditorMultiMapController::CheckSameOrder() {
    for (auto& s : _MultiMapStatuses) {
        // All tints are worked out afresh, because changing one entry can also end the clash of
        // another.
        s.tintRed = false;
        if (!s.IsActive()) continue;
        for (const auto& o : _MultiMapStatuses)
            if (&o != &s && o.IsActive() && o.IsOrder() == s.IsOrder()) s.tintRed = true;
    }
    if (onSectionsChanged) onSectionsChanged();
}

void EditorMultiMapController::SetMultiMapSetting(Vector2Int position, int order) {
    for (auto& s : _MultiMapStatuses)
        if (s.IsMatrix() == position) s.SetMultiMapStatus(order);
}

void EditorMultiMapController::SetMultiMapSetting(int code, int order) {
    const std::string digits = std::to_string(code);
    if (digits.size() > 2) {
        engine::Log::Info("Fail intValue");
        return;
    }
    // Code 21 is column 2, row 1. Code 5 is column 0, row 5, which matches no entry, so nothing
    // changes.
    const Vector2Int position = digits.size() == 2 ? Vector2Int{code / 10, code % 10} : Vector2Int{0, code};
    SetMultiMapSetting(position, order);
}

}  // namespace game
