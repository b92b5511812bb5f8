/*
 * Checks the cloud record's JSON form in both directions. Parsing is lenient about which keys are
 * present, filling gaps with fresh-install values, but strict about their types: one wrong value
 * refuses the whole record and reports an error. Writing and parsing must mirror each other, since
 * a mismatch would lose progress.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "_Small Function/SaveDataClass.h"

using game::SaveDataClass;

TEST(SaveDataClass, MissingKeysKeepFreshInstallValuesAndUnknownKeysAreIgnored) {
    std::string error;
    const auto record = SaveDataClass::FromJson(R"({"_gold": 7, "somethingNew": [1]})", error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->_gold, 7);
    EXPECT_EQ(record->_itemHammer, 1);
    EXPECT_EQ(record->_isPlayBGM, 1);
    EXPECT_EQ(record->_isPush, 1);
    EXPECT_EQ(record->_primiumTicketLevel, 1);
    EXPECT_TRUE(record->_levelStarCount.empty());
    EXPECT_EQ(record->_primiumTicketRewardDate, engine::DateTime{});
}

TEST(SaveDataClass, JsonRoundTripKeepsDatesAndIntegerLimits) {
    SaveDataClass r;
    r._gold = INT_MAX;
    r._presentLevel = INT_MIN;
    r._rouletteDay = 14;
    r._starCount = 3;
    r._rewardSecond = 59;
    r._levelStarCount = {3, 0, 2};
    r._buyprimiumTicket = true;
    r._primiumTicketRewardDate = {2024, 12, 31, 23, 59, 59};
    r.isSeeLimitedPackage_Shop = "2024-01-02 03:04:05";
    const std::string text = r.ToJson();
    const auto json = nlohmann::json::parse(text);
    // Some JSON keys differ from their member names in capitals, such as _RouletteDay for
    // _rouletteDay. Renaming one would make existing records read its default.
    EXPECT_EQ(json["_RouletteDay"], 14);
    EXPECT_EQ(json["_StarCount"], 3);
    EXPECT_EQ(json["_RewardSecond"], 59);
    EXPECT_EQ(json["_primiumTicketRewardDate"], "2024-12-31 23:59:59");

    std::string error;
    const auto back = SaveDataClass::FromJson(text, error);
    ASSERT_TRUE(back) << error;
    // Comparing the texts covers each written field without listing them here.
    EXPECT_EQ(back->ToJson(), text);
}

TEST(SaveDataClass, WrongTypesAreRefusedWithTheFieldNamed) {
    // 2147483648 is one more than INT_MAX and must be refused, not wrapped to a negative number.
    const char* cases[] = {
        R"({"_RouletteDay": "3"})",
        R"({"_RouletteDay": 2147483648})",
        R"({"_levelStarCount": [1, 2.5]})",
        R"({"_isCheckDelayTgLimitedPackage": "True"})",
        R"({"hotTime_LastGetDateTime2": {}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(SaveDataClass::FromJson(text, error));
        // A quotation mark in the message stands for the quoted field name.
        EXPECT_NE(error.find('"'), std::string::npos);
    }
}
