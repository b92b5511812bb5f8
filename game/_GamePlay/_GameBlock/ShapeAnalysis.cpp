/*
 * Splits a matched group into the sets of blocks to remove and the special item each set makes.
 * Run picks the method by group size; for five or more, each block in turn proposes the shapes it
 * can anchor, so candidates may overlap. Select then takes them from the strongest kind to the
 * weakest and skips those that share a block. Board tests go through Counts, whose results are
 * kept for one run. FiveOrMore, Plus and Square build in the same scratch_ list, so its contents
 * do not survive a call from one to another.
 */
#include "_GamePlay/_GameBlock/ShapeAnalysis.h"

#include <algorithm>
#include <array>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/TileManager.h"

namespace game {

namespace {

constexpr const auto& kStraight = kStraightDirections;

bool IsSideways(EDirection d) { return d == EDirection::LEFT || d == EDirection::RIGHT; }

// A line of four across makes the bomb that fires up and down, and the other way round.
EItem LineBombAlong(EDirection d) { return IsSideways(d) ? EItem::VERTICAL_BOMB : EItem::HORIZONTAL_BOMB; }

GameTile* CellOf(const GameBlock* block) { return block ? block->Tile() : nullptr; }

GameTile* Neighbour(const GameBlock* block, EDirection d) {
    const GameTile* cell = CellOf(block);
    return cell ? cell->GetConnectTileOrNull(d) : nullptr;
}

bool IsJailed(const GameTile* cell) {
    const GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr;
    return top && top->id == EID::JAIL;
}

}  // namespace

// The group's colour is that of its first block; an empty group gets NONE.
ShapeAnalysis::ShapeAnalysis(const std::vector<GameBlock*>& group)
    : group_(group), board_(TileManager::GetInstance()), colour_(group.empty() ? EColor::NONE : group[0]->color.value()) {}

bool ShapeAnalysis::InGroup(const GameBlock* block) const {
    return block && std::find(group_.begin(), group_.end(), block) != group_.end();
}

// Without a board every cell is taken as inside the window.
bool ShapeAnalysis::InWindow(const GameTile* cell) const { return !board_ || board_->IsPreViewTile(cell); }

// Needs both the block to be able to drop and its cell to let it drop in its own direction; such a
// block won't stay where the shape needs it.
bool ShapeAnalysis::AboutToFall(const GameBlock* block) {
    const GameTile* cell = CellOf(block);
    return cell && block->IsDropAble() && cell->IsDropAble(cell->DropDirection());
}

bool ShapeAnalysis::Counts(const GameTile* cell) const {
    if (!cell) return false;
    // The board holds still for the whole analysis, so each cell is judged once.
    for (const auto& [seen, counts] : counted_)
        if (seen == cell) return counts;
    const bool counts = Judge(cell);
    counted_.emplace_back(cell, counts);
    return counts;
}

// A cell counts only if it can pop, lies in the window and holds a block of the group and its
// colour that is not about to fall.
bool ShapeAnalysis::Judge(const GameTile* cell) const {
    if (!cell->IsPopAble() || !InWindow(cell)) return false;
    const GameBlock* b = cell->NormalBlock();
    return InGroup(b) && b->color == colour_ && !AboutToFall(b);
}

// Length of the line that starts at block and goes one way, with block included; a block alone
// gives 0, not 1. In a row of three the left end sees 3 to the right, but the middle sees only 2
// each way, so a full line is measured from its ends.
int ShapeAnalysis::RunOf(const GameBlock* block, EDirection d) const {
    const GameTile* cell = CellOf(block);
    if (!cell || !InWindow(cell) || !cell->IsPopAble() || AboutToFall(block)) return 0;
    const GameTile* next = cell->GetConnectTileOrNull(d);
    int n = 1;
    // Counting cells are cells of the group, so the walk ends within the group's size.
    for (; Counts(next) && n <= static_cast<int>(group_.size()); next = next->GetConnectTileOrNull(d)) ++n;
    return n >= 2 ? n : 0;
}

// Stops at the first cell that does not count and may add fewer than k. Callers find out whether
// the shape is complete from its size.
void ShapeAnalysis::AppendNext(std::vector<GameBlock*>& out, const GameBlock* block, EDirection d, int k) const {
    const GameTile* cell = Neighbour(block, d);
    for (int i = 0; i < k && Counts(cell); ++i, cell = cell->GetConnectTileOrNull(d)) out.push_back(cell->NormalBlock());
}

GameBlock* ShapeAnalysis::NextAlong(const GameBlock* block, EDirection d) const {
    const GameTile* cell = Neighbour(block, d);
    return Counts(cell) ? cell->NormalBlock() : nullptr;
}

// A jailed master is replaced by the first unjailed NORMAL or CHAMELEON block of the group. If
// there is none, the jailed block is kept.
GameBlock* ShapeAnalysis::JailFreeMaster(GameBlock* block) const {
    if (!block || !IsJailed(CellOf(block))) return block;
    for (GameBlock* b : group_) {
        const GameTile* cell = CellOf(b);
        if ((b->id == EID::NORMAL || b->id == EID::CHAMELEON) && cell && !IsJailed(cell)) return b;
    }
    return block;
}

void ShapeAnalysis::Add(EItem item, GameBlock* master, std::vector<GameBlock*> blocks) {
    candidates_.push_back({item, master, std::move(blocks)});
}

std::vector<ItemBlockList> ShapeAnalysis::Run() {
    candidates_.clear();
    // The kept results hold only while the board stands still, so each run starts without them.
    counted_.clear();
    const std::size_t n = group_.size();
    if (n == 3) {
        // Three blocks are taken as they are, with no test of shape and no master. Smaller groups
        // give no candidates.
        Add(EItem::NONE, nullptr, group_);
    } else if (n == 4) {
        FourBlocks();
    } else if (n >= 5) {
        for (GameBlock* b : group_) FiveOrMore(b);
    }
    return Select();
}

// Finds the longest line from any block. Only a strictly longer one replaces the best, so on a tie
// the first found stays.
void ShapeAnalysis::FourBlocks() {
    GameBlock* best = nullptr;
    EDirection bestDirection = EDirection::NONE;
    int bestLength = 0;
    for (GameBlock* b : group_) {
        for (EDirection d : kStraight) {
            const int run = RunOf(b, d);
            if (run >= 2 && run > bestLength) {
                best = b;
                bestDirection = d;
                bestLength = run;
            }
        }
        if (bestLength >= 4) break;
    }
    if (!best) return;
    if (bestLength >= 4) {
        // The new bomb sits on the second block of the line, one step from the end where the run
        // was measured.
        Add(LineBombAlong(bestDirection), JailFreeMaster(NextAlong(best, bestDirection)), group_);
    } else if (bestLength == 3) {
        std::vector<GameBlock*> line{best};
        AppendNext(line, best, bestDirection, 2);
        // With a line of three the fourth block is off the line and is left out of the removal.
        Add(EItem::NONE, JailFreeMaster(best), std::move(line));
    } else {
        // No line is longer than two, as in a 2x2 square: all four blocks go and leave a fish.
        Add(EItem::FISH, JailFreeMaster(best), group_);
    }
}

void ShapeAnalysis::FiveOrMore(GameBlock* b) {
    std::array<int, 4> runs{};
    int longest = 0;
    EDirection along = EDirection::NONE;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        runs[i] = RunOf(b, kStraight[i]);
        if (runs[i] > longest) {
            longest = runs[i];
            along = kStraight[i];
        }
    }
    // The centre of a plus sees only 2 each way and a corner of a square 2 on two sides, so these
    // two shapes are all that is tried here.
    if (longest < 3) {
        if (!Plus(b)) Square(b);
        return;
    }
    GameBlock* master = JailFreeMaster(b);
    // The shapes tried are built in one scratch list; only a shape taken is copied out.
    std::vector<GameBlock*>& shape = scratch_;
    if (longest >= 5) {
        shape.assign(1, b);
        // Takes five blocks even from a longer line: from the end of a row of seven, two are left
        // for other candidates.
        AppendNext(shape, b, along, 4);
        Add(EItem::COLOR_BOMB, master, shape);
        return;
    }
    // An L with b at its corner, or b inside a line with two more on each side.
    bool made = false;
    for (EDirection d : kStraight) {
        if (d == along) continue;
        shape.assign(1, b);
        // Two blocks each way plus b make 5, and any gap gives less. The middle of a row of five
        // has runs 3 and 3 and so proposes a rhombus; the end block proposes a colour bomb on the
        // same five, and Select takes that one first.
        AppendNext(shape, b, d, 2);
        AppendNext(shape, b, along, 2);
        if (shape.size() == 5) {
            Add(EItem::RHOMBUS_BOMB, master, shape);
            made = true;
        }
    }
    if (made || Plus(b)) return;
    // A T: the line of three from b and one block on each side of b across it.
    {
        shape.assign(1, b);
        AppendNext(shape, b, along, 2);
        // The arms lie across the line: UP and DOWN for a sideways one, LEFT and RIGHT for an
        // upright one.
        const EDirection sides[2] = {IsSideways(along) ? EDirection::UP : EDirection::LEFT,
                                     IsSideways(along) ? EDirection::DOWN : EDirection::RIGHT};
        for (EDirection s : sides)
            if (const GameTile* cell = Neighbour(b, s); Counts(cell)) shape.push_back(cell->NormalBlock());
        if (shape.size() == 5) {
            Add(EItem::RHOMBUS_BOMB, master, shape);
            return;
        }
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Only runs of exactly 4 get here, since 5 returned above. Two runs of 4 would already
        // have made a rhombus, so this one is the direction along, which the master's place below
        // relies on.
        if (runs[i] < 4) continue;
        shape.assign(1, b);
        AppendNext(shape, b, kStraight[i], 3);
        if (shape.size() == 4) {
            Add(LineBombAlong(kStraight[i]), JailFreeMaster(NextAlong(b, along)), shape);
            made = true;
        }
    }
    if (made || Square(b)) return;
    // The list is built afresh because Plus and Square have overwritten it. A line of three with
    // nothing better around it is removed without making an item.
    shape.assign(1, b);
    AppendNext(shape, b, along, 2);
    Add(EItem::NONE, master, shape);
}

// True only when all four straight neighbours join b, which makes 5. One missing neighbour, for
// whatever reason, leaves the list short and nothing is added.
bool ShapeAnalysis::Plus(GameBlock* b) {
    const GameTile* cell = CellOf(b);
    if (!cell) return false;
    std::vector<GameBlock*>& shape = scratch_;
    shape.assign(1, b);
    for (EDirection d : kStraight) {
        const GameTile* next = cell->GetConnectTileOrNull(d);
        if (!next || !next->IsPopAble()) break;
        // A neighbour outside the window is passed over.
        if (!InWindow(next)) continue;
        if (!Counts(next)) break;
        shape.push_back(next->NormalBlock());
    }
    if (shape.size() != 5) return false;
    Add(EItem::RHOMBUS_BOMB, JailFreeMaster(b), shape);
    return true;
}

bool ShapeAnalysis::Square(GameBlock* b) {
    using D = EDirection;
    // Each row names the other three cells of a 2x2 square with b at one corner. The rows are
    // tried in order and the first complete square is used.
    static constexpr D kSquares[4][3] = {{D::DOWN, D::DOWN_RIGHT, D::RIGHT},
                                         {D::UP, D::UP_RIGHT, D::RIGHT},
                                         {D::DOWN, D::DOWN_LEFT, D::LEFT},
                                         {D::LEFT, D::UP_LEFT, D::UP}};
    const GameTile* cell = CellOf(b);
    if (!cell) return false;
    std::vector<GameBlock*>& square = scratch_;
    for (const auto& corners : kSquares) {
        square.clear();
        for (D d : corners) {
            const GameTile* other = cell->GetConnectTileOrNull(d);
            GameBlock* piece = other && InWindow(other) ? other->NormalBlock() : nullptr;
            if (!piece || AboutToFall(piece) || !InGroup(piece)) break;
            square.push_back(piece);
        }
        if (square.size() != 3) continue;
        square.push_back(b);
        // A fish takes the square and one more block beside it.
        GameBlock* master = JailFreeMaster(b);
        // Each block outside the square that touches it gives its own candidate of five, so the
        // square is copied each time. Select can then use at most one of them, as they share the
        // square.
        for (GameBlock* s : square) {
            for (D d : kStraight) {
                const GameTile* next = Neighbour(s, d);
                if (!Counts(next)) continue;
                GameBlock* extra = next->NormalBlock();
                if (std::find(square.begin(), square.end(), extra) != square.end()) continue;
                std::vector<GameBlock*> fish = square;
                fish.push_back(extra);
                Add(EItem::FISH, master, std::move(fish));
            }
        }
        // True reports the square itself, even if no further block was found beside it and no
        // candidate was added.
        return true;
    }
    return false;
}

// For a row of five, the colour bomb from an end takes all five blocks in the first pass; the
// rhombus from the middle and the line bombs of four then share blocks and are dropped. Within one
// kind, the candidate added first wins. Blocks in no accepted candidate are not in the result.
std::vector<ItemBlockList> ShapeAnalysis::Select() {
    static constexpr EItem kPasses[] = {EItem::COLOR_BOMB,      EItem::RHOMBUS_BOMB, EItem::X_BOMB, EItem::VERTICAL_BOMB,
                                        EItem::HORIZONTAL_BOMB, EItem::FISH,         EItem::NONE};
    std::vector<GameBlock*> taken;
    std::vector<ItemBlockList> out;
    // A candidate passed over for sharing a block cannot be taken later in the same pass (the
    // taken blocks only grow), so one walk per kind gives what a walk restarted after each
    // acceptance gives.
    for (EItem kind : kPasses) {
        for (const Candidate& c : candidates_) {
            if (c.item != kind) continue;
            const bool shares = std::any_of(c.blocks.begin(), c.blocks.end(), [&taken](const GameBlock* b) {
                return std::find(taken.begin(), taken.end(), b) != taken.end();
            });
            if (shares) continue;
            taken.insert(taken.end(), c.blocks.begin(), c.blocks.end());
            ItemBlockList& r = out.emplace_back();
            r.eItem = c.item;
            r.masterBlock = c.master;
            r.removeBlocks.assign(c.blocks.begin(), c.blocks.end());
        }
    }
    return out;
}

}  // namespace game
