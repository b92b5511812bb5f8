/*
 * Logs three events into a temporary folder, then reads the log file back line by line and
 * compares it with the events held in memory.
 */
#include "engine/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/TempDir.h"

using namespace engine;

TEST(Analytics, EveryEventIsOneJsonLineInTheDataFolder) {
    TempDir dir{"tp-analytics"};
    Analytics::Reset();
    Analytics::SetDataDir(dir.path() / "new");  // made when first needed
    Analytics::LogEvent("Stage_3_Start");
    Analytics::LogEvent("ad_impression", {{"ad_source", std::string("net \"x\"\n")}, {"value", 0.25}});
    Analytics::LogEvent("bad", {{"text", std::string("\xff\xfe")}});  // broken UTF-8 is kept readable

    std::ifstream in(Analytics::LogPath());
    std::vector<nlohmann::json> lines;
    // A raw line break inside a value would split its event in two, and parse would throw on the
    // halves.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Stage_3_Start");
    EXPECT_EQ(lines[1]["parameters"][0]["value"], "net \"x\"\n");
    EXPECT_EQ(lines[1]["parameters"][1]["value"], 0.25);
    // The in-memory event gives the number as text, while the file keeps it a JSON number.
    EXPECT_EQ(Analytics::Events().at(1).Text("value"), "0.25");
    EXPECT_EQ(Analytics::Events().size(), 3u);

    // Analytics is static, so its state is cleared for later tests.
    Analytics::SetDataDir({});
    Analytics::Reset();
}
