/*
 * Checks reading obstacle rows from JSON and writing them back. Load takes the text and a name
 * used in messages, and returns a value or an error; ToJsonText writes fields in a fixed order.
 * One test follows good rows through both directions, the other checks that a malformed row
 * refuses the whole list.
 */
#include <gtest/gtest.h>

#include "_Module/ObstacleDataList.h"
#include "engine/LogCapture.h"

namespace game {

TEST(ObstacleDataList, ReadsRowsWithDefaultsAndWritesFieldOrder) {
    const auto r = ObstacleDataList::Load(R"({"obstacleDatas": [
        {"id": "GLASS_COLOR", "depth": "TOP", "swap": true, "bombPop": true, "AntiBomb": true,
         "comment": "ignored"},
        {"id": "NORMAL"}
    ]})",
                                          "BlockData");
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.value->obstacleDatas.size(), 2u);
    // Fields absent from a row become false or empty text, and an unknown key such as "comment" is
    // skipped without an error.
    const auto& glass = r.value->obstacleDatas[0];
    EXPECT_EQ(glass.id, "GLASS_COLOR");
    EXPECT_EQ(glass.depth, "TOP");
    EXPECT_TRUE(glass.swap && glass.bombPop && glass.AntiBomb);
    EXPECT_FALSE(glass.drop || glass.colorPop || glass.AnotherPop);
    EXPECT_EQ(r.value->obstacleDatas[1].depth, "");

    // Every flag is written, even those left at false, and the order does not depend on the input.
    EXPECT_EQ(ObstacleDataList{{glass}}.ToJsonText(),
              R"({"obstacleDatas":[{"id":"GLASS_COLOR","depth":"TOP","swap":true,"drop":false,)"
              R"("colorPop":false,"bombPop":true,"sidePop":false,"sideColorPop":false,)"
              R"("sideBombPop":false,"isBreak":false,"AnotherDrop":false,"AnotherPop":false,)"
              R"("AnotherSwap":false,"AntiBomb":true}]})");
    const auto back = ObstacleDataList::Load(r.value->ToJsonText(), "BlockData");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back.value, *r.value);
}

TEST(ObstacleDataList, RefusesRowsOfTheWrongShape) {
    // Each message gives the path to the fault, with indices from 0: the 3 after the BOX row is
    // obstacleDatas[1]. A number is not accepted as a flag, so "swap": 1 fails.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"obstacleDatas": {"id": "BOX"}})", "obstacleDatas: expected an array"},
        {R"({"obstacleDatas": [{"id": "BOX"}, 3]})", "obstacleDatas[1]: expected an object"},
        {R"({"obstacleDatas": [{"id": "BOX", "swap": 1}]})",
         "obstacleDatas[0].swap: expected true or false, found number"},
        {R"({"obstacleDatas": [{"id": 8}]})", "obstacleDatas[0].id: expected a string"},
        {R"({"obstacleDatas": [)", "not valid JSON"},
    };
    for (const auto& [text, fragment] : cases) {
        // A new capture for each case, so a line logged by an earlier case cannot satisfy the
        // check.
        engine::LogCapture log;
        const auto r = ObstacleDataList::Load(text, "BlockData");
        ASSERT_FALSE(r) << fragment;
        EXPECT_NE(r.error.find(std::string("BlockData: ")), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(fragment), std::string::npos) << r.error;
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
    }
}

}  // namespace game
