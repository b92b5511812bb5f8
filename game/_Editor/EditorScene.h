#pragma once
// The editor scene "PC_EditorScene", built in code: the board and its managers as the stage
// scene has them (for test play), the start-up component, the editor's model,
// its selection hub with the panels, the palette's catalogue, the tablet catalogue and the
// special cells' spawn tables (all from the palette data), the stage state and the object pool.

#include <string>

namespace game {

class EditorScene {
public:
    static constexpr const char* kName = "PC_EditorScene";
    static void Register();
    // Set when the palette data could not be read (the built-in palette is in use).
    static const std::string& PaletteProblem();
};

}  // namespace game
