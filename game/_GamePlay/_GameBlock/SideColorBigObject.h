#pragma once
// The 2 x 2 object whose parts have colours: a match beside it takes a part of the match's
// colour (one mission item of that colour), a blast takes any part; gone with its last part.

#include <vector>

#include "_GamePlay/_GameBlock/BigObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

class SideColorBigObject : public BigObject {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
    std::vector<int> correctionValue;

    void Setting(EColor color, Vector2Int leftTop, Vector2Int size_) override;
    void SidePop(EColor color, EDirection direction, Vector2Int cell) override;
    void BombPop(Vector2Int cell) override;
    void Damaged() override;
    void SetHighlight(bool value) override;
    void Clear() override;

private:
    void Take(BigObjectSub* part);
    bool isCleared_ = false;
};

}  // namespace game
