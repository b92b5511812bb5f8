#pragma once
// The hint search: the best swap that fires a combination or completes a match in the shown
// window. A combination of two specials comes first (the strongest), then the match patterns
// in the order colour bomb, rhombus, X, vertical, horizontal, fish, then a colour bomb with a
// plain block, then any plain match of three. Reads the board only: the candidates through a
// SearchGrid of the shown window, the score of a plain match also from the cells beside it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "_GamePlay/_Manager/HintMasks.h"
#include "_GamePlay/_Manager/SearchGrid.h"

namespace game {

class BlockManager;
class GameBlock;
class HintInfo;
class TileManager;

class HintSearch {
public:
    // Null when the board has no move, and always null without a board (no cell to search).
    std::shared_ptr<HintInfo> Find(const BlockManager& blocks, const TileManager* board);

    // The registry's blocks that stand in the cells the masks found, by address: a small open
    // table, emptied after every search.
    class BlockSet {
    public:
        void Add(const GameBlock* b) {
            for (std::size_t i = Slot(b);; i = (i + 1) % kSlots) {
                if (slots_[i] == b) return;
                if (!slots_[i]) {
                    slots_[i] = b;
                    used_[count_++] = static_cast<std::uint8_t>(i);
                    return;
                }
            }
        }
        bool Has(const GameBlock* b) const {
            for (std::size_t i = Slot(b);; i = (i + 1) % kSlots) {
                if (slots_[i] == b) return true;
                if (!slots_[i]) return false;
            }
        }
        void Clear() {
            for (std::size_t k = 0; k < count_; ++k) slots_[used_[k]] = nullptr;
            count_ = 0;
        }

    private:
        // More slots than a window has cells, so that the table never fills.
        static constexpr std::size_t kSlots = 256;
        static std::size_t Slot(const GameBlock* b) {
            return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(b) * 0x9E3779B97F4A7C15ull) >> 56);
        }
        std::array<const GameBlock*, kSlots> slots_{};
        std::array<std::uint8_t, kSlots> used_{};  // the slots taken, in order
        std::size_t count_ = 0;
    };

private:
    // Read by every search (again only where a cell changed); kept so that the shuffle's many
    // searches allocate none.
    SearchGrid grid_{true};
    // Worked out again by every search from the grid; kept for its memory alone.
    HintMasks masks_;
    // Empty between searches; kept for its memory alone.
    BlockSet wanted_;
};

}  // namespace game
