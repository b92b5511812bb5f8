#pragma once
// The 2 x 2 object that loses one part to every pop state in which something hits it beside or
// over it, whatever the colour; cleared (one mission item) once its last part has hidden.

#include <vector>

#include "_GamePlay/_GameBlock/BigObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

class SideBigObject : public BigObject {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
    std::vector<int> correctionValue;
    bool isRemove = false;

    void Setting(EColor color, Vector2Int leftTop, Vector2Int size_) override;
    void SidePop(EColor color, EDirection direction, Vector2Int cell) override;
    void BombPop(Vector2Int cell) override;
    void Damaged() override;
    void SetHighlight(bool value) override;
    void Clear() override;
    void Update() override;

    // The renderers' orders below the highlight band, and the band on and off.
    static void TakeCorrection(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers,
                               std::vector<int>& correction);
    static void ApplyHighlight(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers,
                               const std::vector<int>& correction, bool value);
};

}  // namespace game
