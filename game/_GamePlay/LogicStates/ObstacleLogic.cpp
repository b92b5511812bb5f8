/*
 * Entry takes one of three ways: open a broken rainbow box, go straight to waiting for input when
 * the obstacles' turn is already taken, or run that turn. After the first or last, Update waits
 * for IsEndObstacleActive.
 */
#include "_GamePlay/LogicStates/ObstacleLogic.h"

#include "_GamePlay/LogicStates/DropLogic.h"
#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/LogicStates/WaitUserInputLogic.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"

namespace game::LogicStates {

void ObstacleLogic::Enter() {
    if (SkipTest()) return;
    BlockManager* b = Blocks();
    if (b) b->RelicCountCheck();
    STATE_NAME = "OBSTACLE";
    // Tested first and leaves ObstacleActive alone, so a turn still owed is kept for a later
    // visit.
    if (b && b->IsRainbowBoxBroken()) {
        b->ActiveRainbowBox();
        isRainbowBoxOpen = true;
    } else if (ObstacleActive) {
        ChangeTo<WaitUserInputLogic>();
        return;
    } else {
        ObstacleActive = true;
        if (b) b->ActiveObstacle();
    }
    StateTime = 0;
}

void ObstacleLogic::Update() {
    if (SkipTest()) return;
    BlockManager* b = Blocks();
    if (b && !b->IsEndObstacleActive) return;
    TileManager* t = Board();
    if (isRainbowBoxOpen || (t && t->CheckRelicDrop()))
        ChangeTo<DropLogic>();
    else
        ChangeTo<PopLogic>();
}

void ObstacleLogic::Exit() { StateTime = 0; }

}  // namespace game::LogicStates
