/*
 * Prepares the process-wide state a stage reads and then loads the stage scene at once; Refusal is
 * asked afterwards and gets its answer from the current StageManager.
 */
#include "_GamePlay/StageSession.h"

#include "_GamePlay/GameScene.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_Module/ServicesBoot.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace game {

void StageSession::Begin(int stage, std::uint32_t seed, bool automaticPlayer) {
    engine::Random::InitState(seed);
    ServicesBoot::Run();
    GameScene::Register();
    // The reset runs before the mode and stage number are written, so it cannot undo them, and
    // both are in place when the scene loads.
    ProcessWide::Reset();
    EditorAutoModeControll::_isAutoMode = automaticPlayer;
    StageManager::StageNumber = stage;
    engine::Runtime::Get().LoadSceneImmediate(GameScene::kName);
}

std::optional<std::string> StageSession::Refusal() {
    const StageManager* stage = StageManager::GetInstance();
    if (!stage || !stage->IsStageRefused()) return std::nullopt;
    return stage->RefusalReason();
}

}  // namespace game
