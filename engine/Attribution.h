#pragma once
// Local stand-in for the install-attribution service: advertisement-revenue reports are
// appended as JSON lines to "attribution-events.jsonl" in the data folder and the latest are
// kept for tests. No real service is connected.

#include <deque>
#include <filesystem>
#include <string>

namespace engine {

struct AdRevenueReport {
    std::string source;    // the mediation platform's name
    std::string currency;  // "USD"
    double revenue = 0;
    std::string adUnit;
    std::string network;
    std::string placement;
};

class Attribution {
public:
    static constexpr size_t kKeptReports = 2000;

    static void SetDataDir(std::filesystem::path dir);
    static std::filesystem::path LogPath();
    static void ReportAdRevenue(const AdRevenueReport& report);
    static const std::deque<AdRevenueReport>& Reports();
    // Nothing kept; the data folder is kept.
    static void Reset();
};

}  // namespace engine
