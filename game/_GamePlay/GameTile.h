#pragma once
// A live board cell: its record, its block stack (one piece per layer), its neighbours in eight
// directions, its flags, picture and border lines, and its tunnel links.

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/CellChangeLog.h"
#include "_GamePlay/DirectionTile.h"
#include "_GamePlay/MarkedCells.h"
#include "_GamePlay/RaisedMark.h"
#include "_GamePlay/RelicTargetRevision.h"
#include "_GamePlay/SideMarkedCells.h"
#include "_GamePlay/Tile.h"
#include "_Module/EColor.h"
#include "_Module/ECombine.h"
#include "_Module/EDepth.h"
#include "_Module/EID.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace game {

class GameBlock;

class GameTile : public engine::Component {
public:
    using TileList = std::vector<engine::Handle<GameTile>>;

    // --- members, in declaration order
    engine::Handle<engine::SpriteRenderer> _renderer;
    std::array<engine::Handle<engine::GameObject>, 8> lines;  // index = EDirection
    EDirection SideDropDirection = EDirection::UP;
    // The two per-turn marks list their cell when raised (MarkedCells).
    RaisedMark<GameTile, MarkedCells> IsDamagedThisTurn{this};
    // Lists its cell when raised (SideMarkedCells), for the gravity step.
    RaisedMark<GameTile, SideMarkedCells> IsSideDrop{this};
    RaisedMark<GameTile, MarkedCells> IsBombActive{this};
    bool IsDoubleRainbow = false;
    bool IsSwap = false;
    bool IsSpecialTile = false;
    int SpecialTileValue = -1;
    Tracked<bool, RelicTargetRevision> IsRelicTarget = false;  // counted: the board keeps a list
    std::vector<TileList> bombPopList;
    // Changed through AddBlock, RemoveBlock and Clear, which count board changes (BoardRevision).
    std::vector<engine::Handle<GameBlock>> blocks;
    // Indexed by EDirection; asked for in every match search, hence no map.
    std::array<engine::Handle<GameTile>, 8> connectTiles;
    // The running blast's rays and paths, in registration order (the order decides which path
    // an anti-bomb piece closes and which path changes its jam).
    std::vector<std::pair<DirectionTile, bool>> jamTiles;
    std::vector<std::pair<TileList, bool>> rocketJamTiles;  // keyed by path, in order
    std::vector<std::pair<DirectionTile, bool>> shieldDirectionTiles;
    std::vector<std::pair<TileList, bool>> shieldTileLists;
    engine::Handle<GameTile> tunnelExitGameTile;
    engine::Handle<GameTile> tunnelEntranceGameTile;
    Tile tile;
    EDirection reverseDirection = EDirection::UP;
    // Changed through SetBombing, Setting and Clear only, which keep the count of cells with a
    // blast running.
    int bomingCount = 0;
    // Where this cell first stands on the board's drop paths, kept by BoardFalling so that the
    // steps up and down a path need no search; valid only while `pathStamp` is the board's.
    struct PathPlace {
        unsigned stamp = 0;
        int path = -1;
        int index = -1;
    };
    PathPlace pathPlace;
    // The cells around this one that the drop check and the gravity step look at, worked out
    // from the board's shape by BoardFalling; valid only while `stamp` is its layout's.
    struct FallLinks {
        std::uint64_t stamp = 0;
        int index = -1;                // in the layout's list of cells
        GameTile* exit = nullptr;      // the tunnel exit
        GameTile* down = nullptr;      // the neighbour along the drop direction
        GameTile* straight = nullptr;  // past the ladders along the drop direction
        GameTile* previous = nullptr;  // upstream / downstream on the first path holding the cell
        GameTile* next = nullptr;
        std::array<GameTile*, 2> side{};  // the side-drop neighbours, to the left and the right
        std::array<EDirection, 2> sideWay{EDirection::NONE, EDirection::NONE};
    };
    FallLinks fallLinks;

    // --- derived properties
    Vector2Int Matrix() const { return tile.matrix; }
    ETileKind TileKind() const { return tile.tileKind; }
    EDirection DropDirection() const { return tile.dropDirection; }
    EDirection ReverseDirection() const { return reverseDirection; }
    GameTile* ExitTile() const { return tunnelExitGameTile.get(); }
    GameTile* EntranceTile() const { return tunnelEntranceGameTile.get(); }
    GameBlock* NormalBlock() const;
    bool IsBombing() const { return bomingCount > 0; }
    void SetBombing(bool value);
    // Whether a blast runs from any live cell at all (of any board).
    static bool AnyBombing() { return bombingCells_ > 0; }

    // --- set-up
    void Setting(Vector2Int matrix, ETileKind tileKind, EDirection dropDirection);
    void ApplyImage();
    void LineSetting();
    // The same, told whether the editor is open (the board asks once for all its cells: each
    // line shown wakes an object, which makes a remembered miss of the editor ask the scene again).
    void LineSetting(bool inEditor);
    void ConnectTile(GameTile* cell, EDirection direction);
    GameTile* GetConnectTileOrNull(EDirection direction) const {
        const auto i = static_cast<std::size_t>(direction);
        return i < connectTiles.size() ? connectTiles[i].get() : nullptr;
    }
    void SetEntranceTunnel(GameTile* cell) {
        tunnelEntranceGameTile = cell;
        BoardRevision::BumpLayout();
        StampChange();
    }
    void SetExitTunnel(GameTile* cell) {
        tunnelExitGameTile = cell;
        BoardRevision::BumpLayout();
        StampChange();
    }
    engine::Vec3 GetPosition() const { return gameObject()->localPosition(); }
    engine::Vec3 GetWorldPosition() const { return gameObject()->position(); }

    // --- change stamp: a new value whenever anything the falling checks or the match search
    // read of this cell changes (what moves it: BoardRevision.h); every move is logged
    // (CellChangeLog)
    std::uint64_t ChangeStamp() const { return changeStamp_; }
    void StampChange() {
        changeStamp_ = BoardRevision::NextStamp();
        CellChangeLog::Record(this);
    }

    // --- the block stack
    void AddBlock(GameBlock* block);
    void RemoveBlock(GameBlock* block);
    GameBlock* GetBlockOrNULL(EDepth depth) const;
    GameBlock* GetTopBlockOrNull() const;

    // --- tests
    bool IsPopAble() const;
    bool IsSwapAble(EDirection direction) const;
    bool IsSwapAbleToUseDirection(EDirection direction) const;
    bool IsCreateBlock() const;
    bool IsAntiBomb() const;
    bool IsFreeJam() const;

    // The player's swap of this cell's normal block with its neighbour's.
    void Swap(EDirection direction);
    void Clear();
    void OnDestroy() override;
    ~GameTile() override;

    // --- falling
    // This cell can hand its normal block on (NONE: without asking the cell it would go to).
    bool IsDropAble(EDirection direction) const;
    // This cell can take a falling block now.
    bool IsDroppedAble() const;
    // Hands this cell's normal block on along its side-drop mark or its drop direction.
    void Drop();
    // The first cell past a run of ladders, each passed along its own drop direction; null when
    // the run leads off the board or round in a circle. `passed` counts the ladders.
    static GameTile* PassLadders(GameTile* cell, int* passed = nullptr);

    // --- damage routing: every hit arrives at a cell and goes to one piece of it
    // The piece of the highest layer; the first of equal layers.
    GameBlock* GetUppermostBlockOrNull() const;
    void SidePop(EColor color, EDirection direction);
    // A piece of this cell popped in a match: side damage to the neighbours, DOWN LEFT RIGHT UP.
    void RegisterSidePop(EColor color);
    void BombSidePop();
    // A piece of this cell was destroyed by a blast: blast side damage to the neighbours.
    void RegisterBombSidePop();
    void BombPop();
    void RegisterFloorPop();
    bool IsBombPopAble() const;
    // Jam spreads into this cell unless it is void, a ladder, jam already or hates jam.
    void RegisterJamPop();
    bool IsJamHateBlock() const;

    // --- blasts centred on this cell, one at a time
    void RegisterBombPop(GameBlock* block);
    void RegisterBombPop(EID id, EColor color);
    // A combination: colour-bomb lightning, fish, or a pattern blast. 0 and 20 up do nothing.
    void RegisterCombinePop(ECombine combine, EColor color);
    void RegisterBombStartTile(EID id);
    void RegisterBombStartTile(ECombine combine);
    void RegisterBombTile(const std::vector<DirectionTile>& dTiles);
    void RegisterDoubleBombTile(const std::vector<DirectionTile>& dTiles);
    // The wave routine: waits for the counted effects, then one wave every kWaveInterval.
    engine::Routine BombCoroutine(ECombine combine);
    static constexpr float kWaveInterval = 0.065f;
    // The rays of a kind or combination centred here, in registration order.
    std::vector<DirectionTile> RaysOf(EID id) const;
    std::vector<DirectionTile> RaysOf(ECombine combine) const;

private:
    friend class MarkedCells;
    friend class SideMarkedCells;
    bool marksListed_ = false;     // kept by MarkedCells
    bool sideMarkListed_ = false;  // kept by SideMarkedCells
    std::vector<GameBlock*> LiveBlocks() const;
    bool InWindow(const GameTile* cell) const;
    // The cells a ray's own hits and jam travel along: steps 0 .. count - 1 inside the window.
    TileList PathOf(const DirectionTile& ray) const;
    void StartPatternBlast(ECombine combine, EColor color);
    void LaunchFish(EColor color, ECombine combine);
    // Border line i (EDirection order) as a child of this cell, shown.
    engine::GameObject* MakeLine(std::size_t i);
    // The lines are made at the first LineSetting, and then only those it keeps.
    bool linesMade_ = false;
    std::uint64_t changeStamp_ = BoardRevision::NextStamp();
    static inline int bombingCells_ = 0;
    void SetBombingCount(int count);
    // Takes the piece out of the stack at `it`, telling the piece.
    void EraseFromStack(std::vector<engine::Handle<GameBlock>>::iterator it);
};

}  // namespace game
