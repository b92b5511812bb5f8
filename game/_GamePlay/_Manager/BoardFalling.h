#pragma once
// Gravity and refill of the board: the drop paths from the START cells to the END cells, the
// marking passes and the gravity step, the new pieces on the START cells, and the relics (their
// targets, their spawning on special cells and their leaving at the END cells).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "engine/Handle.h"

namespace game {

class GameBlock;
class GameTile;
class TileManager;

class BoardFalling {
public:
    explicit BoardFalling(TileManager& board) : board_(board) {}

    // Where a cell's block goes by its drop direction: the tunnel exit, else past the ladders.
    GameTile* StraightDestination(GameTile* cell) const;
    // Builds the drop paths once per board, after the blocks are placed.
    void ConnectEndToStartTile();
    bool IsExistEndToStartTile(const GameTile* cell) const;
    // One step downstream / upstream on the (first) path that holds the cell.
    GameTile* GetNextTileOrNull(const GameTile* cell) const;
    GameTile* GetPreviousTileOrNull(const GameTile* cell) const;
    // Marking passes: they set IsDropped on what will fall and answer whether anything was marked.
    bool CheckDrop();
    bool CheckDirectionDrop(EDirection side);
    bool CheckNotBlockState(GameTile* target, GameTile* source, EDirection side) const;
    bool DropCheck();
    // One gravity step: every block that can fall moves at most one cell, nearest the END cells first.
    void Drop();
    // BlockManager::EndDrop over its registry (as plain pointers, null where a block has gone):
    // every block's fall mark afresh, in order.
    void EndDrop(const std::vector<GameBlock*>& blocks);
    bool IsAbleToCreateBlock() const;
    // Takes a new block of the kind onto the START cell; null when the factory has none.
    GameBlock* MakeStartBlock(GameTile* cell, EColor color, EID id, int hp, int etc);
    BlockInfo SpecialTilePick(GameTile* cell, const BlockInfo& plain);
    BlockInfo RelicTilePick(GameTile* cell, const BlockInfo& plain);
    // One refill pass: at most one new piece on each START cell that can take one.
    void CreateBlock();
    void CreateBlockTest();
    // Makes every END cell a relic target when the stage collects relics and marks none.
    void RelicException();
    bool CheckRelicDrop() const;
    void RelicRemove();

private:
    // The relic-target cells in board order, kept while no cell's relic-target flag has changed
    // and no cell has joined or left the board's dictionary (see BoardFallingRefill.cpp).
    const std::vector<engine::Handle<GameTile>>& RelicTargets() const;
    mutable std::vector<engine::Handle<GameTile>> relicTargets_;
    struct RelicKey {
        std::uint64_t flags = 0;  // RelicTargetRevision
        std::uint64_t cells = 0;  // the dictionary's revision
        bool operator==(const RelicKey&) const = default;
    };
    mutable std::optional<RelicKey> relicKey_;

    // The cell's first place on the paths (nullptr: on none). The places are rebuilt when the
    // path list is not the one they were taken from.
    const GameTile::PathPlace* PlaceOf(const GameTile* cell) const;
    void IndexPaths() const;
    // What the passes and the gravity step work out from the board's shape alone: the cells'
    // links, the paths as plain pointers and the order of the gravity step. Rebuilt when the
    // shape, the path list or the set of live objects has changed (see BoardFalling.cpp).
    void EnsureLayout();
    const GameTile::FallLinks* LinksOf(const GameTile* cell) const {
        return cell->fallLinks.stamp == layoutStamp_ ? &cell->fallLinks : nullptr;
    }
    GameTile* ExitOf(const GameTile* cell) const;
    GameTile* PreviousOf(const GameTile* cell) const;
    GameTile* NextOf(const GameTile* cell) const;
    // A run of marking passes over the board's picture (see BoardFallingPasses.cpp).
    void BeginPasses();
    void EndPasses();
    // What a run of passes learnt of a cell (by its place in the layout's list), or nothing.
    // kAsked: not known, asked each time (a tunnel exit, or a piece of another cell inside).
    // kNormal: the cell holds a normal piece.
    enum Fact : std::uint8_t { kKnown = 1, kHandsOn = 2, kTakes = 4, kAsked = 8, kNormal = 16 };
    static bool TakesNow(std::uint8_t f) { return (f & (kKnown | kTakes)) == (kKnown | kTakes); }
    static bool HandsOnNow(std::uint8_t f) { return (f & (kKnown | kHandsOn)) == (kKnown | kHandsOn); }
    static std::uint8_t ReadCell(const GameTile* cell);
    // The byte of the cell at this place in the layout's list, read again when its change
    // stamp has moved; SyncReads first drops every byte of another layout or destroy count.
    std::uint8_t FactsAt(std::size_t i) {
        const GameTile* c = layoutCells_[i];
        if (seen_[i] != c->ChangeStamp()) {
            seen_[i] = c->ChangeStamp();
            read_[i] = ReadCell(c);
        }
        return read_[i];
    }
    // Whether the cell holds a normal piece (NormalBlock), from its byte during a run.
    bool HoldsNormal(const GameTile* cell) const;
    void SyncReads();
    void DropCell(GameTile* cell);
    bool BelowHandsOn(GameTile* cell, GameBlock::FallMemo& memo);
    std::uint64_t memoEpoch_ = 0;  // of the blocks' memos, new with every reset of the readings
    struct Slot;
    // One place of a pass (marks it when it can, and says so).
    bool StraightAt(const Slot* path, std::size_t i);
    void SideMark(GameTile* cell, const Slot& s, std::size_t k);
    int IndexOf(const GameTile* cell) const {
        const GameTile::FallLinks* l = LinksOf(cell);
        return l ? l->index : -1;
    }
    bool Known(int index) const { return inPasses_ && index >= 0 && (facts_[static_cast<std::size_t>(index)] & kKnown); }
    bool HandsOn(const GameTile* cell, int index) const;    // IsDropAble(NONE)
    bool Takes(const GameTile* cell, int index) const;      // IsDroppedAble()
    bool HandsOn(const GameTile* cell) const { return HandsOn(cell, IndexOf(cell)); }
    bool Takes(const GameTile* cell) const { return Takes(cell, IndexOf(cell)); }
    bool HandsOnStraight(const GameTile* cell) const;  // IsDropAble(own drop direction)
    void Mark(GameTile* cell, GameBlock* block);
    bool StraightPass();
    bool SidePass(EDirection side);
    // The bytes of a run: those of the last run, read again for the cells whose stamps moved.
    void SyncFacts();
    void SetFacts(std::size_t i, std::uint8_t f);
    void SetTakes(std::size_t i, bool takes);
    void TakerChanged(std::size_t i, bool takes);
    void SetBits(std::vector<std::uint64_t>& bits, std::size_t look, std::size_t i, bool on) const;
    // The upstream walk of a side move's test from the cell above its target (false: a block
    // comes down into the target first), and what the run keeps of it.
    bool NothingComesDown(GameTile* up) const;
    bool WalkUp(GameTile* up) const;
    bool StartLetsNothingIn(const GameTile* cell) const;
    // The same while every cell is known, by place in the list.
    bool KnownNothingComesDown(std::size_t at) const;
    bool KnownSideMoveAllowed(std::size_t target) const;
    // A cell's links for that walk, by place in the list: the place upstream and where its
    // straight way leads (kNone: no cell; kOutside: a cell off the list), built with the layout.
    struct UpLink {
        static constexpr int kNone = -1, kOutside = -2;
        int up = kNone;
        int straight = kNone;
        EDirection way = EDirection::NONE;
        bool start = false;
        bool isVoid = false;
    };
    std::vector<UpLink> upLinks_;
    mutable std::vector<std::size_t> walked_;
    mutable std::vector<std::uint32_t> upRuns_;
    mutable std::vector<std::uint8_t> upAnswers_;
    std::uint32_t upRun_ = 0;
    void NewUpRun() {
        if (++upRun_ == 0) {
            std::fill(upRuns_.begin(), upRuns_.end(), 0);
            upRun_ = 1;
        }
    }
    // Whether a side drop from path[i] waits for the straight way to open further down: the
    // walk downstream of step 4 of the side pass.
    bool StraightWayOpens(const Slot* path, std::size_t i) const;

    TileManager& board_;
    // When the last drop check found nothing to fall: the board's change counts and the path
    // list it looked at. Reused while none of them has moved.
    struct NothingFalls {
        std::uint64_t revision = 0;
        std::uint64_t destroys = 0;
        std::size_t pathCount = 0;
        const void* pathData = nullptr;
        bool operator==(const NothingFalls&) const = default;
    };
    std::optional<NothingFalls> nothingFalls_;
    // The run of passes under way, and the board its barricades come from.
    bool inPasses_ = false;
    const TileManager* walls_ = nullptr;
    // The layout: what it was worked out from, the stamp its links carry on the cells, the
    // live cells in board order, the paths as plain pointers, and the cells in the order the
    // gravity step visits them.
    struct LayoutKey {
        std::uint64_t layout = 0;
        std::uint64_t destroys = 0;
        std::size_t pathCount = 0;
        const void* pathData = nullptr;
        std::size_t endCount = 0;
        std::size_t cellCount = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    // Every cell the layout points at, to tell after a destroy whether it still stands.
    std::vector<engine::Handle<GameTile>> layoutRefs_;
    bool LayoutCellsStand() const;
    std::optional<LayoutKey> layoutKey_;
    std::uint64_t layoutStamp_ = 0;
    std::vector<GameTile*> layoutCells_;
    struct PassPath {
        std::size_t first = 0;
        std::size_t count = 0;
        bool plain = true;  // no tunnel entrance on it
    };
    // One place on a path, with what the passes ask of its cell's surroundings.
    struct Slot {
        GameTile* cell = nullptr;
        int at = -1;  // the cell's place in the layout's list, -1 when outside it
        GameTile* exit = nullptr;
        GameTile* straight = nullptr;
        int straightAt = -1;
        std::array<GameTile*, 2> side{};
        std::array<int, 2> sideAt{-1, -1};
        std::array<EDirection, 2> sideWay{EDirection::NONE, EDirection::NONE};
        std::size_t path = 0;  // the path it is on
    };
    std::vector<Slot> passSlots_;
    std::vector<PassPath> passPaths_;
    // By place in the layout's list: the bytes the passes go by, kept between runs (with the
    // layout, the count of destroyed board objects and the change log's cursor they were
    // brought up to date at), and how many of the cells are asked each time or take a piece.
    std::vector<std::uint8_t> facts_;
    std::uint64_t factsStamp_ = 0;
    std::uint64_t factsDestroyed_ = 0;
    std::uint64_t factsCursor_ = 0;
    std::size_t askedCells_ = 0;
    std::size_t takingCells_ = 0;
    // Each cell's byte as last read, the change stamp it was read at (0: not read), and the
    // layout and count of destroyed board objects they belong to.
    std::vector<std::uint8_t> read_;
    std::vector<std::uint64_t> seen_;
    std::uint64_t readStamp_ = 0;
    std::uint64_t readDestroyed_ = 0;
    // Cells of the run that take a piece or are asked each time, those outside the list included.
    std::size_t takers_ = 0;
    std::size_t asked_ = 0;       // of those, the cells asked each time
    bool layoutOutside_ = false;  // a link, a path or the ladders reach a cell outside the list
    // Where a pass can mark (see BoardFallingPasses.cpp). For each kind of cell a place looks
    // at (its side neighbour to the left, to the right, where its straight way leads, the next
    // cell down its path, the place's own cell): for each cell in the list, the places (in
    // passSlots_) that look at it that way (revStart_ / revSlots_, built with the layout). And
    // kept with the bytes: for the first four kinds, a bit per place whose such cell takes a
    // piece now; a bit per place whose own cell hands its piece on.
    enum Looks : std::size_t { kLeft, kRight, kStraight, kNext, kSelf, kLooks };
    std::array<std::vector<int>, kLooks> revStart_;
    std::array<std::vector<int>, kLooks> revSlots_;
    std::array<std::vector<std::uint64_t>, kSelf> takerSlots_;
    std::vector<std::uint64_t> handingSlots_;
    void IndexTargets();
    bool counting_ = false;  // every cell this run meets is known: the passes go by the bits
    std::vector<GameTile*> dropOrder_;
    bool dropOrderStale_ = true;
    // The gravity step's walk over dropOrder_ with each cell's places in the layout's list
    // taken once (see BoardFallingStep.cpp): the cell, where its straight way leads, and both
    // their places (-1: outside the list, asked each time). Built for the layout of slotsStamp_.
    struct DropSlot {
        GameTile* cell = nullptr;
        const GameTile* target = nullptr;
        int at = -1;
        int targetAt = -1;
    };
    std::vector<DropSlot> dropSlots_;
    std::uint64_t slotsStamp_ = 0;
    void BuildDropSlots();
    void StepSlots();
    // Which places of that walk DropCell may not pass by, as bits per place kept with the bytes
    // of the passes (valid while slotsStamp_ is the layout's): the place's cell is asked each
    // time; it is known and hands its piece on; where its straight way leads is asked each time
    // or takes a piece; and places always looked at (outside the list, no drop direction, a
    // target outside the list). By place in the layout's list, the walk's places of the cell
    // (stepSelf*) and the places whose straight way leads to it (stepTarget*).
    std::vector<std::uint64_t> stepAsked_, stepHands_, stepTakes_, stepAlways_, stepOpen_;
    // (stepOpens*: both lists in one.)
    std::vector<int> stepSelfStart_, stepSelf_, stepTargetStart_, stepTarget_, stepOpensStart_, stepOpens_;
    void StepFactsChanged(std::size_t i, std::uint8_t old, std::uint8_t f);
    void StepFactsSet(std::size_t i, std::uint8_t f);
    void StepTakesChanged(std::size_t i, bool takes);
    void RecomputeStepBits();
    int dropping_ = 0;  // gravity steps under way (one, unless a step starts another)
    // A nested gravity step's lists of cells.
    std::vector<GameTile*> frontierScratch_;
    std::vector<GameTile*> waveScratch_;
    void BuildDropOrder(std::vector<GameTile*>& order);
    // What the places were taken from: the path list's size and storage, and a stamp that
    // changes with every rebuild.
    mutable unsigned placeStamp_ = 0;
    mutable std::size_t indexedCount_ = 0;
    mutable const void* indexedData_ = nullptr;
    mutable bool indexed_ = false;
};

}  // namespace game
