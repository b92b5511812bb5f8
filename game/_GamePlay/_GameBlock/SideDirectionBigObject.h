#pragma once
// The 2 x 2 object whose parts each face one side of one cell: a match takes the part facing
// it, a blast every part of its cell. Emptied, it is queued once to go off as a double colour
// bomb at the next obstacle state.

#include "_GamePlay/_GameBlock/BigObject.h"

namespace game {

class SideDirectionBigObject : public BigObject {
public:
    void Setting(EColor color, Vector2Int leftTop, Vector2Int size_) override;
    void SidePop(EColor color, EDirection direction, Vector2Int cell) override;
    void BombPop(Vector2Int cell) override;
    void Damaged() override;
    void Clear() override;

    bool IsQueued() const { return isQueued_; }

private:
    bool isQueued_ = false;
};

}  // namespace game
