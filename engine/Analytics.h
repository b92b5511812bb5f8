#pragma once
// Local stand-in for the analytics service. No real service is connected: every event is
// appended as one JSON line to "analytics-events.jsonl" in the data folder and the latest
// ones are kept in memory for tests. The dependency check answers on a later frame, with the
// status a test chose ("available" by default).

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    // The parameter's value as text ("" when absent); numbers in their shortest exact form.
    std::string Text(const std::string& parameter) const;
    bool Has(const std::string& parameter) const;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* ToString(DependencyStatus status);

class Analytics {
public:
    static constexpr const char* kEventLogin = "login";
    static constexpr size_t kKeptEvents = 2000;

    static void SetDataDir(std::filesystem::path dir);
    static std::filesystem::path LogPath();

    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters);

    // The events sent so far (the latest kKeptEvents), oldest first.
    static const std::deque<AnalyticsEvent>& Events();

    // --- test controls
    static void SetDependencyStatus(DependencyStatus status);
    // No events kept, dependencies available; the data folder is kept.
    static void Reset();
};

}  // namespace engine
