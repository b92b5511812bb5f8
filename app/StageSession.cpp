/*
 * Prepares the process-wide state for one stage and then loads its scene. The seed, painters,
 * services and scene registration come first, then the resets, then the choices for this run.
 */
#include "app/StageSession.h"

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "app/GameScene.h"
#include "app/EffectPainter.h"
#include "app/PiecePainter.h"
#include "app/ServicesBoot.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace app {

void StageSession::Begin(int stage, std::uint32_t seed, bool automaticPlayer) {
    engine::Random::InitState(seed);
    PiecePainter::RegisterAll();
    EffectPainter::Register();
    ServicesBoot::Run();
    GameScene::Register();
    game::StageManager::ResetProcessWide();
    game::LogicManager::ResetStatics();
    game::AnimationManager::Clear();
    game::EditorAutoModeControll::_isAutoMode = automaticPlayer;
    // Written after the resets, so they cannot undo it, and before the load, so the scene starts
    // with this number.
    game::StageManager::StageNumber = stage;
    engine::Runtime::Get().LoadSceneImmediate(GameScene::kName);
}

}  // namespace app
