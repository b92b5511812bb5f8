#pragma once
// The floating number that rises from a cell when points are scored, tinted by the colour of
// what popped; it fades on the fixed step and goes back to the pool after movingTime.

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/Vector2Int.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TextMesh.h"
#include "engine/Vector.h"

namespace game {

class ScoreMovement final : public engine::Component {
public:
    // The start height is given in display units; a world unit holds this many.
    static constexpr float kDisplayUnitsPerWorldUnit = 100;

    float movingTime = 0.5f;
    float _preSpeed = 1;
    float heightValue = 10;
    engine::Handle<engine::TextMesh> _score;
    float _preTime = 0;
    bool _isMoving = false;

    // The text's colour (full alpha) for a piece colour; NONE and unknown values are cream.
    static engine::Color ColorOf(EColor color);

    void Setting(Vector2Int matrix, EDirection direction, int score, EColor color, float time);
    void FixedUpdate() override;
};

}  // namespace game
