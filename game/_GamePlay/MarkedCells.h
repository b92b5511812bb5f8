#pragma once
// The cells whose per-turn marks (IsDamagedThisTurn, IsBombActive) were raised and that no
// visit has found clear since. Every live cell with a mark up is listed, so clearing the marks
// of a board's cells only needs the listed ones (see TileManager::EndBombStep).

#include <vector>

#include "engine/Handle.h"

namespace game {

class GameTile;

class MarkedCells {
public:
    // A mark of the cell was raised (RaisedMark calls this).
    static void Note(GameTile* cell);
    // Calls `clear(cell)` for every listed live cell, in listing order, then forgets the cells
    // whose marks are all down and those that are gone.
    template <class F>
    static void Visit(F&& clear) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            GameTile* cell = list_[i].get();
            if (!cell) continue;
            clear(cell);
            if (!Keep(cell)) continue;
            if (kept != i) list_[kept] = std::move(list_[i]);
            ++kept;
        }
        list_.resize(kept);
    }
    static std::size_t Size() { return list_.size(); }

private:
    // Whether the cell still has a mark up; unlists it otherwise.
    static bool Keep(GameTile* cell);
    static inline std::vector<engine::Handle<GameTile>> list_;
};

}  // namespace game
