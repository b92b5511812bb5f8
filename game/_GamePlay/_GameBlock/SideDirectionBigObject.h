#pragma once
// The 2 x 2 big object that explodes like two colour bombs when destroyed. Its hit rules come with the obstacle phase.

#include "_GamePlay/_GameBlock/BigObject.h"

namespace game {

class SideDirectionBigObject : public BigObject {
public:
    void Setting(EColor color, Vector2Int leftTop, Vector2Int size_) override {
        BigObject::Setting(color, leftTop, size_);
        ID = EID::BIG_SIDE_DIRECTION;
    }
};

}  // namespace game
