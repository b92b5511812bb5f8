/*
 * Looks up a tablet's size and picture by index in two parallel lists, which FillStandard fills to
 * equal length.
 */
#include "_GamePlay/TabletContainer.h"

#include "engine/Log.h"

namespace game {

Vector2Int TabletContainer::GetSize(int index) const {
    if (index < 0 || index >= static_cast<int>(sizes.size())) {
        engine::Log::Warn("TabletContainer: no tablet {}", index);
        return {0, 0};
    }
    return sizes[static_cast<size_t>(index)];
}

engine::SpritePtr TabletContainer::GetSprite(int index) const {
    // Checked against its own length, since the public lists may differ; a miss is silent here,
    // unlike in GetSize.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(index)];
}

const std::vector<Vector2Int>& TabletContainer::StandardSizes() {
    static const std::vector<Vector2Int> sizes{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}};
    return sizes;
}

void TabletContainer::FillStandard() {
    sizes = StandardSizes();
    // Make runs once and its result is copied into all five entries.
    sprites.assign(sizes.size(), engine::Sprite::Make("Tablet"));
}

}  // namespace game
