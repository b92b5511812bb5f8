/*
 * Checks how a stage record is written to JSON and read back, and how bad input is reported.
 * FromJson converts parsed JSON, while Load also parses the text, validates the record, and puts
 * the file name into the returned error and the log. PeekFirstMission is a separate shortcut that
 * scans raw text and works even where the document as a whole would not parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageMapFixture.h"
#include "_Module/StageMapData.h"
#include "engine/LogCapture.h"

namespace game {

namespace {

// Takes ordered_json because it keeps the insertion order; the plain json type sorts its keys,
// which would hide a wrong order.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

}  // namespace

TEST(StageMapData, WritesKeysInRecordOrder) {
    const std::vector<std::string> order = {
        "stageNum", "moveCount", "mapSize",   "basicBlocks",  "multimapOrder",
        "tiles",    "missions",  "object_XY", "object_EtcID", "object_ColorHp"};
    EXPECT_EQ(KeysOf(StageMapData{}.ToJson()), order);
    EXPECT_EQ(StageMapData{}.ToJsonText(),
              R"({"stageNum":0,"moveCount":0,"mapSize":0,"basicBlocks":[],"multimapOrder":[],)"
              R"("tiles":[],"missions":[],"object_XY":[],"object_EtcID":[],"object_ColorHp":[]})");
}

TEST(StageMapData, RoundTripsThroughText) {
    auto d = test::SoundStageRecord();
    // Cells 0 and 80 are the first and last of the 81. Load validates too, so the rows added below
    // must fit a 9 x 9 board: 102035, for instance, names the partner cell (1, 2).
    d.tiles[0] = 32;
    d.tiles[80] = 33;
    test::AddObject(d, 304, 102035, 601);
    test::AddObject(d, 102, 304034, 1);
    test::AddObject(d, 406, 21037, 304);
    test::AddObject(d, 300, 1041, 1);
    test::AddObject(d, 808, 0, 601);
    const auto r = StageMapData::Load(d.ToJsonText(), "MapData/0012");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(*r.value, d);
}

TEST(StageMapData, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    const auto j = nlohmann::json::parse(
        R"({"moveCount": 20, "editorNote": "x", "tiles": [30], "extra": {"deep": [1, 2]}})");
    // FromJson converts without validating: this record has one tile and no sections, which Load
    // would refuse, yet it succeeds here.
    const auto r = StageMapData::FromJson(j);
    ASSERT_TRUE(r) << r.error;
    StageMapData expected;
    expected.moveCount = 20;
    expected.tiles = {30};
    EXPECT_EQ(*r.value, expected);
}

TEST(StageMapData, MalformedTextIsRefusedWithFileAndField) {
    // Nesting this deep must come back as an ordinary error and not exhaust the stack. The closed
    // form is valid JSON, so it is refused for its type instead.
    const std::string deep(100000, '[');
    const std::string closed = deep + std::string(100000, ']');
    struct Case {
        std::string text;
        std::string fragment;
    };
    // The overflow cases are 2^32, which would wrap to 0 if cut to 32 bits, and -2147483649, one
    // below the smallest int32. The last case converts without trouble and fails only in
    // validation.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"stageNum\": 3", "not valid JSON"},
        {"[1, 2]", "expected a JSON object, found array"},
        {"42", "expected a JSON object, found number"},
        {"\xff\xfe{}", "not valid JSON"},
        {deep, "not valid JSON"},
        {"{\"x\":" + deep, "not valid JSON"},
        {closed, "expected a JSON object, found array"},
        {"{\"tiles\":" + closed + "}", "tiles[0]: expected an integer, found array"},
        {R"({"moveCount": "20"})", "moveCount: expected an integer, found string"},
        {R"({"moveCount": 1.5})", "moveCount: expected an integer, found a fraction"},
        {R"({"moveCount": null})", "moveCount: expected an integer, found null"},
        {R"({"moveCount": 4294967296})", "moveCount: 4294967296 does not fit"},
        {R"({"moveCount": -2147483649})", "moveCount: -2147483649 does not fit"},
        {R"({"tiles": 30})", "tiles: expected an array, found number"},
        {R"({"tiles": [30, "30"]})", "tiles[1]: expected an integer, found string"},
        {R"({"object_XY": [[1]]})", "object_XY[0]: expected an integer, found array"},
        {R"({"mapSize": 11, "multimapOrder": [], "tiles": []})", "multimapOrder: empty"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps an earlier case's message from satisfying the check
        // below.
        engine::LogCapture log;
        const auto r = StageMapData::Load(c.text, "MapData/0007");
        ASSERT_FALSE(r) << c.fragment;
        // With start position 0, rfind can match only at the beginning, so this tests for a
        // prefix.
        EXPECT_EQ(r.error.rfind("MapData/0007: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
        EXPECT_TRUE(log.Contains("MapData/0007")) << c.fragment;
    }
}

TEST(StageMapData, InvalidRecordIsLoggedNamingFileAndField) {
    auto d = test::SoundStageRecord();
    // 50 is direction 5 with kind 0, so just the direction is at fault.
    d.tiles[40] = 50;
    engine::LogCapture log;
    const auto r = StageMapData::Load(d.ToJsonText(), "MapData/0012");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error, "MapData/0012: tiles[40] = 50: drop direction 5 is above 3");
    EXPECT_TRUE(log.Contains("MapData/0012: tiles[40] = 50"));
}

TEST(StageMapData, PeekFirstMissionReadsOnlyTheFirstEntry) {
    // An empty array gives -1, the same as a stored -1. No value means that the key is absent, the
    // array is cut off, or the first entry is not a plain integer that fits in 32 bits; "12a"
    // shows that what follows the digits is checked as well.
    const struct {
        const char* text;
        std::optional<std::int32_t> first;
    } cases[] = {
        {R"({"moveCount": 20, "missions": [250092, 100003], "tiles": [)", 250092},  // the rest unread
        {R"({"missions":[7]})", 7},
        {"{\"missions\" :\n  [\n    -1, 300003]}", -1},
        {R"({"missions": []})", -1},
        {R"({"missions": [ ]})", -1},
        {R"({"tiles": [30]})", std::nullopt},
        {R"({"missions": 5})", std::nullopt},
        {R"({"missions": [12a]})", std::nullopt},
        {R"({"missions": ["12"]})", std::nullopt},
        {R"({"missions": [99999999999]})", std::nullopt},
        {R"({"missions": [)", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StageMapData::PeekFirstMission(c.text), c.first) << c.text;
}

}  // namespace game
