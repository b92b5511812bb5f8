/*
 * Keeps at most one object per layer by refusing to overwrite: a caller that wants to replace an
 * object must pop the old one before calling InputBlock.
 */
#include "_GamePlay/_MapEditor/EditTile.h"

namespace game {

bool EditTile::InputBlock(EDepth depth, std::shared_ptr<BlockInfo> block) {
    if (!block || IsExistBlock(depth)) return false;
    blockDictionary.emplace(depth, std::move(block));
    return true;
}

std::shared_ptr<BlockInfo> EditTile::GetObjectOrNull(EDepth depth) const {
    const auto it = blockDictionary.find(depth);
    return it == blockDictionary.end() ? nullptr : it->second;
}

std::shared_ptr<BlockInfo> EditTile::PopBlockOrNull(EDepth depth) {
    const auto it = blockDictionary.find(depth);
    if (it == blockDictionary.end()) return nullptr;
    // The pointer is moved out before the erase, which destroys the map node and would leave
    // nothing to return.
    auto block = std::move(it->second);
    blockDictionary.erase(it);
    return block;
}

void EditTile::Clone(const EditTile& other) {
    blockDictionary = other.blockDictionary;
    tile = other.tile;
}

}  // namespace game
