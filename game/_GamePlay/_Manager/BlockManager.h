#pragma once
// The blocks of one board: the factory that takes them from the object pool by kind, the
// registry of every live block (creation order), the kind classes and the state that matching,
// swapping, combining, the obstacle phase and the stage-clear bonus share.

#include <map>
#include <string>
#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_Module/EBlockKind.h"
#include "_Module/EColor.h"
#include "_Module/ECombine.h"
#include "_Module/EID.h"
#include "_Module/Singleton.h"
#include "_Module/SpriteContainer.h"
#include "_Module/Vector2Int.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

class BigObject;
class GameBlock;
class GameTile;

class BlockManager : public Singleton<BlockManager> {
public:
    // --- fields, in declaration order
    static inline int FireworkCount = 0;
    engine::Handle<SpriteContainer> spriteContainer;
    float dragRange = 0.5f;
    std::vector<engine::SpritePtr> bigSideColorPartSprite;  // by EColor
    bool IsSwapAble = false;
    bool IsEndObstacleActive = false;
    int RelicCoolTime1 = 0;
    int RelicCoolTime2 = 0;
    bool IsSwapHorizontal = false;
    engine::Vec2 SwapPosition;
    std::map<int, ECombine> combines;
    std::vector<engine::Handle<GameBlock>> blockList;
    std::vector<std::vector<engine::Handle<GameBlock>>> popList;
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

    // --- rewards of opened gift boxes: the first per cell is kept
    void AddOpenBox(GameTile* tile, const BlockInfo& info);
    // An emptied direction object waits here for the obstacle state to fire it; once each.
    void AddRainbowBox(BigObject* bigObject);

    // --- over every registered block
    void BombEnd();
    void HighlightOff();
    void SetBlockCollider(bool value);
    void SetBlockPosition();
    void ClearPopCondition();

    // --- match finding. A search is preceded by ClearPopCondition; groups go to popList.
    // isFirst: the start board is being built, so the whole board counts, not only the window.
    virtual bool PopCheck(bool isFirst);
    bool NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst);
    static bool FishCheck(const std::vector<GameBlock*>& group);
    // Start board only: new colours for the blocks of the found groups, except on fixedCells.
    virtual void ChangeColorToMapSetting(const std::vector<Vector2Int>& fixedCells);

    // --- filled in by the hint search, swapping and the colour bomb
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

    // Whether some swap makes a match or a combination.
    virtual bool HintCheck() { return true; }
    virtual void InputSwapBlock(GameBlock* first, GameBlock* second) {}
    virtual void RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) {}

private:
    std::vector<GameBlock*> LiveBlocks() const;

    // The group being flooded; kept so that a search allocates nothing once warm.
    std::vector<GameBlock*> groupScratch_;
};

}  // namespace game
