#pragma once
// One cell of the editor's model: position, kind and drop direction, and at most one object
// per layer. The objects are shared, not copied: a view tile's working copy and the model
// cell hold the same BlockInfo objects after Clone.

#include <map>
#include <memory>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/Tile.h"
#include "_Module/EDepth.h"

namespace game {

class EditTile {
public:
    using Objects = std::map<EDepth, std::shared_ptr<BlockInfo>>;  // drawn lowest layer first

    Vector2Int Matrix() const { return tile.Matrix(); }
    ETileKind TileKind() const { return tile.TileKind(); }
    EDirection DropDirection() const { return tile.DropDirection(); }

    void Init() {}
    void Setting(Vector2Int matrix, ETileKind kind, EDirection direction) {
        tile.Setting(matrix, kind, direction);
    }
    void SetDropDirection(EDirection direction) { tile.SetDropDirection(direction); }
    void SetTileKind(ETileKind kind) { tile.SetTileKind(kind); }

    bool IsExistBlock(EDepth depth) const { return blockDictionary.count(depth) != 0; }
    // Stores the object when the layer is free; a taken layer keeps its object (false).
    bool InputBlock(EDepth depth, std::shared_ptr<BlockInfo> block);
    std::shared_ptr<BlockInfo> GetObjectOrNull(EDepth depth) const;
    std::shared_ptr<BlockInfo> PopBlockOrNull(EDepth depth);

    Objects& GetObjectDictionary() { return blockDictionary; }
    const Objects& GetObjectDictionary() const { return blockDictionary; }
    void Clear() { blockDictionary.clear(); }  // kind and direction stay
    // Takes over other's objects (the same objects), position, kind and direction.
    void Clone(const EditTile& other);

    Tile tile;
    Objects blockDictionary;
};

}  // namespace game
