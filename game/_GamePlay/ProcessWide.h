#pragma once
// Every value of a stage that lives for the whole process rather than in a scene: the effect
// counters the turn loop waits on, the stage's static number and flags, the turn loop's state
// values, the camera's glide flag, the effects' random source, and the seams a stage installs. A stage
// session starts from here, and so does every test fixture that builds a board or a stage.
//
// Left alone on purpose: the loaded data tables (they outlive stages), the editor's switches
// and the automatic run's counters (they carry one run across many stages).

namespace game {

class ProcessWide {
public:
    static void Reset();
};

}  // namespace game
