#pragma once
// A chain or loop of rail pieces; filled in with the rail turns.

#include <vector>

#include "engine/Handle.h"

namespace game {

class Rail;

struct RailUnion {
    std::vector<engine::Handle<Rail>> rails;
};

}  // namespace game
