#pragma once
// One tunnel end as the stage editor lists it: its cell and the end it is paired with (none
// for an entrance still waiting for its exit). The editor's lists own the ends; a pair points
// both ways and is unlinked before either end goes.

#include "_Module/Vector2Int.h"

namespace game {

class Tunnel {
public:
    explicit Tunnel(Vector2Int matrix) : Matrix(matrix) {}

    Vector2Int Matrix;
    Tunnel* OppenentTunnel = nullptr;
};

}  // namespace game
