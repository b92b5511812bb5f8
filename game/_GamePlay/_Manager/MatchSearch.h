#pragma once
// The match search of the board: the groups of three or more blocks of one colour that stand
// still in the shown window (the whole board while the start board is built), accepted when a
// run of three or a 2 x 2 square lies in them and no member or neighbour is about to fall.
// Accepted groups go to the block manager's popList.
//
// Nothing on the board changes during a search, so the cells are read once, into a SearchGrid,
// before it starts; every search reads again the cells whose change stamp moved (SearchGrid).
//
// A search on a board where nothing it reads has changed since the last search gives that
// search's answer again at once: the same groups and the same marks. What it reads, and what
// the kept answer is keyed by (Answer):
//   - the board object, the whole-board flag, the window's corner and the board's size;
//   - the cells, their stacks and links, drop paths, tunnels, walls and the pieces' cells, layer,
//     behaviour and fall flags: BoardRevision; destroyed pieces, cells and walls (whose handles
//     then read null): BoardRevision::DestroyedNow;
//   - the pieces' colour, kind, combination mark and move flags: SearchRevision;
//   - the registry in its order: its change count (BlockRegistry::Changes);
//   - the pieces' match marks: MarkRevision. A search that marks nothing leaves the marks as it
//     found them, so its answer holds while no mark has changed since. One that marks pieces
//     holds again once ClearPopCondition has undone exactly those marks and no other mark has
//     changed since: when the registry's marks were all clear before the search, and the walk
//     cleared as many marks as the search set, every piece it marked was registered.
//
// The registry is walked as plain pointers (BlockRegistry::Pointers). A seed whose cell lies
// outside the window (the other sections of a board of several) is passed over at once: no cell
// outside the window is usable unless the whole board counts.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/SearchGrid.h"
#include "_Module/Vector2Int.h"
#include "engine/Handle.h"

namespace game {

class BlockManager;
class GameBlock;
class TileManager;

class MatchSearch {
public:
    explicit MatchSearch(BlockManager& blocks) : blocks_(blocks) {}

    // isFirst: the start board is being built, so the whole board counts, not only the window.
    bool PopCheck(bool isFirst);
    // ClearPopCondition's walk, when the last search's marks are the only ones set on
    // registered pieces since the registry's marks were last known clear: clears those and
    // answers true. False, touching nothing, when that cannot be told.
    bool ClearOwnMarks();
    // ClearPopCondition cleared the registry's marks: MarkRevision was `before` when it began
    // and is `after` now.
    void MarksCleared(std::uint64_t before, std::uint64_t after);
    // Keeps the group in popList when it holds a run or a square; a search of its own.
    bool NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst);
    // The group holds a 2 x 2 square of its members.
    static bool FishCheck(const std::vector<GameBlock*>& group);

private:
    using Cell = SearchGrid::Cell;
    // A member of the group being looked at: its cell and that cell's grid entry (-1 outside).
    struct Member {
        GameBlock* block;
        GameTile* cell;
        int entry;
    };
    using Group = std::span<const Member>;
    // Adds a member after the first n of members_ (NormalPopCheck).
    void Join(std::size_t& n, const Member& member) {
        if (n == members_.size()) members_.resize(2 * n + 32);
        members_[n++] = member;
    }
    // Room for a list that a search writes through a cursor of its own (Pile). It grows, and is
    // never filled ahead.
    template <class T>
    struct Room {
        std::unique_ptr<T[]> data;
        std::size_t size = 0;
        std::size_t capacity = 0;
        T* begin() const { return data.get(); }
        T* end() const { return data.get() + size; }
        bool empty() const { return size == 0; }
        void clear() { size = 0; }
    };
    // The cursor: held in the search's own locals, so that a push costs a test for the end of
    // the room and a store (a store to a flag could otherwise be any field it would read again).
    // Done hands the list back to its room.
    template <class T>
    struct Pile {
        Room<T>& room;
        T* first;
        std::size_t n = 0;
        std::size_t capacity;
        explicit Pile(Room<T>& r) : room(r), first(r.data.get()), capacity(r.capacity) {}
        [[gnu::always_inline]] void Push(const T& v) {
            if (n == capacity) [[unlikely]] {
                first = Grow(room, n);
                capacity = room.capacity;
            }
            first[n++] = v;
        }
        std::size_t Size() const { return n; }
        // Takes no address of the cursor, which may then stay in registers.
        [[gnu::noinline]] static T* Grow(Room<T>& room, std::size_t n) {
            const std::size_t more = 2 * room.capacity + 64;
            auto data = std::make_unique<T[]>(more);
            std::copy(room.data.get(), room.data.get() + n, data.get());
            room.data = std::move(data);
            room.capacity = more;
            return room.data.get();
        }
        void Done() { room.size = n; }
    };
    // What a search writes as it goes: the group being flooded (its members, colour, and its
    // members' bits while the masks may answer for it), and the marks.
    struct Run {
        Pile<Member> members;
        Pile<GameBlock*> marked;
        Pile<GameBlock*> registered;
        EColor colour = EColor::NONE;
        bool onMasks = false;
        SearchGrid::Mask bits = 0;
        Run(Room<Member>& m, Room<GameBlock*>& marks, Room<GameBlock*>& seeds)
            : members(m), marked(marks), registered(seeds) {}
    };
    // Marks a block of the group being formed, and keeps it in the answer.
    [[gnu::always_inline]] static void Mark(Run& r, GameBlock* block) {
        block->IsMatchMark = true;
        r.marked.Push(block);
    }
    void FloodFrom(Run& r);
    bool FullStep(Run& r, int j);
    bool OffGridStep(Run& r, int entry, const GameTile* from, EDirection d);
    void BeginSearch(bool isFirst);
    void EndSearch();
    Member MemberOf(GameBlock* block, int hint) const;
    // The facts of a cell: the grid's entry, or asked of the cell itself outside the grid
    // (such an answer lasts until the next question).
    Cell& Probe(GameTile* cell, int entry);
    // The cell along d of `from` (grid entry `at`, -1 outside) when it is usable; `at` becomes
    // its entry. Outside the window (unless the whole board counts) no cell is usable.
    Cell* UsableAlong(int& at, const GameTile* from, EDirection d);
    Cell* UsableOffGrid(int& at, const GameTile* from, EDirection d);
    // The cell along d of `from`, whatever it is; null when there is none.
    Cell* Along(int at, const GameTile* from, EDirection d);
    bool WillFall(GameBlock* block, Cell& at);
    bool HasRunOrSquare(Group group);
    // HasRunOrSquare of a group found by the search whose members are all their own cells'
    // blocks on the grid (bits of `members`), of one colour, on a grid with masks and nothing
    // about to fall: the masks answer alone.
    bool RunOrSquareOfMembers(SearchGrid::Mask members, std::size_t size, EColor colour);
    // The cells with two standing blocks of the colour beyond them in some straight direction;
    // worked out once a search.
    SearchGrid::Mask RunStarts(EColor colour);
    // HasRunOrSquare answered on the grid's masks: 1 or 0, or -1 when the masks cannot tell
    // (no masks, a block about to fall in the window, a member that is not its cell's block on
    // the grid, or members of different colours).
    int RunOrSquareOnMasks(Group group) const;
    bool HasSquare(Group group);
    // The last search's answer and what it was read from.
    struct Answer {
        static constexpr std::uint64_t kNever = ~std::uint64_t{0};
        const TileManager* board = nullptr;
        bool isFirst = false;
        Vector2Int corner{0, 0};
        Vector2Int sections{0, 0};
        std::uint64_t boardRevision = 0;
        std::uint64_t destroyed = 0;
        std::uint64_t searchRevision = 0;
        std::uint64_t registry = 0;          // BlockRegistry::Changes
        bool startedClear = false;           // the registry's marks were known clear at the start
        std::uint64_t marksAfter = 0;        // MarkRevision when the search (or its replay) ended
        std::uint64_t marksHold = kNever;    // MarkRevision at which the marks are as the search found them
        Room<GameBlock*> marked;             // by the search, in order
        // The registered pieces among them: each seed the search marked or met marked. When the
        // registry's marks were clear at the start and every member a flood took in stands in
        // the cell it was found in (no stray), these are all of them (ClearOwnMarks).
        Room<GameBlock*> registeredMarked;
        bool stray = false;
        std::vector<GameBlock*> members;     // of the groups found, one after the other
        std::vector<std::size_t> groupEnds;  // where each group's members end
        bool found = false;
        bool valid = false;
    };
    // The kept answer holds for the board as it stands now.
    bool AnswerHolds(const TileManager* board, bool isFirst) const;
    void KeepKey(const TileManager* board, bool isFirst);
    void EndAnswer();
    bool Replay();
    void KeepGroup(Group group);

    BlockManager& blocks_;
    // Kept so that a search allocates nothing once warm.
    std::vector<Member> members_;  // the group NormalPopCheck looks at: its first entries (see Join)
    Room<Member> flooded_;         // the group being flooded
    std::vector<Member> runStarts_;
    SearchGrid grid_;
    Cell spare_;                                // a cell outside the grid
    std::array<SearchGrid::Mask, SearchGrid::kColours> runMasks_{};
    unsigned runMasksKnown_ = 0;                // bit c: runMasks_[c] worked out in this search
    const TileManager* searchBoard_ = nullptr;  // during a search only
    bool searchFirst_ = false;
    Answer answer_;
};

}  // namespace game
