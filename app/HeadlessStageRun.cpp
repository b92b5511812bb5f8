#include "app/HeadlessStageRun.h"

#include <nlohmann/json.hpp>

#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/StageEndPopups.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/Runtime.h"

namespace app {

std::string StageRunResult::ToJson() const {
    nlohmann::ordered_json j;
    j["stage"] = stage;
    j["seed"] = seed;
    j["result"] = result;
    j["moves_used"] = movesUsed;
    j["score"] = score;
    j["stars"] = stars;
    j["frames"] = frames;
    j["missions_left"] = missionsLeft;
    if (!busy.empty()) j["busy"] = busy;
    if (!reason.empty()) j["reason"] = reason;
    return j.dump();
}

namespace {

std::vector<std::string> BusyCounters() {
    using game::AnimationManager;
    std::vector<std::string> busy;
    auto add = [&](const char* name, long v) {
        if (v != 0) busy.push_back(std::string(name) + "=" + std::to_string(v));
    };
    add("AnimCount", AnimationManager::AnimCount);
    add("RainbowCount", AnimationManager::RainbowCount);
    add("FactionCount", AnimationManager::FactionCount);
    add("AutoTargetBombCount", AnimationManager::AutoTargetBombCount);
    add("CollectAnimCount", game::StageManager::CollectAnimCount);
    add("FireworkCount", game::BlockManager::FireworkCount);
    if (game::StageManager::isAnimOn) busy.push_back("isAnimOn");
    if (auto* t = game::TileManager::GetInstance()) {
        if (t->IsBombing()) busy.push_back("IsBombing");
        if (t->ShuffleOn) busy.push_back("ShuffleOn");
    }
    if (auto* b = game::BlockManager::GetInstance()) {
        if (!b->IsMovingEnd()) busy.push_back("blocks moving");
        if (!b->IsEndObstacleActive) busy.push_back("obstacle phase");
    }
    if (auto* l = game::LogicManager::GetInstance())
        busy.push_back("state=" + l->GetStateName().value_or("(none)"));
    return busy;
}

}  // namespace

StageRunResult HeadlessStageRun::Play(int stage, std::uint32_t seed, long maxFrames) {
    engine::Runtime& rt = engine::Runtime::Get();
    // Every play starts on a fresh clock: the blocks move in fixed steps and routines wait on
    // the clock, so a clock carried over from an earlier play in this program (the automatic
    // run's tries) shifts them against the frames and the same seed plays differently.
    rt.RestartClocks();
    game::StageSession::Begin(stage, seed, true);
    StageRunResult r;
    r.stage = stage;
    r.seed = seed;
    const long startFrame = rt.frameCount();
    game::StageEndPopups* popups = nullptr;
    for (long i = 0; i < maxFrames; ++i) {
        rt.Step();
        // The stage-end popups sit on the stage's popup manager, which the continue offer below
        // looks up anyway: no walk of the scene of their own.
        if (!popups)
            if (game::PopupManager* manager = game::PopupManager::GetInstance())
                popups = manager->gameObject()->GetComponent<game::StageEndPopups>();
        if (auto refusal = game::StageSession::Refusal()) {
            r.result = "refused";
            r.reason = *refusal;
            break;
        }
        if (!popups) continue;
        game::StageEndPopups::DeclineContinue();  // the automatic player never pays
        if (popups->clearResults > 0) {
            r.result = "clear";
            break;
        }
        if (popups->failResults > 0) {
            r.result = "fail";
            break;
        }
    }
    r.frames = rt.frameCount() - startFrame;
    if (r.result.empty()) {
        r.result = "stalled";
        r.busy = BusyCounters();
    }
    if (auto* s = game::StageManager::GetInstance()) {
        r.score = s->PreScore;
        r.stars = s->scoreLevel;
        // After a clear the remaining moves have become bombs: count from the moves left then.
        const int left = r.result == "clear" ? s->ClearMoveCount : s->PreMoveCount;
        if (s->stageInfo) r.movesUsed = s->stageInfo->moveCount - left;
        for (const auto& m : s->GetMissions())
            if (m) r.missionsLeft.push_back(m->count);
    }
    game::EditorAutoModeControll::_isAutoMode = false;
    return r;
}

}  // namespace app
