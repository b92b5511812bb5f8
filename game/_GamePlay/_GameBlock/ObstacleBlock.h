#pragma once
// A single-cell obstacle: every piece that is neither a normal block nor a special. It takes
// damage by its kind's block data (its own match, a match beside it, a blast over it, a blast
// beside it), at most once per cell and pop state, scores and reports its removal, falls and is
// pushed, and is lit up by the practice tutorial. The kinds with rules of their own derive
// from it; every other kind with block data is a plain ObstacleBlock.
//
// The removal steps: out of the cell's stack, Remove (mission), Clear (back to the pool).

#include <functional>
#include <string>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/_GameBlock/GameBlock.h"

namespace game {

class ObstacleBlock : public GameBlock {
public:
    void SetTile(GameTile* cell) override;
    void Pop(bool isShowParticle) override;
    void Attacked(int damage, bool isShowParticle) override;
    void BombPop() override;
    void SidePop(EColor sideColor, EDirection direction) override;
    void BombSidePop() override;
    bool Drop(GameTile* target) override;
    bool Move(GameTile* target) override;
    void Remove() override;
    void SetHighlight(bool value) override;

    // The special a gift box leaves for the roll r (0-99).
    static EID GiftSpecialFor(int r);
    // A gift box's reward: a uniform colour RED..PURPLE and the special of a uniform roll.
    static BlockInfo RollGiftReward();

protected:
    // It has a cell, and that cell has been damaged in this pop state.
    bool OnDamagedCell() const;
    // Out of the cell, mission report, back to the pool.
    void RemoveFromBoard();
    // The clip of its kind after a hit that was not ignored.
    void PlayHitSound() const;
    // Runs the trigger; when the block cannot play it, `finished` runs on the next frame in its
    // place, so that a counter raised for the animation always comes down again.
    void PlayOrFinish(const std::string& trigger, std::function<void()> finished);
    static bool IsLineOrAreaBomb(EID id) { return id >= EID::HORIZONTAL && id <= EID::X; }
};

}  // namespace game
