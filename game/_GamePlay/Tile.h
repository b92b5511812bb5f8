/*
 * Holds a cell's position, kind and drop direction as plain values, with NORMAL and DOWN standing
 * until something else is set.
 */
#pragma once
// The plain record of one cell: position, kind and drop direction.

#include "_Module/EDirection.h"
#include "_Module/ETileKind.h"
#include "_Module/Vector2Int.h"

namespace game {

class Tile {
public:
    Vector2Int Matrix() const { return matrix; }
    ETileKind TileKind() const { return tileKind; }
    EDirection DropDirection() const { return dropDirection; }

    // Overwrites all three fields together, while the two setters below each change one and leave
    // the position alone. No value is checked.
    void Setting(Vector2Int matrix_, ETileKind tileKind_, EDirection dropDirection_) {
        matrix = matrix_;
        tileKind = tileKind_;
        dropDirection = dropDirection_;
    }
    void SetDropDirection(EDirection direction) { dropDirection = direction; }
    void SetTileKind(ETileKind kind) { tileKind = kind; }

    Vector2Int matrix;
    ETileKind tileKind = ETileKind::NORMAL;
    EDirection dropDirection = EDirection::DOWN;
};

}  // namespace game
