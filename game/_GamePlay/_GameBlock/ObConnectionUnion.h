#pragma once
// A rope: the connected rope pieces in order; filled in with the rope unions.

#include <vector>

#include "engine/Handle.h"

namespace game {

class ObConnection;

struct ObConnectionUnion {
    std::vector<engine::Handle<ObConnection>> connections;
    int Order = 0;
    bool isCircle = true;
};

}  // namespace game
