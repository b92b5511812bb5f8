#include "_GamePlay/StageSeams.h"

#include "_GamePlay/_Manager/BlockManager.h"

#include "_GamePlay/StageManager.h"
#include "_Module/FirebaseManager.h"
#include "_Module/GpgsManager.h"
#include "_Module/WeeklyRetentionIndicator.h"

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
    if (BlockManager* blocks = BlockManager::GetInstance())
        blocks->CreateChangeBlockMissile(start);
    else if (StageManager* stage = StageManager::GetInstance())
        stage->AddScore(StageManager::kMissileScore);
}

void StageSeams::LogEvent(const std::string& name) { FirebaseManager::FirebaseLogEvent(name); }

void StageSeams::TrackArrival(int stageNumber) {
    WeeklyRetentionIndicator::Tracking(std::to_string(stageNumber));
}

void StageSeams::UpdateRecord() {
    if (GpgsManager* gpgs = GpgsManager::GetInstance()) gpgs->UpdateRecord();
}

}  // namespace game
