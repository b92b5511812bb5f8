/*
 * Advances one animation's clock in Update, sends the events it passes, and writes the pose in
 * LateUpdate, once the clock has settled for the frame. SetAnimation replaces the entry and raises
 * serial_, by which a running Update notices the change and stops. The entry points into data, so
 * data must stay alive while it plays.
 */
#include "engine/TimelinePlayer.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool TimelinePlayer::SetAnimation(int track, std::string_view name, bool loop) {
    if (track != 0) {
        Log::Error("Timeline player: only track 0 exists (asked for track {})", track);
        return false;
    }
    const TimelineData::Animation* a = data ? data->FindAnimation(name) : nullptr;
    if (!a) {
        Log::Error("Timeline player: no animation '{}'", name);
        return false;
    }
    current_ = {a, loop, 0};
    fresh_ = true;
    ++serial_;
    return true;
}

int TimelinePlayer::AddEventListener(EventListener fn) {
    listeners_.emplace_back(++lastId_, std::move(fn));
    return lastId_;
}

void TimelinePlayer::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void TimelinePlayer::Start() {
    if (!current_.animation && !startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void TimelinePlayer::Update() {
    const TimelineData::Animation* a = current_.animation;
    if (!a) return;
    // A listener may destroy this player or set an animation, even the same one again; the handle
    // and the serial detect both after each call.
    const unsigned long serial = serial_;
    Handle<TimelinePlayer> self(this);
    // Sends the events in (lo, hi] (from lo itself on a fresh play); false once the entry changed.
    auto fire = [&](float lo, float hi) {
        const bool fromStart = fresh_;
        fresh_ = false;
        for (const TimelineData::Event& e : a->events) {
            if (e.time > hi || (fromStart ? e.time < lo : e.time <= lo)) continue;
            // Listeners may add or remove listeners, so the loop walks a copy; one removed
            // meanwhile can still hear the current event.
            const auto copy = listeners_;
            for (const auto& [id, fn] : copy) {
                fn(current_, e);
                if (!self || serial_ != serial) return false;
            }
        }
        return true;
    };
    float lo = current_.time;
    float t = lo + Time::deltaTime();
    // One pass per play that ends in this frame. With duration 0.5, time 0.4 and a step of 0.3, t
    // is 0.7: events in (0.4, 0.5] fire, then t becomes 0.2 and events in [0, 0.2] fire.
    while (true) {
        if (t < a->duration) {
            current_.time = t;
            fire(lo, t);
            return;
        }
        if (!fire(lo, a->duration)) return;
        if (!current_.loop) {
            current_.time = a->duration;
            return;
        }
        t -= a->duration;
        lo = 0;
        fresh_ = true;
        if (a->duration <= 0) return;
    }
}

void TimelinePlayer::LateUpdate() { ApplyPose(); }

void TimelinePlayer::ApplyPose() {
    const TimelineData::Animation* a = current_.animation;
    if (!a) return;
    const float n = a->duration > 0 ? current_.time / a->duration : 1;
    if (!a->scale.empty()) {
        GameObject* target = poseTarget ? poseTarget.get() : gameObject();
        const float s = TimelineData::Sample(a->scale, n, 1);
        target->SetLocalScale({s, s, 1});
    }
    if (!a->alpha.empty())
        if (auto* group = gameObject()->GetComponent<ui::CanvasGroup>()) group->alpha = TimelineData::Sample(a->alpha, n, 1);
}

void TimelinePlayer::OnEnable() {
    // Full alpha first; ApplyPose overrides it if the animation has alpha keys.
    if (auto* group = gameObject()->GetComponent<ui::CanvasGroup>()) group->alpha = 1;
    ApplyPose();
}

void TimelinePlayer::OnDisable() {
    if (auto* group = gameObject()->GetComponent<ui::CanvasGroup>()) group->alpha = 0;
}

}  // namespace engine
