#pragma once
// One of the multi-map panel's nine section entries: whether the section is used, its place in
// the play order (0 while unused) and its order field.

#include <string>
#include <string_view>

#include "_Module/Vector2Int.h"

namespace game {

class EditorMultiMapController;

class EditorMultiMapStatus {
public:
    EditorMultiMapStatus(EditorMultiMapController& panel, Vector2Int matrix) : panel_(panel), _isMatrix(matrix) {}

    bool IsActive() const { return _isToggle; }
    Vector2Int IsMatrix() const { return _isMatrix; }
    int IsOrder() const { return _isOrder; }
    int Code() const { return _isMatrix.x * 10 + _isMatrix.y; }

    // The switch turned to on; runs ToggleChange when it changes.
    void SetToggle(bool on);
    void ToggleChange();
    void FieldValueChange(std::string_view text);
    void MapOrderChange(int n);
    void SetMultiMapStatus(int order);  // switched on at that order
    void CameraMoveMultiMap();          // shows the section in the editor

    const std::string& FieldText() const { return _mFieldText; }
    bool tintRed = false;  // its order clashes with another used section's

private:
    EditorMultiMapController& panel_;
    Vector2Int _isMatrix;
    bool _isToggle = false;
    int _isOrder = 0;
    std::string _mFieldText;
};

}  // namespace game
