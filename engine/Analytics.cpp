/*
 * Records each analytics event twice: LogEvent appends it to a file as one JSON line, then keeps
 * it in a bounded queue that Events hands out. Both live in one process-wide State next to the
 * dependency status, which CheckAndFixDependencies reports through a routine on a later frame.
 */
#include "engine/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/JsonLineFile.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

struct State {
    JsonLineFile file{"analytics-events.jsonl"};
    std::deque<AnalyticsEvent> events;
    DependencyStatus status = DependencyStatus::Available;
};

State& S() {
    static State state;
    return state;
}

const char kDeliveryOwner = 0;

Routine DeliverLater(std::function<void()> fn) {
    co_await NextFrame();
    fn();
}

// The JSON writer gives the shortest text that reads back as the same double: 0.1 becomes "0.1"
// and 3 becomes "3.0".
std::string NumberText(double v) {
    return nlohmann::json(v).dump();
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

// The first parameter with the name wins. An empty result can also mean an empty text value; Has
// tells the two apart.
std::string AnalyticsEvent::Text(const std::string& parameter) const {
    for (const auto& p : parameters) {
        if (p.name != parameter) continue;
        if (const auto* text = std::get_if<std::string>(&p.value)) return *text;
        return NumberText(std::get<double>(p.value));
    }
    return {};
}

bool AnalyticsEvent::Has(const std::string& parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return true;
    return false;
}

void Analytics::SetDataDir(std::filesystem::path dir) { S().file.SetDir(std::move(dir)); }

std::filesystem::path Analytics::LogPath() { return S().file.Path(); }

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Runtime::Get().routines().Start(&kDeliveryOwner, DeliverLater([done = std::move(done)] {
        // The status is read on delivery, so one set after the call but before the answer still
        // counts.
        if (done) done(S().status);
    }));
}

void Analytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    nlohmann::json line;
    line["event"] = name;
    // Set up front so that an event without parameters still writes an empty array.
    line["parameters"] = nlohmann::json::array();
    for (const auto& p : parameters) {
        nlohmann::json value;
        if (const auto* text = std::get_if<std::string>(&p.value)) value = *text;
        else value = std::get<double>(p.value);
        line["parameters"].push_back({{"name", p.name}, {"value", value}});
    }
    S().file.Append(line);
    // Moves the parameters away, so it must follow the loop that reads them.
    S().events.push_back({name, std::move(parameters)});
    while (S().events.size() > kKeptEvents) S().events.pop_front();
}

const std::deque<AnalyticsEvent>& Analytics::Events() { return S().events; }

void Analytics::SetDependencyStatus(DependencyStatus status) { S().status = status; }

// Lines already written to the file stay there.
void Analytics::Reset() {
    S().events.clear();
    S().status = DependencyStatus::Available;
}

}  // namespace engine
