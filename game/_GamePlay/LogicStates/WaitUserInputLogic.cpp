/*
 * Reads the settled board on entry and tests the stage's flags in a fixed order, then either
 * changes state at once or leaves isVictoryWait, isFailWait or isShuffle for Update to finish.
 * Update holds still while the camera, animations or bombing run, and then settles the wait, the
 * shuffle or a finished swap. hintInfo ties the parts together: found on entry or after a shuffle,
 * it feeds the hint timer and the automatic move, and Exit uses it to undo the hint's display.
 */
#include "_GamePlay/LogicStates/WaitUserInputLogic.h"

#include <algorithm>

#include "_GamePlay/CameraWork.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/LogicStates/BonusBombLogic.h"
#include "_GamePlay/LogicStates/CombineBombLogic.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/LogicStates/VictoryLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/ETutorialCondition.h"
#include "engine/Time.h"

namespace game::LogicStates {

bool WaitUserInputLogic::TutorialActive() {
    StageManager* s = Stage();
    return s && s->IsTutorialActive();
}

void WaitUserInputLogic::Enter() {
    StateTime = 0;
    STATE_NAME = "WAITUSERINPUT";
    StageManager* s = Stage();
    BlockManager* b = Blocks();
    TileManager* t = Board();
    if (s) s->isTurnDuring = false;
    if (b) b->SetBlockPosition();
    if (t) t->TileBombEnd();
    if (!s) return;

    // As long as a bomb is active, each entry goes back to bombing; the clear popup opens only
    // when none is left. Raising GameClear keeps this branch from opening it twice and stops
    // Update at its first test.
    if (s->VictoryPopupShow && !s->GameClear) {
        if (b && b->IsActiveBomb()) {
            ChangeTo<BonusBombLogic>();
        } else {
            s->ShowClearPopup();
            s->GameClear = true;
        }
        return;
    }
    if (s->VictoryLogicShow) {
        ChangeTo<BonusBombLogic>();
        return;
    }
    if (s->IsStageClear()) {
        // Collected pieces are still flying, so Update holds the victory back until the count is
        // 0.
        if (s->CollectAnimCount > 0) {
            isVictoryWait = true;
            return;
        }
        ChangeTo<VictoryLogic>();
        return;
    }
    // On the last section there is nowhere to go: the board rests as usual (a board without a
    // move still shuffles).
    if (s->IsMissionClearInPreMap() && t && t->IsMultiMap() && t->HasNextMap()) {
        if (b) b->DestroyInvisibleBox();
        t->GoNextMap();
        return;
    }
    hintInfo = b ? b->HintCheck() : nullptr;
    if (hintInfo) {
        isShuffle = false;
        // Moves are checked only after the clear test, so a last move that completes the missions
        // wins. With none left, IsSwapAble is not raised here, and Update opens the fail popup
        // once the flying pieces have landed.
        if (s->PreMoveCount <= 0) {
            isFailWait = true;
            return;
        }
        s->TutorialConditionClear(ETutorialCondition::SWAP);
        s->ComboEnd();
        if (b) b->IsSwapAble = true;
        if (EditorAutoModeControll::_isAutoMode) PlayHintedMove();
    } else {
        // No possible move was found. Swapping stays locked until Update sees ShuffleOn fall.
        isShuffle = true;
        if (t) t->SetShuffleTile();
        s->SetShufflePopup();
        if (b) b->IsSwapAble = false;
    }
}

void WaitUserInputLogic::Update() {
    StageManager* s = Stage();
    BlockManager* b = Blocks();
    TileManager* t = Board();
    if (CameraWork::IsMoving || (s && s->GameClear)) return;
    // Returning here also freezes the hint and gravity timers, because both are advanced further
    // down.
    if (AnimationManager::AnimCount > 0 || AnimationManager::RainbowCount > 0 || (t && t->IsBombing()))
        return;

    if (isVictoryWait) {
        if (!s || s->CollectAnimCount == 0) {
            isVictoryWait = false;
            ChangeTo<VictoryLogic>();
            return;
        }
    } else if (isFailWait) {
        if (!s || s->CollectAnimCount == 0) {
            // Lowered before the popup opens, so that it is requested once and not on every frame.
            isFailWait = false;
            if (s) s->ShowFailPopup();
        }
    } else {
        gravityTime += engine::Time::deltaTime();
        if (gravityTime > kGravityDelay) {
            // The timer restarts even when a tutorial suppresses the arrows, so they wait for a
            // full new delay afterwards.
            gravityTime = 0;
            if (!TutorialActive() && t) t->ShowGravity();
        }
        // The shuffle is over. Matches it happened to make are popped without s->Move(), unlike
        // those of a swap.
        if (isShuffle && t && !t->ShuffleOn) {
            if (b) b->IsSwapAble = true;
            hintInfo = b ? b->HintCheck() : nullptr;
            isShuffle = false;
            if (b && b->PopCheck(false)) {
                b->ClearPopCondition();
                // The hint describes a board that is about to change, so it is dropped before Exit
                // could animate its blocks.
                hintInfo = nullptr;
                ChangeTo<PopLogic>();
                return;
            }
            if (b) b->ClearPopCondition();
            // Reached when the shuffled board has no match: play goes on if moves remain or the
            // stage is clear, otherwise the fail popup opens.
            if (s && (s->PreMoveCount > 0 || s->IsStageClear())) {
                if (EditorAutoModeControll::_isAutoMode) PlayHintedMove();
            } else if (s) {
                s->ShowFailPopup();
            }
        } else if (b && b->IsSwapEnd()) {
            // Combining is tested before matching, so a swap that does both is played as a
            // combination. Only these two outcomes call Move; a swap that gives neither is
            // reversed without it.
            if (b->IsCombineBlocks()) {
                ObstacleLogic::ObstacleActive = false;
                if (s) s->Move();
                ChangeTo<CombineBombLogic>();
                return;
            }
            if (b->PopCheck(false)) {
                ObstacleLogic::ObstacleActive = false;
                if (s) s->Move();
                b->ClearPopCondition();
                ChangeTo<PopLogic>();
                return;
            }
            // ClearPopCondition follows PopCheck on both outcomes; keep the two paired.
            b->ClearPopCondition();
            b->ReverseSwap();
        }
    }

    if (StateTime > kHintDelay && hintInfo) {
        // With no move left the stage has ended (its fail offer is open or coming): a hint
        // would point at a move the player cannot make.
        const bool movesLeft = s && s->PreMoveCount > 0;
        if (!TutorialActive() && movesLeft) ShowHint();
        // Restarting the time repeats the hint animation about every 3 seconds. The time also runs
        // while hintInfo is null, so a hint found late can show at once.
        StateTime = 0;
    }
    StateTime += engine::Time::deltaTime();
}

void WaitUserInputLogic::Exit() {
    if (auto* s = Stage()) s->HideHand();
    StateTime = 0;
    if (hintInfo) {
        // Blocks that may still be playing "Hint" are sent back with "Move"; those gone or without
        // a tile are skipped.
        for (auto& h : hintInfo->blocks)
            if (GameBlock* block = h.get(); block && block->tile) block->SetAnimTrigger("Move");
        for (auto& p : _hintParticles)
            if (engine::GameObject* g = p.get()) {
                // The manager takes its particles back when it exists; otherwise they are
                // destroyed directly so that no outline stays on the board.
                if (auto* particles = ParticleManager::GetInstance())
                    particles->DestroyParticle(g);
                else
                    engine::GameObject::Destroy(g);
            }
    }
    _hintParticles.clear();
    if (auto* b = Blocks()) b->IsSwapAble = false;
}

// Only starts the swap. Update picks it up through IsSwapEnd and settles it like the player's own.
void WaitUserInputLogic::PlayHintedMove() {
    if (!hintInfo) return;
    GameBlock* mover = hintInfo->moveBlock.get();
    if (!mover) return;
    if (GameTile* cell = mover->tile.get()) cell->Swap(hintInfo->moveBlockDirection);
}

void WaitUserInputLogic::ShowHint() {
    if (!hintInfo) return;
    auto isHintBlock = [&](const GameBlock* g) {
        if (!g) return false;
        return std::any_of(hintInfo->blocks.begin(), hintInfo->blocks.end(),
                           [g](const engine::Handle<GameBlock>& h) { return h.get() == g; });
    };
    // The animation is triggered on every call, but the outline below is built only once, guarded
    // by isHintShow.
    for (auto& h : hintInfo->blocks)
        if (GameBlock* block = h.get(); block && block->tile) block->SetAnimTrigger("Hint");
    if (isHintShow) return;
    isHintShow = true;
    ParticleManager* particles = ParticleManager::GetInstance();
    if (!particles) return;
    const EDirection sides[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};
    auto edge = [&](GameBlock* block, EDirection side) {
        if (engine::GameObject* piece = particles->CreateParticles(block->gameObject()->position(), side))
            _hintParticles.emplace_back(piece);
    };
    auto neighbourNormal = [](GameBlock* block, EDirection side) -> GameBlock* {
        GameTile* cell = block->tile.get();
        GameTile* next = cell ? cell->GetConnectTileOrNull(side) : nullptr;
        return next ? next->GetBlockOrNULL(EDepth::NORMAL) : nullptr;
    };
    auto hasNeighbour = [](GameBlock* block, EDirection side) {
        GameTile* cell = block->tile.get();
        return cell && cell->GetConnectTileOrNull(side) != nullptr;
    };
    GameBlock* center = hintInfo->centerBlock.get();
    GameBlock* mover = hintInfo->moveBlock.get();
    // For a combination each hint block is outlined, the mover included, on the sides that do not
    // face another hint block. Two blocks side by side get three edges each, which makes one frame
    // around both.
    if (hintInfo->combine != ECombine::NONE) {
        for (auto& h : hintInfo->blocks) {
            GameBlock* block = h.get();
            if (!block || !block->tile) continue;
            for (EDirection side : sides)
                if (!hasNeighbour(block, side) || !isHintBlock(neighbourNormal(block, side))) edge(block, side);
        }
        return;
    }
    // For a match the frame surrounds the cells where it will form, so the mover's present cell is
    // left out. Say A and B lie left of the center X, and the mover sits above X with
    // centerBlockDirection UP. A gets UP, LEFT and DOWN, B gets UP and DOWN, and the part below
    // gives X UP, RIGHT and DOWN.
    for (auto& h : hintInfo->blocks) {
        GameBlock* block = h.get();
        if (!block || !block->tile || block == mover) continue;
        for (EDirection side : sides) {
            if (block == center && side == hintInfo->centerBlockDirection) continue;
            GameBlock* n = neighbourNormal(block, side);
            if (!hasNeighbour(block, side) || (!isHintBlock(n) && n != center)) edge(block, side);
        }
    }
    if (center && center->tile) {
        for (EDirection side : sides) {
            // The side at centerBlockDirection is drawn even when a hint block lies there; without
            // this the frame would stay open towards the mover.
            if (side == hintInfo->centerBlockDirection || !isHintBlock(neighbourNormal(center, side)))
                edge(center, side);
        }
    }
}

}  // namespace game::LogicStates
