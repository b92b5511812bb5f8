#pragma once
// Moves the stage camera (the component's own object). A timed move holds IsMoving while it
// runs; at its end the turn loop is sent to its pop state.

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class CameraWork : public engine::Component {
public:
    static inline bool IsMoving = false;

    void Move(float x, float y, float seconds);
    void SetPosition(float x, float y);

    // Run when a timed move ends (the turn loop hooks its pop state here).
    std::function<void()> onMoveEnd;

private:
    engine::Routine MoveRoutine(float x, float y, float seconds);
    engine::RoutineId moveId_ = 0;
};

}  // namespace game
