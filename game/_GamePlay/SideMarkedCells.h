#pragma once
// The cells whose side-drop mark (GameTile::IsSideDrop) was raised and that no visit has found
// lowered since. Every live cell with the mark up is listed, so the gravity step can find the
// cells it must not pass by for their mark without asking every cell.

#include <vector>

#include "engine/Handle.h"

namespace game {

class GameTile;

class SideMarkedCells {
public:
    // The mark of the cell was raised (RaisedMark calls this).
    static void Note(GameTile* cell);
    // Calls `f(cell)` for every listed live cell whose mark is up, in listing order, and
    // forgets the cells whose mark is down and those that are gone.
    template <class F>
    static void Visit(F&& f) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            GameTile* cell = list_[i].get();
            if (!cell || !Keep(cell)) continue;
            f(cell);
            if (kept != i) list_[kept] = std::move(list_[i]);
            ++kept;
        }
        list_.resize(kept);
    }
    static std::size_t Size() { return list_.size(); }

private:
    // Whether the cell's mark is still up; unlists it otherwise.
    static bool Keep(GameTile* cell);
    static inline std::vector<engine::Handle<GameTile>> list_;
};

}  // namespace game
