/*
 * Keeps the chosen tablet shape and rotation and sends both to the map editor as one brush
 * whenever either changes. The hub supplies the editor; without one the choice is only remembered.
 */
#include "_UI/TabletUI.h"

#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"

namespace game {

void TabletUI::Brush() const {
    if (MapEditor* editor = hub_.Editor()) editor->SetObjectMode(EID::TABLET, EColor::NONE, kind, direction);
}

void TabletUI::SelectObj(int k) {
    kind = k;
    Brush();
}

// For example, 2 sets the buttons to 270 degrees and sends rotation 2 with the remembered shape.
void TabletUI::RotateObj(int d) {
    switch (d) {
        case 0: buttonRotation = 180; break;
        case 1: buttonRotation = 90; break;
        case 2: buttonRotation = 270; break;
        case 3: buttonRotation = 0; break;
        default: break;
    }
    direction = d;
    Brush();
}

void TabletUI::ActiveUI() {
    hub_.tabletOnTop = true;
    shown_ = true;
    // Shape 0 until a shape is chosen.
    if (MapEditor* editor = hub_.Editor()) editor->SetObjectMode(EID::TABLET, EColor::NONE, 0, direction);
}

void TabletUI::CloseUI() {
    hub_.tabletOnTop = false;
    shown_ = false;
    hub_.SelectIDClear();
}

}  // namespace game
