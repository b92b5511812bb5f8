#pragma once
// The pieces that match: the normal block in any colour and the specials (line bombs, rhombus,
// X, colour bomb, fish and the two board boosters). One object serves every kind in its life:
// a kind change is a Setting.

#include "_GamePlay/_GameBlock/GameBlock.h"

namespace game {

class NormalBlock : public GameBlock {
public:
    void SetTile(GameTile* cell) override;
    void Pop(bool isShowParticle) override;
    void Attacked(int damage, bool isShowParticle) override;
    void BombPop() override;
    bool Drop(GameTile* target) override;
    bool Move(GameTile* target) override;

private:
    engine::Routine MoveRoutine(engine::Vec3 to, float seconds);
    // Leaves the board after its last hit: floor hit, out of the cell, mission, back to the pool.
    void LeaveBoard(bool afterBlast);
};

}  // namespace game
