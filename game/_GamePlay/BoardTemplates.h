#pragma once
// The object templates a board is built from: the cell, the block kinds, the markers, walls,
// rails, decorations and big objects. A stage scene registers them once and gives every key
// to its object pool.

#include <string>
#include <vector>

namespace game {

class BoardTemplates {
public:
    static void Register();
    // Every template key the board and the block factory ask the pool for.
    static const std::vector<std::string>& Keys();
};

}  // namespace game
