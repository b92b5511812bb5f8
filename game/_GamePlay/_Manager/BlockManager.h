#pragma once
// The blocks of one board: the factory that takes them from the object pool by kind, the
// registry of every live block (creation order), the kind classes and the state that matching,
// swapping, combining, the obstacle phase and the stage-clear bonus share. The match search
// (MatchSearch), the hint search (HintSearch) and what matches become (SpecialCreation) are
// classes of their own; the members named below hand the work on to them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/ItemInfo.h"
#include "_Module/EBlockKind.h"
#include "_Module/EColor.h"
#include "_Module/ECombine.h"
#include "_Module/EID.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/_Manager/BlockRegistry.h"
#include "_GamePlay/_Manager/HintSearch.h"
#include "_GamePlay/_Manager/MatchSearch.h"
#include "_GamePlay/_Manager/PopList.h"
#include "_GamePlay/_Manager/SpecialCreation.h"
#include "_Module/Singleton.h"
#include "_Module/SpriteContainer.h"
#include "_Module/Vector2Int.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

class AutoTargetGetter;
class BigObject;
class GameBlock;
class HintInfo;
class GameTile;
class RewardAdsGetItem;
class TileManager;

class BlockManager : public Singleton<BlockManager> {
public:
    // --- fields, in declaration order
    static inline int FireworkCount = 0;
    engine::Handle<SpriteContainer> spriteContainer;
    float dragRange = 0.5f;
    std::vector<engine::SpritePtr> bigSideColorPartSprite;  // by EColor
    engine::Handle<AutoTargetGetter> autoTargetGetter;      // Init takes the one beside it
    // The flying icon of the rewarded start item; each flight removes its object, so a new one
    // is made from kRewardChangeItem when none is held.
    engine::Handle<RewardAdsGetItem> rewardChangeItem;
    static constexpr const char* kRewardChangeItem = "RewardChangeItem";
    // The template of the booster that AddBoosterItem flies onto its block (BoosterController).
    static constexpr const char* kBoosterChangeItem = "BoosterChangeItem";
    std::string BoosterChangeItem = kBoosterChangeItem;
    bool IsSwapAble = false;
    // Popups open over the board that hold its swaps; swaps act only at 0, so closing one
    // popup never frees the board under another.
    int popupSwapLocks = 0;
    bool SwapsAllowed() const { return IsSwapAble && popupSwapLocks == 0; }
    bool IsEndObstacleActive = true;  // false while the obstacle turn or a rainbow box runs
    int RelicCoolTime1 = 0;
    int RelicCoolTime2 = 0;
    bool IsSwapHorizontal = false;
    engine::Vec2 SwapPosition;
    std::map<int, ECombine> combines;
    BlockRegistry blockList;  // written through GetGameBlockOrNull, AddBlock, RemoveBlockFromList and Clear
    PopList popList;
    std::vector<ItemInfo> itemList;  // specials waiting to be created, at most one per cell
    std::vector<EID> bigObjList;
    std::map<EID, Vector2Int> bigSizeDictionary;
    std::map<EBlockKind, std::vector<EID>> blockKindList;
    std::vector<engine::Handle<BigObject>> rainbowBoxList;
    std::vector<std::pair<engine::Handle<GameTile>, BlockInfo>> giftList;  // by cell, in order
    engine::Handle<GameBlock> firstBlock;
    engine::Handle<GameBlock> secondBlock;
    ECombine combine = ECombine::NONE;
    bool hasJamInCombine = false;
    int swapCount = 0;
    int clearBombCount = 0;

    float DragRange() const { return dragRange; }
    int SwapCount() const { return swapCount; }
    bool HasJamInCombine() const { return hasJamInCombine; }

    // --- set-up and reset
    void Init();
    void InitBlockKind();
    void Clear();

    // --- kind classes
    EBlockKind GetBlockKind(EID id) const;
    bool IsBigBlock(EID id) const;
    Vector2Int GetBigObjSize(EID id) const;
    engine::GameObject* GetBigObject(EID id) const;
    engine::SpritePtr GetBigSideColorSprite(EColor color) const;
    static bool IsJamHater(EID id);

    // --- factory and registry
    GameBlock* GetGameBlockOrNull(EID id);
    // Whether the factory takes a new object of this template every time (never a parked one).
    static bool IsTakenNew(const std::string& templateName);
    void AddBlock(GameBlock* block);
    void RemoveBlockFromList(GameBlock* block);
    engine::SpritePtr GetBlockSprite(EID id, EColor color, int hp) const;
    engine::SpritePtr GetMissionSprite(EID id) const;
    std::vector<GameBlock*> GetBlocksToUseID(EID id) const;
    int GetCountToUseIDandPreview(EID id) const;
    GameBlock* GetRandomNormalBlockOrNull() const;
    // The rewarded start item (StartItem).
    void AddStartItem(int ranNum);
    // A random plain block becomes the board booster (BOOSTER_GREATBOMB or BOOSTER_ASTERISK)
    // at once, shown by the booster's animation onto it (StartItem::AddBooster).
    void AddBoosterItem(EID kind);

    // --- rewards of opened gift boxes: the first per cell is kept
    void AddOpenBox(GameTile* tile, const BlockInfo& info);
    // An emptied direction object waits here for the obstacle state to fire it; once each.
    void AddRainbowBox(BigObject* bigObject);

    // --- the obstacle state's services
    // The obstacle turn of one move: IsEndObstacleActive is false until it has ended.
    void ActiveObstacle();
    // One pending broken rainbow box explodes: IsEndObstacleActive is false until its effects end.
    void ActiveRainbowBox();
    bool IsRainbowBoxBroken() const;
    // Counts the relic cool-downs down (every entry of the obstacle state).
    void RelicCountCheck();
    // Makes the recorded gift-box rewards and empties the record.
    void CreateGiftBlock();
    // Removes every invisible box in the shown window.
    void DestroyInvisibleBox();

    // --- over every registered block
    void BombEnd();
    void HighlightOff();
    void SetBlockCollider(bool value);
    void SetBlockPosition();
    void ClearPopCondition();

    // --- match finding. A search is preceded by ClearPopCondition; groups go to popList.
    // isFirst: the start board is being built, so the whole board counts, not only the window.
    virtual bool PopCheck(bool isFirst);
    // Every registered block's marks are known to be clear: nothing has changed a mark and no
    // block has joined the registry since ClearPopCondition last cleared them.
    bool MarksKnownClear() const;
    bool NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst);
    static bool FishCheck(const std::vector<GameBlock*>& group);
    // Start board only: new colours for the blocks of the found groups, except on fixedCells.
    virtual void ChangeColorToMapSetting(const std::vector<Vector2Int>& fixedCells);

    // --- the player's swap and combinations
    // The gate of all board input.
    bool SwapOkay() const;
    // Records the pair of a swap (the dragged block first).
    virtual void InputSwapBlock(GameBlock* first, GameBlock* second);
    // Both swap moves have ended and the pair is known.
    bool IsSwapEnd() const;
    // The pair plays a combination; sets combine.
    bool IsCombineBlocks();
    void ActiveCombine();
    // Swaps the pair back and forgets it; ends the turn that the swap started.
    void ReverseSwap();
    void ClearSwapBlock();
    void InitCombine();

    // --- special creation
    // Carries out what every group of popList becomes; empties popList.
    void Pop();
    // The first special queued for a cell wins.
    void AddCreateItem(const ItemInfo& info);
    // Turns every queued master into its special; empties itemList.
    void CreateSpecialBlock();
    void SetNotMasterBlock();
    // BombEnd and SetNotMasterBlock in one walk of the registry (the end of a pop step).
    void EndBombStep();

    // --- movement
    // No registered block runs a timed move.
    bool IsMovingEnd() const;
    // Some registered block is still falling.
    bool IsDropMoving() const;
    // Recomputes every block's drop mark after a gravity step.
    void EndDrop();
    // A swap move starts or ends (the end clears the cells' swap marks).
    void StartBlockSwap() { ++swapCount; }
    void EndBlockSwap();

    // --- hint search
    // The best swap that fires a combination or completes a match in the shown window; null
    // when the board has none. Reads the board only.
    virtual std::shared_ptr<HintInfo> HintCheck();

    // --- colour-bomb lightning
    // Chooses the colour (NONE: the most frequent, and plain targets) and the targets, and
    // asks the bomb to start.
    virtual void RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam);
    EColor GetMostColor() const;
    // The visible colour-poppable blocks of the colour, in registry order, without `except`
    // (the bomb that fires is never its own target).
    std::vector<GameBlock*> GetBlocksToUsingColor(EColor color, const GameBlock* except = nullptr) const;

    // --- homing fish (the caller has raised AnimationManager::AutoTargetBombCount)
    void ActiveAutoTargetBomb(GameTile* startTile, EColor color, ECombine combine);
    Vector2Int GetAutoTargetVector2Int(bool isFreejam);
    void ResetFishPosition();

    // A booster blast on a free-jam cell spreads jam.
    void MoneyItemJamApply(GameTile* cell);


    // --- stage-clear bonus
    // One remaining move: a missile to a random normal block of the window, which becomes a
    // line bomb; 1500 points (only the points when no such block exists).
    void CreateChangeBlockMissile(engine::GameObject* start);
    // One bomb step: the specials left in the window go off, then the loop goes to "POP".
    void ShowClearBomb();
    // A line, rhombus, X, colour bomb or fish stands in the window.
    bool IsActiveBomb() const;

private:
    std::vector<GameBlock*> LiveBlocks() const;
    engine::Routine ClearBombStep(int step);

    engine::Routine ActiveObstacleCoroutine();
    engine::Routine ActiveRainbowBoxCoroutine();
    // Starts one of the two obstacle routines in place of a running one.
    void StartObstacleRoutine(engine::Routine routine);
    engine::RoutineId obstacleRoutine_ = 0;
    std::uint32_t obstacleRun_ = 0;

    // ClearPopCondition: the mark count after its last walk, and the blocks that had joined the
    // registry by then (a joining block may carry a mark).
    std::uint64_t marksClearAt_ = ~std::uint64_t{0};
    std::uint64_t registryJoins_ = 0;
    std::uint64_t joinsWhenClear_ = 0;

    // EndDrop: what its walk reads, as counted (see BlockManager.cpp), after a walk that
    // changed none of it.
    struct EndDropKey {
        std::uint64_t board = 0;      // BoardRevision::Now
        std::uint64_t destroyed = 0;  // BoardRevision::DestroyedNow
        std::uint64_t joins = 0;      // registryJoins_
        const void* cells = nullptr;  // the board the walk asks
        bool operator==(const EndDropKey&) const = default;
    };
    EndDropKey EndDropNow() const;
    void EndDropWalk();
    std::optional<EndDropKey> quietEndDrop_;

    MatchSearch match_{*this};
    HintSearch hint_;
    SpecialCreation creation_{*this};
};

}  // namespace game
