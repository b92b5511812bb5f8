#pragma once
// A piece in a board cell: its kind, colour, hit points and extra value, the behaviour record of
// its kind, its cell and the per-turn marks that matching, blasting and falling set on it. The
// virtual operations are how cells, board, block manager and turn loop act on a piece.
//
// Set-up order of every creator: BlockManager::GetGameBlockOrNull (runs Init), Setting,
// SetProperty, ApplySprite, SetTile, SetPosition(nullptr). SetProperty comes before SetTile so
// that the block joins its cell on the layer of its own kind.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/ItemBlockList.h"
#include "_GamePlay/RaisedMark.h"
#include "_GamePlay/_GameBlock/MarkedBlocks.h"
#include "_GamePlay/_GameBlock/Block.h"
#include "_GamePlay/_GameBlock/BlockProperty.h"
#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/EItem.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace game {

class GameTile;

class GameBlock : public Block {
public:
    // The fall waypoints, first one next. A block at rest leaves the engine's fixed step (see
    // FixedUpdate); a waypoint, or the fall flag `isDropMoving` set, brings it back before its
    // next fixed step.
    class Waypoints {
    public:
        explicit Waypoints(GameBlock* owner) : owner_(owner) {}
        Waypoints(const Waypoints&) = delete;
        Waypoints& operator=(const Waypoints&) = delete;
        void push_back(const engine::Vec3& at) {
            points_.push_back(at);
            owner_->ResumeFixedUpdate();
        }
        void clear() { points_.clear(); }
        bool empty() const { return points_.empty(); }
        size_t size() const { return points_.size(); }
        const engine::Vec3& front() const { return points_.front(); }
        const engine::Vec3& operator[](size_t i) const { return points_[i]; }
        std::vector<engine::Vec3>::const_iterator begin() const { return points_.begin(); }
        std::vector<engine::Vec3>::const_iterator end() const { return points_.end(); }
        void erase(std::vector<engine::Vec3>::const_iterator at) { points_.erase(at); }

    private:
        std::vector<engine::Vec3> points_;
        GameBlock* owner_;
    };

    // A block held across frames: it reads as null once the block has gone back to the pool,
    // even when the same object has been handed out again since.
    struct Ref {
        engine::Handle<GameBlock> block;
        std::uint32_t generation = 0;
        Ref() = default;
        Ref(GameBlock* b);  // NOLINT: implicit, like a handle
        GameBlock* get() const;
    };

    // --- fields, in declaration order
    engine::Handle<engine::Collider2D> collider;
    engine::Handle<engine::Animator> animator;  // optional
    Tracked<bool, MarkRevision> IsMatchMark = false;  // the match marks are counted by MarkRevision
    // Counted as board changes (see BoardRevision), like `tile` and the layer and move flags.
    // These and the fields counted by SearchRevision also stamp the cells holding the block.
    Tracked<bool, BoardRevision, GameBlock> IsDropped{this, false};
    // Colour, kind, combination mark and move flags are counted by SearchRevision.
    Tracked<bool, SearchRevision, GameBlock> IsCombine{this, false};
    int RainbowLightningCount = 0;
    RaisedMark<GameBlock, MarkedBlocks> IsBombed{this};  // lists the piece when raised
    std::map<EDirection, int> directionMatchCounts;
    std::vector<engine::Handle<GameBlock>> serventBlocks;
    // The layer and move flags change through Init and SetProperty, which count board changes.
    BlockProperty property;
    engine::Handle<engine::SpriteRenderer> blockRenderer;
    Tracked<EColor, SearchRevision, GameBlock> color{this, EColor::RED};
    Tracked<engine::Handle<GameTile>, BoardRevision, GameBlock> tile{this, {}};
    Tracked<EID, SearchRevision, GameBlock> id{this, EID::NORMAL};
    Tracked<bool, MarkRevision> isPopConditionClear = false;
    int hp = 1;
    engine::Vec2 dragStartPosition;
    engine::Vec2 dragEndPosition;
    bool isMouseDown = false;
    Tracked<bool, SearchRevision, GameBlock> isMoving{this, false};
    bool isTunnel = false;
    RaisedMark<GameBlock, MarkedBlocks> isMasterBlock{this};  // lists the piece when raised
    bool isRainbowActive = false;
    EID masterID = EID::NORMAL;
    int etc = 0;
    engine::Handle<GameBlock> myMasterBlock;
    float speed = 0;
    Tracked<bool, SearchRevision, GameBlock> isDropMoving{this, false};
    Waypoints destination{this};

    // --- properties
    EColor Color() const { return color; }
    GameTile* Tile() const;
    EID ID() const { return id; }
    const BlockProperty& Property() const { return property; }
    int HP() const { return hp; }
    int ETC() const { return etc; }
    bool IsMoving() const { return isMoving; }
    bool IsMasterBlock() const { return isMasterBlock; }
    EID MasterItemKind() const { return masterID; }
    engine::SpriteRenderer* Renderer() const { return blockRenderer.get(); }

    // --- virtual operations
    virtual void Init();
    virtual void Setting(EColor color_, EID id_, int hp_, int etc_);
    virtual void SetProperty(const BlockProperty* record);
    virtual void SetTile(GameTile* cell);
    virtual void ApplySprite();
    virtual void Pop(bool isShowParticle);
    virtual void Attacked(int damage, bool isShowParticle);
    virtual void BombPop();
    virtual void JamPop();
    virtual void SidePop(EColor sideColor, EDirection direction) {}
    virtual void BombSidePop() {}
    // Used up by a group that makes a special: the master stays, a jailed block only hits its
    // jail, a special fires, a plain block flies onto the master and pops there.
    virtual void ItemCreatePop(GameBlock* masterBlock);
    virtual bool Drop(GameTile* target);
    // The fall every kind shares: joins `target` and heads for it, keeping a running fall's
    // speed. The caller has stopped whatever else moved the block.
    void FallTo(GameTile* target);
    virtual bool Move(GameTile* target);
    virtual void Remove();
    virtual void Clear();
    // The swap move into the cell; the block belongs to its old cell until the move ends.
    // Nothing while an input-locking animation runs.
    virtual void Swap(GameTile* cell);
    // The move itself, whatever the lock (a swap back must always happen).
    void SwapMove(GameTile* cell);
    virtual void ActiveAbility() {}
    void OnDestroy() override;
    ~GameBlock() override;
    virtual void SetHighlight(bool value);

    // --- non-virtual
    void SetPosition(GameTile* cell);
    void SetTilePosition();
    bool IsDropAble() const;
    bool IsDropAbleMaybe() const;
    // Without an animator, or one that lacks the parameter, nothing happens.
    void SetAnimTrigger(const std::string& name);
    void SetAnimBool(const std::string& name, bool value);
    void SetAnimInteger(const std::string& name, int value);
    bool HasAnimParameter(const std::string& name) const;
    void SetColliderEnable(bool value);
    // Goes up each time the block goes back to the pool.
    std::uint32_t Generation() const { return generation_; }
    // A counted field has changed (see BoardRevision.h): the cells holding the block are
    // stamped, and a block set falling comes back into the fixed step. Also called for
    // changes of the behaviour record.
    void OnCountedFieldChanged();
    // The cells whose stacks hold the block, kept by GameTile's stack mutators.
    void JoinStack(GameTile* cell);
    void LeaveStack(GameTile* cell);
    std::size_t StackCount() const { return holders_.size(); }
    // Whether the block stands in this cell's stack and in no other.
    bool StandsOnlyIn(const GameTile* cell) const;
    // What BoardFalling's end-of-step walk learnt of the block the last time it looked: the
    // cells its answer was read from and their stamps (see BoardFalling::EndDrop).
    struct FallMemo {
        std::uint64_t epoch = 0;
        const GameTile* cell = nullptr;
        const GameTile* below = nullptr;
        const GameTile* target = nullptr;
        std::uint64_t cellStamp = 0, belowStamp = 0, targetStamp = 0;
    };
    FallMemo fallMemo;

    // --- colour-bomb lightning (this block is the bomb)
    // Starts the lightning once: a line to each target in turn, then the targets pop.
    void StartRainbow(const std::vector<GameBlock*>& blocks, EID targetID, bool isJam);
    void SetEndLightning();
    // A reached NORMAL block becomes the run's kind (a line bomb: either direction at random).
    void SetIDWhenActiveRainbow(EID objectID);
    static constexpr float kLightningInterval = 0.05f;
    static constexpr float kLightningEndDelay = 0.2f;

    // --- pointer input: a press arms the block, a drag past the drag range swaps it, a release
    // hands the block to an armed booster.
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // --- special creation
    // What the matched group (this block is its first) becomes; see ShapeAnalysis.
    std::vector<ItemBlockList> ItemCreateCheck(const std::vector<GameBlock*>& PopList);
    // Chosen to turn into the special of `item` on the next frame; queued when it has a cell.
    void SetMasterBlock(EItem item);
    void AddServentBlock(GameBlock* block);
    // A servant has arrived: its master pops it.
    void OnEndServentMoving();
    void EndServentMoving(GameBlock* serventBlock);
    static constexpr float kServentFlightSeconds = 0.22f;

    // --- movement
    // Advances the fall along the waypoints in the fixed step (Fall), and leaves the fixed step
    // while the block is at rest.
    void FixedUpdate() override;
    void Fall();
    // A new block enters at a START cell: it joins the cell and falls in from 0.8 cell upstream.
    void SetStartTile(GameTile* cell);
    // Carries the block to a distant cell (tunnel, ladders, the end of a rail chain); it falls
    // in from half a cell before it. False when the target is occupied or, without a start
    // direction, while the block is still on its way to its present cell.
    bool EnterTunnel(GameTile* target, EDirection startDirection, EDirection endDirection);
    // The shuffle's 0.22 s glide to the cell; the shuffle sets the cell itself.
    void MoveShuffle(GameTile* cell);

protected:
    // The running timed move (Move), stopped by Clear.
    engine::RoutineId moveRoutine_ = 0;

private:
    friend class MarkedBlocks;
    bool marksListed_ = false;  // kept by MarkedBlocks
    engine::Routine RainbowCoroutine(std::vector<Ref> blocks, EID targetID, bool isJam);
    std::uint32_t generation_ = 0;
    bool pooled_ = false;  // Clear has run since the last Init
    // One entry per place in a stack (a piece passing a tunnel stands in two).
    std::vector<engine::Handle<GameTile>> holders_;
    engine::Routine TunnelRoutine(engine::Handle<GameTile> target, EDirection endDirection);
    engine::RoutineId tunnelRoutine_ = 0;
};

}  // namespace game
