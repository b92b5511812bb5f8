/*
 * Loads UI timelines and, on each LateUpdate, writes the scale and alpha that the animator's
 * current state has at its current time. Load turns an asset into a controller and a pose table
 * and caches both; Attach puts an Animator and this component on an object, sharing that data;
 * LateUpdate then looks up the state's pose and lets Sample interpolate its keys.
 */
#include "engine/ui/UiStatePose.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

namespace {
std::map<std::string, UiStatePose::Timeline>& Cache() {
    static std::map<std::string, UiStatePose::Timeline> cache;
    return cache;
}

// Entries that are not a pair of numbers are dropped. Sample relies on the sort by time; entries
// with equal times are ordered by value.
std::vector<std::pair<float, float>> Keys(const nlohmann::json& j) {
    std::vector<std::pair<float, float>> out;
    if (!j.is_array()) return out;
    for (const auto& k : j)
        if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
            out.emplace_back(k[0].get<float>(), k[1].get<float>());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

std::optional<UiStatePose::Timeline> UiStatePose::Load(const std::string& name) {
    // Only successful loads are cached, so a missing or broken asset is tried again on the next
    // call.
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string path = "Animations/" + name;
    const auto text = Assets::ReadText(path);
    if (!text) {
        Log::Error("UI timeline '{}' is missing", path);
        return std::nullopt;
    }
    std::string error;
    auto controller = AnimatorController::FromJson(*text, &error);
    if (!controller) {
        Log::Error("UI timeline '{}': {}", path, error);
        return std::nullopt;
    }
    auto poses = std::make_shared<Poses>();
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    // Poses are optional: without them the timeline still loads, with an empty table.
    if (doc.is_object() && doc.contains("poses") && doc["poses"].is_object())
        for (const auto& [state, p] : doc["poses"].items()) {
            if (!p.is_object()) continue;
            Pose pose;
            if (p.contains("scale")) pose.scale = Keys(p["scale"]);
            if (p.contains("alpha")) pose.alpha = Keys(p["alpha"]);
            (*poses)[state] = std::move(pose);
        }
    Timeline t{std::make_shared<const AnimatorController>(std::move(*controller)), poses};
    Cache()[name] = t;
    return t;
}

bool UiStatePose::Attach(GameObject& g, const std::string& timeline, GameObject* target) {
    // Loading comes first so that a failure leaves g untouched.
    const auto t = Load(timeline);
    if (!t) return false;
    g.AddComponent<Animator>(t->controller);
    auto* pose = g.AddComponent<UiStatePose>();
    pose->poses = t->poses;
    pose->scaleTarget = target;
    // LateUpdate writes alpha to this object's CanvasGroup and skips it when there is none.
    if (!g.GetComponent<CanvasGroup>()) g.AddComponent<CanvasGroup>();
    return true;
}

// Needs keys sorted by time, and holds the first and last values outside their range. Keys (0,
// 0.6) and (1, 1) at t 0.5 give 0.6 + 0.4 * 0.5 = 0.8.
float UiStatePose::Sample(const std::vector<std::pair<float, float>>& keys, float t, float fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            const float span = t1 - t0;
            return span <= 0 ? v1 : v0 + (v1 - v0) * (t - t0) / span;
        }
    return keys.back().second;
}

void UiStatePose::LateUpdate() {
    const Animator* anim = gameObject()->GetComponent<Animator>();
    if (!anim || !poses) return;
    const auto it = poses->find(anim->currentStateName());
    if (it == poses->end()) return;
    // A time past 1 holds the pose at its end.
    const float t = std::clamp(anim->normalizedTime(), 0.0f, 1.0f);
    GameObject* target = scaleTarget.get() ? scaleTarget.get() : gameObject();
    if (!it->second.scale.empty()) {
        const float s = Sample(it->second.scale, t, 1);
        const Vec3 old = target->localScale();
        target->SetLocalScale({s, s, old.z});
    }
    if (auto* cg = gameObject()->GetComponent<CanvasGroup>(); cg && !it->second.alpha.empty())
        cg->alpha = Sample(it->second.alpha, t, 1);
}

}  // namespace engine::ui
