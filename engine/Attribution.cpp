/*
 * Sends each revenue report two ways, to a JSON lines file and to a short in-memory list, both
 * held in one state that is built on first use and shared by the static methods.
 */
#include "engine/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/JsonLineFile.h"

namespace engine {

namespace {

struct State {
    JsonLineFile file{"attribution-events.jsonl"};
    std::deque<AdRevenueReport> reports;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Attribution::SetDataDir(std::filesystem::path dir) { S().file.SetDir(std::move(dir)); }

std::filesystem::path Attribution::LogPath() { return S().file.Path(); }

void Attribution::ReportAdRevenue(const AdRevenueReport& report) {
    S().file.Append({{"type", "ad_revenue"},
                     {"source", report.source},
                     {"currency", report.currency},
                     {"revenue", report.revenue},
                     {"ad_unit", report.adUnit},
                     {"network", report.network},
                     {"placement", report.placement}});
    // The newest goes in at the back and the oldest leave from the front: report 2001 pushes out
    // the first.
    S().reports.push_back(report);
    while (S().reports.size() > kKeptReports) S().reports.pop_front();
}

const std::deque<AdRevenueReport>& Attribution::Reports() { return S().reports; }

// Clears only the memory list; lines already appended to the file stay.
void Attribution::Reset() { S().reports.clear(); }

}  // namespace engine
