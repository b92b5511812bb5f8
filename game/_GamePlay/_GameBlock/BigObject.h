#pragma once
// An object that covers several cells (big side objects, gears, tablets), placed on its
// left-top cell; each covered cell holds one piece of its kind.

#include <map>

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/Vector2Int.h"
#include "engine/Component.h"

namespace game {

class BigObject : public engine::Component {
public:
    Vector2Int leftTopPosition;
    Vector2Int size;  // columns, rows
    bool IsEndAnim = false;
    EID ID = EID::NONE;  // set by the side objects' Setting
    std::map<Vector2Int, bool> isDamaged;
    bool isDamagedOnce = false;

    virtual void Setting(EColor color, Vector2Int leftTop, Vector2Int size_);
    virtual void SidePop(EColor color, EDirection direction, Vector2Int cell) {}
    virtual void BombPop(Vector2Int cell) {}
    virtual void SetHighlight(bool value) {}
    void EndBomb();
};

}  // namespace game
