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
};

}  // namespace game
