#include "_GamePlay/StageSeams.h"

#include "_GamePlay/StageManager.h"
#include "_Module/SpriteContainer.h"

namespace game {

namespace {
StageSeams*& Installed() {
    static StageSeams* seams = nullptr;
    return seams;
}
}  // namespace

StageSeams& StageSeams::Current() {
    static StageSeams defaults;
    StageSeams* s = Installed();
    return s ? *s : defaults;
}

void StageSeams::Install(StageSeams* seams) { Installed() = seams; }

engine::SpritePtr StageSeams::GetBlockSprite(EID id, EColor color, int hp) {
    const SpriteContainer* catalogue = SpriteContainer::FindInScene();
    return catalogue ? catalogue->GetSpriteOrNull(id, color, hp) : nullptr;
}

engine::SpritePtr StageSeams::GetMissionSprite(EID id) {
    const SpriteContainer* catalogue = SpriteContainer::FindInScene();
    return catalogue ? catalogue->GetMissionImage(id) : nullptr;
}

void StageSeams::CreateChangeBlockMissile(engine::GameObject* start) {
    if (StageManager* stage = StageManager::GetInstance()) stage->AddScore(StageManager::kMissileScore);
}

}  // namespace game
