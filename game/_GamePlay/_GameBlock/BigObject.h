#pragma once
// An object that covers several cells (big side objects, gears, tablets), placed on its
// left-top cell; each covered cell holds one piece of its kind, through which the cell hands
// its hits to the object.

#include <map>
#include <string>
#include <vector>

#include "_GamePlay/_GameBlock/BigObjectSub.h"
#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/Vector2Int.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class BigObject : public engine::Component {
public:
    bool IsEndAnim = false;
    EID ID = EID::NONE;  // set by the side objects' Setting
    std::vector<engine::Handle<BigObjectSub>> subParts;
    Vector2Int size{2, 2};  // columns, rows
    Vector2Int leftTopPosition;
    int hp = 1;
    std::map<Vector2Int, bool> isDamaged;
    bool isDamagedOnce = false;

    Vector2Int Size() const { return size; }
    Vector2Int LeftTopPosition() const { return leftTopPosition; }

    virtual void Setting(EColor color, Vector2Int leftTop, Vector2Int size_);
    virtual void SidePop(EColor color, EDirection direction, Vector2Int cell) {}
    virtual void BombPop(Vector2Int cell) {}
    virtual void Damaged() {}
    virtual void SetHighlight(bool value) {}
    virtual void Clear() {}
    void EndBomb();

protected:
    // The parts that are still shown, in array order.
    std::vector<BigObjectSub*> ActiveParts() const;
    // A trigger on the object's own animator; nothing without one or without the parameter.
    void Trigger(const std::string& name);
    void ShowParticle(EID id, int index) const;
};

}  // namespace game
