#pragma once
// The editor's tablet palette: a tablet brush is the TABLET kind whose hit points carry the
// shape (the tablet catalogue's number) and whose extra value carries the rotation 0-3.

namespace game {

class EditorToggleManager;

class TabletUI {
public:
    explicit TabletUI(EditorToggleManager& hub) : hub_(hub) {}

    void SelectObj(int kind);
    // 0 turns the shape buttons 180 degrees, 1 90, 2 270, 3 none; any other value turns nothing
    // but is still the brush's rotation.
    void RotateObj(int direction);
    void ActiveUI();  // shown, tablets drawn on top, shape 0 in the current rotation
    void CloseUI();   // hidden, tablets back under, no object brush

    bool IsShown() const { return shown_; }
    int kind = 0;
    int direction = 3;
    float buttonRotation = 0;  // degrees, of every shape button

private:
    void Brush() const;

    EditorToggleManager& hub_;
    bool shown_ = false;
};

}  // namespace game
