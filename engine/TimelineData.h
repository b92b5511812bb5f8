#pragma once
// The data a TimelinePlayer runs: named animations, each with a duration, events at times and
// an optional pose (scale and alpha keys over the animation's normalised time), and the table
// of event definitions the animations refer to, so that a listener compares an event with a
// definition looked up once by name. Read from JSON (assets/Animations/<name>.json):
//
//   { "events": ["Appear", "Shine"],               // optional: names the animations use are added
//     "defaultAnimation": "Intro",                 // optional: the first animation otherwise
//     "animations": [
//       {"name": "Intro", "duration": 0.5,
//        "events": [{"time": 0.5, "name": "Appear", "int": 2, "string": "x"}],
//        "pose": {"scale": [[0, 0.4], [1, 1]], "alpha": [[0, 0], [0.3, 1]]}} ] }
//
// Times are seconds from the animation's start, within its duration. Unknown keys are ignored.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class TimelineData {
public:
    struct EventData {
        std::string name;
    };
    struct Event {
        float time = 0;
        const EventData* data = nullptr;
        int intValue = 0;
        std::string stringValue;
    };
    using Keys = std::vector<std::pair<float, float>>;  // (normalised time, value), sorted
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Event> events;  // in time order
        Keys scale, alpha;          // empty: the animation leaves that value alone
    };

    // The definition of that name, or null (the data has no such event).
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const std::string& defaultAnimation() const { return defaultAnimation_; }
    const std::vector<Animation>& animations() const { return animations_; }

    // Parses and checks; on failure nothing, with the reason (naming the animation and field)
    // in *error.
    static std::shared_ptr<const TimelineData> FromJson(std::string_view text, std::string* error = nullptr);
    // "Animations/<name>" from the assets, read once and shared; null (logged) when missing or
    // broken.
    static std::shared_ptr<const TimelineData> Load(const std::string& name);

    // The value of the keys at normalised time t (straight lines between keys; the first and
    // last key hold before and after them); `fallback` without keys.
    static float Sample(const Keys& keys, float t, float fallback);

private:
    const EventData* AddEvent(const std::string& name);

    std::vector<std::unique_ptr<EventData>> events_;  // stable addresses
    std::vector<Animation> animations_;
    std::string defaultAnimation_;
};

}  // namespace engine
