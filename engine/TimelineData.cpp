/*
 * Turns JSON text into read-only timeline data and answers lookups on it. Load reads the asset,
 * hands the text to FromJson and caches the result by name. FromJson checks the fields as it goes
 * and gives up at the first fault it meets, so callers get a complete object or null. Event names
 * are pooled in one table that the animations' events point into, so those pointers live as long
 * as the data object. Sample reads a value from the sorted pose keys.
 */
#include "engine/TimelineData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {

namespace {
using nlohmann::json;

// Appends the pairs to out, which may hold part of the list after a false; FromJson then drops the
// whole object. Sorting compares time first and value second, so [0.5, 1] and [0.5, 0] end up as 0
// then 1 whatever their order in the text.
bool ReadKeys(const json& j, TimelineData::Keys& out) {
    if (!j.is_array()) return false;
    for (const auto& k : j) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return false;
        out.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
    std::sort(out.begin(), out.end());
    return true;
}
}  // namespace

const TimelineData::EventData* TimelineData::FindEvent(std::string_view name) const {
    for (const auto& e : events_)
        if (e->name == name) return e.get();
    return nullptr;
}

const TimelineData::Animation* TimelineData::FindAnimation(std::string_view name) const {
    for (const Animation& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

// Returns the existing definition for a known name, so each name has one address and a repeated
// name adds nothing.
const TimelineData::EventData* TimelineData::AddEvent(const std::string& name) {
    if (const EventData* e = FindEvent(name)) return e;
    events_.push_back(std::make_unique<EventData>(EventData{name}));
    return events_.back().get();
}

std::shared_ptr<const TimelineData> TimelineData::FromJson(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const TimelineData> {
        if (error) *error = why;
        return nullptr;
    };
    // Exceptions are off here: malformed text gives a discarded value, which the next line turns
    // into an error.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto data = std::make_shared<TimelineData>();
    if (doc.contains("events")) {
        if (!doc["events"].is_array()) return fail("events: not a list");
        for (const auto& e : doc["events"]) {
            if (!e.is_string()) return fail("events: a name is not text");
            data->AddEvent(e.get<std::string>());
        }
    }
    if (!doc.contains("animations") || !doc["animations"].is_array() || doc["animations"].empty())
        return fail("animations: missing or empty");
    for (size_t i = 0; i < doc["animations"].size(); ++i) {
        const json& a = doc["animations"][i];
        const std::string at = "animations[" + std::to_string(i) + "]";
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) return fail(at + ".name: missing");
        Animation anim;
        anim.name = a["name"].get<std::string>();
        if (data->FindAnimation(anim.name)) return fail(at + ".name: '" + anim.name + "' twice");
        if (!a.contains("duration") || !a["duration"].is_number() || a["duration"].get<float>() <= 0)
            return fail(at + ".duration: missing or not above 0");
        anim.duration = a["duration"].get<float>();
        if (a.contains("events")) {
            if (!a["events"].is_array()) return fail(at + ".events: not a list");
            for (size_t k = 0; k < a["events"].size(); ++k) {
                const json& e = a["events"][k];
                const std::string ek = at + ".events[" + std::to_string(k) + "]";
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) return fail(ek + ".name: missing");
                if (!e.contains("time") || !e["time"].is_number()) return fail(ek + ".time: missing");
                Event ev;
                ev.time = e["time"].get<float>();
                // Both ends are allowed, since an event at the full duration still fires when the
                // player reaches the end.
                if (ev.time < 0 || ev.time > anim.duration) return fail(ek + ".time: outside the animation");
                ev.data = data->AddEvent(e["name"].get<std::string>());
                // A value of the wrong type is skipped and leaves the default 0 or empty text.
                if (e.contains("int") && e["int"].is_number_integer()) ev.intValue = e["int"].get<int>();
                if (e.contains("string") && e["string"].is_string()) ev.stringValue = e["string"].get<std::string>();
                anim.events.push_back(std::move(ev));
            }
            // Stable, so events with equal times fire in the order they were listed.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const Event& x, const Event& y) { return x.time < y.time; });
        }
        if (a.contains("pose") && a["pose"].is_object()) {
            const json& p = a["pose"];
            if (p.contains("scale") && !ReadKeys(p["scale"], anim.scale)) return fail(at + ".pose.scale: not [t, v] pairs");
            if (p.contains("alpha") && !ReadKeys(p["alpha"], anim.alpha)) return fail(at + ".pose.alpha: not [t, v] pairs");
        }
        data->animations_.push_back(std::move(anim));
    }
    // front() exists because an empty list was rejected above.
    data->defaultAnimation_ = data->animations_.front().name;
    if (doc.contains("defaultAnimation")) {
        if (!doc["defaultAnimation"].is_string() || !data->FindAnimation(doc["defaultAnimation"].get<std::string>()))
            return fail("defaultAnimation: not one of the animations");
        data->defaultAnimation_ = doc["defaultAnimation"].get<std::string>();
    }
    return data;
}

std::shared_ptr<const TimelineData> TimelineData::Load(const std::string& name) {
    // Entries hold a shared reference and are not evicted, so loaded data lives until the program
    // ends. Failures are not stored: a later call reads and logs again.
    static std::map<std::string, std::shared_ptr<const TimelineData>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = "Animations/" + name;
    const auto text = Assets::ReadText(path);
    if (!text) {
        Log::Error("Timeline '{}' is missing", path);
        return nullptr;
    }
    std::string error;
    auto data = FromJson(*text, &error);
    if (!data) {
        Log::Error("Timeline '{}': {}", path, error);
        return nullptr;
    }
    cache[name] = data;
    return data;
}

// Finds the first key at or after t and interpolates from the one before it; the keys must be
// sorted. With (0, 0) and (0.3, 1), t = 0.15 gives 0 + 1 * 0.15 / 0.3 = 0.5. Two keys at the same
// time make a jump: t equal to that time gives the first value, anything later starts from the
// second.
float TimelineData::Sample(const Keys& keys, float t, float fallback) {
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

}  // namespace engine
