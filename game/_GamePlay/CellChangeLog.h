#pragma once
// The cells whose change stamps moved (GameTile::ChangeStamp, what moves one: BoardRevision.h),
// in the order they moved. A reader that keeps what it read of each cell by the cell's stamp
// asks the log for the cells stamped since it last looked, instead of comparing the stamp of
// every cell of the board.
//
// One log for every board: a ring of the last kCapacity stamp moves. A reader keeps a cursor,
// Now() when it last looked, and ForEachSince(cursor, f) calls f for each cell stamped after
// that, oldest first. A cell may come more than once (stamped again after another cell), but a
// cell stamped several times in a row comes once. When the ring no longer holds every move
// since the cursor, ForEachSince calls nothing and answers false: the reader looks at every
// cell itself, as it would without the log.
//
// The ring holds plain pointers. A cell being freed (~GameTile) closes the ring up to now
// (CellFreed): a cursor from before that answers false, so a pointer handed out is always one
// of a cell that still exists. Cells are freed only when a board is taken down, after which
// every reader looks at the new board afresh anyway. A cell handed out may be a destroyed one
// (GameObject::Destroy frees at the end of the frame), which a reader learns of from
// BoardRevision::DestroyedNow as before. A cell's first stamp, given
// when it is made, is no move and is not logged: a new cell changes a board's shape, which its
// readers learn of from BoardRevision::LayoutNow. f must not stamp any cell.
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

class GameTile;

class CellChangeLog {
public:
    using Cursor = std::uint64_t;
    static constexpr std::size_t kCapacity = 4096;

    // The moves logged so far: a reader's cursor after it has looked. A move logged before
    // this call is never taken for the next one of the same cell.
    static Cursor Now() {
        sealed_ = written_;
        return written_;
    }
    // From GameTile::StampChange. The cell's last move is enough when it is the last one logged
    // and no reader has taken a cursor since.
    static void Record(GameTile* cell) {
        if (written_ > sealed_ && ring_[(written_ - 1) % kCapacity] == cell) return;
        ring_[written_ % kCapacity] = cell;
        ++written_;
    }
    // From ~GameTile: what the ring holds so far is no longer handed out.
    static void CellFreed() { closed_ = sealed_ = written_; }
    template <class F>
    static bool ForEachSince(Cursor from, F&& f) {
        if (from < closed_ || from > written_ || written_ - from > kCapacity) return false;
        for (Cursor i = from; i < written_; ++i)
            if (GameTile* cell = ring_[i % kCapacity]) f(cell);
        return true;
    }

private:
    static inline std::array<GameTile*, kCapacity> ring_{};
    static inline Cursor written_ = 0;
    static inline Cursor closed_ = 0;  // the moves before this one are not handed out
    static inline Cursor sealed_ = 0;  // the moves before this one are not joined by another
};

}  // namespace game
