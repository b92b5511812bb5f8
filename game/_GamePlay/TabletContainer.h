#pragma once
// The tablets' sizes and pictures by catalogue number (scene data).

#include <vector>

#include "_Module/Vector2Int.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace game {

class TabletContainer : public engine::Component {
public:
    std::vector<Vector2Int> sizes;  // columns, rows
    std::vector<engine::SpritePtr> sprites;

    // (0, 0) and none for a number outside the catalogue.
    Vector2Int GetSize(int index) const;
    engine::SpritePtr GetSprite(int index) const;

    // The shapes the game's tablets come in, by the number a stage record stores with a tablet
    // (columns, rows before the record's turn): 1 x 1, 1 x 2, 2 x 2, 2 x 3, 3 x 3, so the
    // collected item's picture (chosen by the area) follows the number. The stage scene and the
    // editor both lay tablets from this one list.
    static const std::vector<Vector2Int>& StandardSizes();
    // The standard shapes, each wearing the one tablet picture.
    void FillStandard();
};

}  // namespace game
