#pragma once
// The multi-map panel: the nine 9 x 9 sections of the 27 x 27 grid (3 columns by 3 rows), each
// switched on or off with its place in the play order. Every change rewrites the record's
// section list through onSectionsChanged; orders that clash are tinted red and kept.

#include <functional>
#include <vector>

#include "_Editor/EditorMultiMapStatus.h"

namespace game {

class EditorMultiMapController {
public:
    EditorMultiMapController();
    EditorMultiMapController(const EditorMultiMapController&) = delete;
    EditorMultiMapController& operator=(const EditorMultiMapController&) = delete;

    // The used sections' codes (x * 10 + y) by order, equal orders in list order.
    std::vector<int> GetMultiMapList() const;
    // The smallest order of 1 or more that no used section has.
    int GetMultiMapOrder() const;
    void CheckSameOrder();
    void SetMultiMapSetting(Vector2Int position, int order);
    // By section code: more than two digits is refused ("Fail intValue"); one digit is the
    // row of column 0.
    void SetMultiMapSetting(int code, int order);

    // The entries in list order: row by row as the panel shows them (00, 10, 20, 01, ...).
    std::vector<EditorMultiMapStatus>& Statuses() { return _MultiMapStatuses; }
    const std::vector<EditorMultiMapStatus>& Statuses() const { return _MultiMapStatuses; }
    EditorMultiMapStatus* At(Vector2Int position);

    std::function<void()> onSectionsChanged;              // the record's section list and size
    std::function<void(Vector2Int section)> onClearSection;  // a section switched off
    std::function<void(int code)> onShowSection;          // the section shown in the editor

private:
    std::vector<EditorMultiMapStatus> _MultiMapStatuses;
};

}  // namespace game
