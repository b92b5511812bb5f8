/*
 * Runs one coroutine per distinct event time, keeping the ids so that a replay can cancel them and
 * IsPlaying can poll them.
 */
#include "_GamePlay/EffectTimeline.h"

#include <algorithm>
#include <map>

#include "engine/GameObject.h"

namespace game {

void EffectTimeline::Play() {
    for (engine::RoutineId id : running_) StopCoroutine(id);
    running_.clear();
    std::map<float, std::vector<Event>> byTime;
    // Times 0.5, 0.8, 0.5 make two batches.
    for (const Event& e : events) byTime[e.time].push_back(e);
    for (auto& [time, batch] : byTime) running_.push_back(StartCoroutine(SendAt(time, std::move(batch))));
}

bool EffectTimeline::IsPlaying() const {
    return std::any_of(running_.begin(), running_.end(), [this](engine::RoutineId id) { return IsRoutineRunning(id); });
}

// Takes the batch by value because Play's map is gone when the wait ends.
engine::Routine EffectTimeline::SendAt(float time, std::vector<Event> batch) {
    co_await engine::WaitForSeconds(time);
    engine::GameObject* self = gameObject();
    for (const Event& e : batch) {
        // Tested before each event, as handling an earlier one may destroy or deactivate the
        // object; the rest are then dropped.
        if (!self || self->IsPendingDestroy() || !self->activeInHierarchy()) co_return;
        self->SendEvent(e.name, e.arg);
    }
}

}  // namespace game
