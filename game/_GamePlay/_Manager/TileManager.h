#pragma once
// The board of a stage: the cells and every board-wide registry (drop paths, START and END
// cells, big objects and tablets, walls, rails, gears, rope pieces, tunnel markers, the 9 x 9
// window and the order of the sections), and the board's face to the rest of the game. The
// work is done by one class per job, each working on these registries: BoardBuilder (the board
// from its record), BoardFalling (gravity and refill), SectionWindow (the window and the
// section tour) and RailsAndGears; the members named below hand it on to them. What stays here
// is the take-down, damage routing to big objects, boosters, the shuffle, the gravity arrows
// and the geometry queries.

#include <map>
#include <utility>
#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/RailUnion.h"
#include "_GamePlay/_Manager/BoardBuilder.h"
#include "_GamePlay/_Manager/BoardFalling.h"
#include "_GamePlay/_Manager/RailsAndGears.h"
#include "_GamePlay/_Manager/SectionWindow.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/ObConnectionUnion.h"
#include "_GamePlay/_Manager/TileDictionary.h"
#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/ETileKind.h"
#include "_Module/EUseItem.h"
#include "_Module/Singleton.h"
#include "_Module/StageMapCodec.h"
#include "_Module/Vector2Int.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace game {

class BigObject;
class CameraWork;
class GameBlock;
class GameTile;
class Gear;
class ObConnection;
class Rail;
class StageMapData;
class Tablet;
class TabletContainer;

class TileManager : public Singleton<TileManager> {
public:
    using TileList = std::vector<engine::Handle<GameTile>>;
    using BlockList = std::vector<engine::Handle<GameBlock>>;

    // --- members, in declaration order
    engine::Vec2 cameraPositionValue{0, 0};
    engine::Vec2 tileStartPosition{-3.2f, 3.2f};
    engine::Vec2 tileSpriteSize{80, 80};
    Vector2Int map99Matrix{1, 1};
    engine::Handle<CameraWork> mainCamera;
    std::vector<engine::SpritePtr> tileSprites;  // by ETileKind
    engine::Handle<TabletContainer> tabletContainer;
    bool ShuffleOn = false;
    bool IsRailEnd = false;
    // Built by ConnectEndToStartTile and emptied by the teardown; the steps along the paths
    // are read from an index of this list, taken again whenever its number of paths changes.
    std::vector<TileList> endToStartTiles;
    TileList startTiles;
    TileList endTiles;
    std::vector<engine::Handle<engine::GameObject>> etcObjects;
    TileDictionary tileDictionary;
    std::vector<std::pair<engine::Handle<BigObject>, BlockList>> bigObjectDictionary;  // in placing order
    std::vector<engine::Handle<Tablet>> tablets;
    std::map<Vector2Int, engine::Handle<engine::GameObject>> barricadesHorizontalObjs;
    std::map<Vector2Int, engine::Handle<engine::GameObject>> barricadesVerticalObjs;
    std::vector<engine::Handle<Rail>> rails;
    std::vector<RailUnion> railUnions;
    std::vector<engine::Handle<Gear>> gears;
    std::vector<engine::Handle<ObConnection>> connections;
    std::vector<ObConnectionUnion> connectionUnions;
    std::vector<engine::Handle<engine::GameObject>> tunnels;
    std::vector<Vector2Int> settingBlockList;
    engine::Vec2 tileSize{0.8f, 0.8f};
    Vector2Int preViewMap_leftTopTile_matrix{0, 0};
    std::vector<int> multimapOrder;
    int preMapNumber = 0;
    bool isMultiCameraWorkEnd = true;
    int _dropReclicCount = 0;
    bool isAnotherDirection = false;

    // --- properties
    engine::Vec2 TileSize() const { return tileSize; }
    Vector2Int PreViewLeftTopTileMatrix() const { return preViewMap_leftTopTile_matrix; }
    void SetPreViewLeftTopTileMatrix(Vector2Int m) {
        preViewMap_leftTopTile_matrix = m;
        MaskWindow();
    }
    bool IsMultiCameraWorkEnd() const { return isMultiCameraWorkEnd; }
    int GetDropRelicCount() const { return _dropReclicCount; }
    void SetDropRelicCount(int n) { _dropReclicCount = n; }
    std::size_t TileCount() const { return tileDictionary.size(); }

    // --- construction
    void GameStart();
    void SettingTile();
    void SettingBlock();
    void ConnectTile();

    // --- teardown
    void Clear();

    // --- geometry and queries
    Vector2Int GetTileBalence() const;
    bool IsPreViewTile(const GameTile* cell) const;
    // Pieces show through the board cells of the shown window only (each cell's sprite mask:
    // on for the window's cells that are not void).
    void MaskWindow();
    int GetPreViewTile(int tileKind) const;
    void SetCameraPosition();
    GameTile* GetTileOrNull(Vector2Int position) const { return tileDictionary.Find(position); }
    engine::Vec3 GetTilePosition(Vector2Int position) const;
    GameTile* GetConnectedTileOrNull(Vector2Int position, EDirection direction) const;
    engine::SpritePtr GetTileSpriteOrNull(int kind) const;
    GameTile* GetUnderTile(int x) const;
    GameTile* GetLeftTile(int y) const;
    void SwapReset();
    void SetSpecialHighlight(bool value, Vector2Int position);
    bool CheckBarricade(Vector2Int position, EDirection direction) const;

    // --- damage routing and blasts
    // End of a pop step: every cell may be damaged again, every big object forgets its hits.
    void TileBombEnd();
    // Some cell's blast still runs.
    bool IsBombing() const;
    void ClearBombCondition();
    // TileBombEnd and ClearBombCondition in one walk of the cells (the end of a pop step).
    void EndBombStep();
    // A match group touches free jam (a piece without a cell ends the walk with no).
    bool IsJamTiles(const BlockList& blocks) const;
    // Damage to a piece of a big object goes to the object, with the cell that was hit.
    void BigSidePop(GameBlock* block, EColor color, EDirection direction);
    void BigBombPop(GameBlock* block);
    void BigClear(BigObject* bigObj);
    void TabletClear(Tablet* tablet);
    GameBlock* GetLeftTopBlockInBigObjOrNull(const BigObject* bigObj) const;
    bool CheckEndBigAnim() const;

    // --- boosters on the board
    // The player tapped this block: the armed booster is used on it, if it takes it.
    void ClickBlock(GameBlock* block);
    // The booster's effect after its animation; then the turn loop goes on to DROP.
    engine::Routine ItemCoroutine(GameBlock::Ref block, EUseItem useItem);

    // --- a move exists (the hint search answers one)
    bool IsAbleToMatchWhenSwap() const;

    // --- shuffle: re-deals the plain blocks of the window until a move exists and no match is
    // ready, then glides them there; ShuffleOn holds from the start to the end of the glide.
    void SetShuffleTile();
    void ShuffleTest() { SetShuffleTile(); }
    static constexpr float kShuffleWaitSeconds = 0.6f;
    static constexpr float kShuffleShowSeconds = 0.3f;

    // --- drop paths and falling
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
    bool IsAbleToCreateBlock() const;
    // BlockManager::EndDrop's walk over its registry, with what the board keeps.
    void EndDropMarks(const std::vector<GameBlock*>& blocks);

    // --- refill and relics
    // One refill pass: at most one new piece on each START cell that can take one.
    void CreateBlock();
    void CreateBlockTest();
    // Makes every END cell a relic target when the stage collects relics and marks none.
    void RelicException();
    bool CheckRelicDrop() const;
    void RelicRemove();

    // --- gravity arrows: from the START cells down every path, one wave of cells per 0.15 s;
    // none while the practice tutorial is shown.
    void ShowGravity();
    void CreateGravityCoroutine();

    // --- rails and gears
    // Groups the rail pieces into unions by their order number, in order of first appearance.
    void SetRailUnion();
    // Starts the rail turn (IsRailEnd false until it ends); false when the board has no union.
    bool MovingRail();
    // Starts the gear turn (IsRailEnd false until it ends).
    void MovingGear();

    // --- section window and the multi-section tour
    bool IsMultiMap() const { return multimapOrder.size() > 1; }
    // The stage-start camera tour from the last section to the first (IsMultiCameraWorkEnd
    // false while it runs).
    void StartMultiCameraWork();
    // The next section becomes the window; nothing on the last one.
    void GoNextMap();
    // A section follows the shown one in the play order.
    bool HasNextMap() const {
        return IsMultiMap() && preMapNumber >= 0 && preMapNumber + 1 < static_cast<int>(multimapOrder.size());
    }
    bool IsTabletInPreViewTile() const;
    bool IsBigObjInPreViewTile(EID kind) const;
    // Slides the window after the relics of that kind; true once it has reached the next section.
    bool CheckRelicMultimap(EID kind);

    // --- ropes: one union per rope number, in order of first appearance, linked and ordered
    void SetConnectionUnions();

    // Bounds of the start board's two settling loops.
    static constexpr int kMaxRecolourPasses = 2700;
    static constexpr int kMaxDeals = 1002;
    // The fill redraws the spawn table until it draws a NORMAL piece; a table that (almost)
    // never does must not stall the build.
    static constexpr int kMaxSpawnDraws = 1000;
    // The upstream walk from an END cell that no START path reached.
    static constexpr int kMaxUpstreamCells = 1000;
    static constexpr float kGravityWaveSeconds = 0.15f;

private:
    friend class BoardBuilder;
    friend class BoardFalling;
    friend class RailsAndGears;
    friend class SectionWindow;

    // The record the board is built from: the editor's, the bonus stage's or the stage's.
    const StageMapData* CurrentRecord() const;
    // A new object of the template from the pool, on the cell when one is given.
    engine::GameObject* NewObject(const char* key, GameTile* onCell) const;
    engine::Routine GravityRoutine();
    engine::Routine ShuffleRoutine();
    bool IsPreViewPosition(Vector2Int position) const;

    BoardBuilder builder_{*this};
    BoardFalling falling_{*this};
    SectionWindow window_{*this};
    RailsAndGears railsAndGears_{*this};
};

}  // namespace game
