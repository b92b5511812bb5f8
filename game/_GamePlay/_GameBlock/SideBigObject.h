#pragma once
// The 2 x 2 big object hit from its sides. Its hit rules come with the obstacle phase.

#include "_GamePlay/_GameBlock/BigObject.h"

namespace game {

class SideBigObject : public BigObject {
public:
    void Setting(EColor color, Vector2Int leftTop, Vector2Int size_) override {
        BigObject::Setting(color, leftTop, size_);
        ID = EID::BIG_SIDE;
    }
};

}  // namespace game
