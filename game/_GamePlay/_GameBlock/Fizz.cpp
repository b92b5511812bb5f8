#include "_GamePlay/_GameBlock/Fizz.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/StageManager.h"
#include "engine/GameObject.h"

namespace game {

void Fizz::Init() {
    ObstacleBlock::Init();
    isBomb = false;
    if (fizzRender) blockRenderer = fizzRender;
}

bool Fizz::ArmInstead() {
    if (isBomb) return true;
    if (hp > 1) return false;
    if (hp != 1 || !Tile()) return true;
    isBomb = true;
    ++AnimationManager::AnimCount;
    if (ParticleManager* particles = ParticleManager::GetInstance())
        particles->ShowParticle(EID::FIZZ, color, 1, gameObject()->position());
    PlayOrFinish("Destroy", [this] { ActiveBomb(); });
    return true;
}

void Fizz::SidePop(EColor sideColor, EDirection direction) {
    if (!ArmInstead()) ObstacleBlock::SidePop(sideColor, direction);
}

void Fizz::BombPop() {
    if (!ArmInstead()) ObstacleBlock::BombPop();
}

void Fizz::ActiveBomb() {
    if (!isBomb) return;  // one explosion per arming
    GameTile* cell = Tile();
    if (cell) cell->RegisterBombPop(this);
    isBomb = false;
    ObstacleBlock::BombPop();
    // Its own blast hit was ignored (its cell was already damaged in this pop state): it has
    // gone off all the same, so it leaves the board and still counts for its mission.
    if (id == EID::FIZZ && Tile()) {
        hp = 0;
        if (StageManager* stage = StageManager::GetInstance()) {
            stage->AddScore(25);
            stage->ShowScoreText(25, Tile()->Matrix(), color, 0.7f);
        }
        RemoveFromBoard();
    }
    --AnimationManager::AnimCount;
}

void Fizz::Clear() {
    // Taken off the board while armed: its explosion will not come, so give back its hold.
    if (isBomb) {
        isBomb = false;
        --AnimationManager::AnimCount;
    }
    ObstacleBlock::Clear();
}

void Fizz::OnEvent(const std::string& event, const std::string&) {
    if (event == "ActiveBomb") ActiveBomb();
}

}  // namespace game
