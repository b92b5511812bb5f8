#pragma once
// The cells of a board by position, kept in the order they were added (board order: row by
// row from the top, left to right).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "_Module/Vector2Int.h"
#include "engine/Handle.h"

namespace game {

class GameTile;

class TileDictionary {
public:
    // A position already present keeps its first cell.
    void Add(Vector2Int position, GameTile* cell);
    GameTile* Find(Vector2Int position) const;
    bool Contains(Vector2Int position) const { return index_.count(position) > 0; }
    // Whether the cell is one of the dictionary's (by its position first, then by a search).
    bool Holds(const GameTile* cell) const;
    const std::vector<engine::Handle<GameTile>>& Ordered() const { return ordered_; }
    std::size_t size() const { return ordered_.size(); }
    bool empty() const { return ordered_.empty(); }
    void clear() {
        ordered_.clear();
        index_.clear();
        revision_ = ++nextRevision_;
    }
    // Changes whenever a cell joins or the dictionary is cleared; never the same for two
    // dictionaries' states.
    std::uint64_t Revision() const { return revision_; }

private:
    std::vector<engine::Handle<GameTile>> ordered_;
    std::unordered_map<Vector2Int, std::size_t, Vector2IntHash> index_;
    static inline std::uint64_t nextRevision_ = 0;
    std::uint64_t revision_ = ++nextRevision_;
};

}  // namespace game
