#include "_GamePlay/StageSeams.h"

#include "_GamePlay/StageManager.h"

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

void StageSeams::CreateChangeBlockMissile(engine::GameObject* start) {
    if (StageManager* stage = StageManager::GetInstance()) stage->AddScore(StageManager::kMissileScore);
}

}  // namespace game
