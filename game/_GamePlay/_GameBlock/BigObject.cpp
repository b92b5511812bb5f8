#include "_GamePlay/_GameBlock/BigObject.h"

namespace game {

void BigObject::Setting(EColor color, Vector2Int leftTop, Vector2Int size_) {
    size = size_;
    leftTopPosition = leftTop;
    isDamaged.clear();
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) isDamaged[{leftTop.x + i, leftTop.y + j}] = false;
    IsEndAnim = true;
}

void BigObject::EndBomb() {
    for (auto& [cell, damaged] : isDamaged) damaged = false;
    isDamagedOnce = false;
}

}  // namespace game
