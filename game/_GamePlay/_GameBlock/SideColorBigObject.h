#pragma once
// The 2 x 2 big object hit only by matches of its colour. Its hit rules come with the obstacle phase.

#include "_GamePlay/_GameBlock/BigObject.h"

namespace game {

class SideColorBigObject : public BigObject {
public:
    void Setting(EColor color, Vector2Int leftTop, Vector2Int size_) override {
        BigObject::Setting(color, leftTop, size_);
        ID = EID::BIG_SIDE_COLOR;
    }
};

}  // namespace game
