/*
 * Checks what PlayerData writes to the preference store, what it accepts back at the next launch,
 * and what travels in the cloud record. Tables of member pointers pair each stored key with its
 * setter and getter; SetEverything writes through them, and ExpectEverything and
 * ExpectLoadDefaults read back through them. The tests share two pieces of state with the code,
 * the store on disk and the global vibration switch. A player-data object must be created before
 * any encrypted write, because its creation installs the key table. Launch() resets the runtime,
 * so a test goes on with the pointer it returns and not with the old one.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

#include "_Module/EncryptedPlayerPrefs.h"
#include "_Small Function/PlayerData.h"
#include "engine/LogCapture.h"
#include "game/_Small Function/PlayerDataFixture.h"

using engine::DateTime;
using engine::Haptics;
using engine::PlayerPrefs;
using game::EncryptedPlayerPrefs;
using game::PlayerData;

namespace {

// One stored integer, reached through member pointers so that a loop can call (data.*p.set)(v) for
// any row. A new integer needs just a row here to be covered by the tests that walk the table.
struct IntProp {
    const char* key;
    void (PlayerData::*set)(int);
    int (PlayerData::*get)() const;
    // The value expected after LoadData on an empty store. It is not zero throughout: the four
    // items and PrimiumTicketLevel start at 1.
    int loadDefault;
};
struct FlagProp {
    const char* key;
    void (PlayerData::*set)(bool);
    bool (PlayerData::*get)() const;
    bool loadDefault;
};
// There is no default column because a date that was never stored is expected to equal DateTime{}.
struct DateProp {
    const char* key;
    void (PlayerData::*set)(const DateTime&);
    DateTime (PlayerData::*get)() const;
};

// Builds the setter and getter names by pasting, so PlayerData must offer both Set<name> and
// <name>. The key is passed separately because it can differ from the name: "Language" is held by
// NumLanguage.
#define INT_PROP(key, name, def) \
    { key, &PlayerData::Set##name, &PlayerData::name, def }
#define FLAG_PROP(key, name, def) \
    { key, &PlayerData::Set##name, &PlayerData::name, def }
#define DATE_PROP(key, name) \
    { key, &PlayerData::Set##name, &PlayerData::name }

// Every value read at boot, by its stored key.
const std::vector<IntProp> kInts = {
    INT_PROP("PresentLevel", PresentLevel, 0),
    INT_PROP("Gold", Gold, 0),
    INT_PROP("ItemHammer", ItemHammer, 1),
    INT_PROP("ItemCross", ItemCross, 1),
    INT_PROP("ItemBomb", ItemBomb, 1),
    INT_PROP("ItemColor", ItemColor, 1),
    INT_PROP("Language", NumLanguage, 0),
    INT_PROP("DailyYear", DailyYear, 0),
    INT_PROP("DailyMonth", DailyMonth, 0),
    INT_PROP("DailyDay", DailyDay, 0),
    INT_PROP("WeeklyXDay", WeeklyXDay, 0),
    INT_PROP("RouletteYear", RouletteYear, 0),
    INT_PROP("RouletteMonth", RouletteMonth, 0),
    INT_PROP("RouletteDay", RouletteDay, 0),
    INT_PROP("RouletteHour", RouletteHour, 0),
    INT_PROP("RouletteMinute", RouletteMinute, 0),
    INT_PROP("RouletteSecond", RouletteSecond, 0),
    INT_PROP("WorldMapYear", WorldMapYear, 0),
    INT_PROP("WorldMapMonth", WorldMapMonth, 0),
    INT_PROP("WorldMapDay", WorldMapDay, 0),
    INT_PROP("WorldMapHour", WorldMapHour, 0),
    INT_PROP("WorldMapMinute", WorldMapMinute, 0),
    INT_PROP("WorldMapSecond", WorldMapSecond, 0),
    INT_PROP("RewardYear", RewardYear, 0),
    INT_PROP("RewardMonth", RewardMonth, 0),
    INT_PROP("RewardDay", RewardDay, 0),
    INT_PROP("RewardHour", RewardHour, 0),
    INT_PROP("RewardMinute", RewardMinute, 0),
    INT_PROP("RewardSecond", RewardSecond, 0),
    INT_PROP("RateUsYear", RateUsYear, 0),
    INT_PROP("RateUsMonth", RateUsMonth, 0),
    INT_PROP("RateUsDay", RateUsDay, 0),
    INT_PROP("FaceBookYear", FaceBookYear, 0),
    INT_PROP("FaceBookMonth", FaceBookMonth, 0),
    INT_PROP("FaceBookDay", FaceBookDay, 0),
    INT_PROP("MoreGameYear", MoreGameYear, 0),
    INT_PROP("MoreGameMonth", MoreGameMonth, 0),
    INT_PROP("MoreGameDay", MoreGameDay, 0),
    INT_PROP("LimitedShopYear", LimitedShopYear, 0),
    INT_PROP("LimitedShopMonth", LimitedShopMonth, 0),
    INT_PROP("LimitedShopDay", LimitedShopDay, 0),
    INT_PROP("IsSeeLimitedPackage_MissionFail", IsSeeLimitedPackage_MissionFail, 0),
    INT_PROP("NotificationYear", NotificationYear, 0),
    INT_PROP("NotificationMonth", NotificationMonth, 0),
    INT_PROP("NotificationDay", NotificationDay, 0),
    INT_PROP("NotificationHour", NotificationHour, 0),
    INT_PROP("FreeGoldCooltime", FreeGoldCooltime, 0),
    INT_PROP("StarBoxOpenCount", StarBoxOpenCount, 0),
    INT_PROP("SavingCoin", SavingCoin, 0),
    INT_PROP("PrimiumTicketStar", PrimiumTicketStar, 0),
    INT_PROP("PrimiumTicketLevel", PrimiumTicketLevel, 1),
    INT_PROP("PrimiumTicketReceiveLevel_primium", PrimiumTicketReceiveLevel_primium, 0),
    INT_PROP("PrimiumTicketReceiveLevel_free", PrimiumTicketReceiveLevel_free, 0),
};

// Both defaults occur here, with music, sound and push starting as true. A load that ignored the
// store and returned one fixed value would therefore fail on some row.
const std::vector<FlagProp> kFlags = {
    FLAG_PROP("IsDailyRoulette", IsDailyRoulette, false),
    FLAG_PROP("IsAdsRoulette", IsAdsRoulette, false),
    FLAG_PROP("IsRateUs", IsRateUs, false),
    FLAG_PROP("IsSeeLimitedPackage", IsSeeLimitedPackage, false),
    FLAG_PROP("IsBuyLimitedPackage", IsBuyLimitedPackage, false),
    FLAG_PROP("IsCheckDelayTgLimitedPackage", IsCheckDelayTgLimitedPackage, false),
    FLAG_PROP("IsPlayBGM", IsPlayBGM, true),
    FLAG_PROP("IsPlaySFX", IsPlaySFX, true),
    FLAG_PROP("IsPush", IsPush, true),
    FLAG_PROP("IsAdsFree", IsAdsFree, false),
    FLAG_PROP("IsTermsOfUse_KR", IsTermsOfUse_KR, false),
    FLAG_PROP("IsTermsOfUse_EU", IsTermsOfUse_EU, false),
    FLAG_PROP("IsGpgsLogin", IsGpgsLogin, false),
    FLAG_PROP("IsTutoBonusStageBox", IsTutoBonusStageBox, false),
    FLAG_PROP("IsBuyPrimiumTicket", IsBuyPrimiumTicket, false),
};

// The order matters: DateFor derives a date from the row's index, and a test below expects the
// text of HotTime_LastGetDateTime1 at index 2. A row inserted before it changes that text.
const std::vector<DateProp> kDates = {
    DATE_PROP("IsSeeLimitedPackage_Shop", IsSeeLimitedPackage_Shop),
    DATE_PROP("PrimiumTicketRewardDate", PrimiumTicketRewardDate),
    DATE_PROP("HotTime_LastGetDateTime1", HotTime_LastGetDateTime1),
    DATE_PROP("HotTime_LastGetDateTime2", HotTime_LastGetDateTime2),
};

// Gives each row its own date: index 2 becomes month 3, day 12, at 23:59:58. The month stays valid
// for up to twelve rows.
DateTime DateFor(size_t i) {
    return {2024, 1 + static_cast<int>(i), 10 + static_cast<int>(i), 23, 59, 58};
}

// Distinct non-default values for everything, written through the setters.
void SetEverything(PlayerData& data) {
    // Each row gets a different number, 100 for PresentLevel up to 152 for the last one, so two
    // swapped keys show up. The numbers must stay below the limits the setters enforce, 3600 for
    // PresentLevel and 9000 for SavingCoin.
    for (size_t i = 0; i < kInts.size(); ++i) (data.*kInts[i].set)(100 + static_cast<int>(i));
    // Flipping each default makes a flag that was not stored differ from the expected value.
    for (const auto& f : kFlags) (data.*f.set)(!f.loadDefault);
    for (size_t i = 0; i < kDates.size(); ++i) (data.*kDates[i].set)(DateFor(i));
    // Stages 1 and 3600 are the two ends of the accepted range.
    data.SetLevelStartCount(1, 3);
    data.SetLevelStartCount(7, 2);
    data.SetLevelStartCount(3600, 1);
    // The switch is changed first, because the save call below is given no value of its own.
    Haptics::SetEnabled(false);  // as the settings popup does
    data.SaveHapticsEnable();
}

// `deviceOnly`: keys that keep their fresh-install value (not carried by the cloud record).
void ExpectEverything(const PlayerData& data, const std::set<std::string>& deviceOnly = {}) {
    // Integers have no device-only exception, so listing an integer key in the set has no effect.
    for (size_t i = 0; i < kInts.size(); ++i)
        EXPECT_EQ((data.*kInts[i].get)(), 100 + static_cast<int>(i)) << kInts[i].key;
    for (const auto& f : kFlags)
        EXPECT_EQ((data.*f.get)(), deviceOnly.count(f.key) ? f.loadDefault : !f.loadDefault)
            << f.key;
    for (size_t i = 0; i < kDates.size(); ++i)
        EXPECT_EQ((data.*kDates[i].get)(), DateFor(i)) << kDates[i].key;
    // Compares the whole map, so an extra stage fails as well as a missing one.
    EXPECT_EQ(data.LevelStarCounts(), (std::map<int, int>{{1, 3}, {7, 2}, {3600, 1}}));
    // SetEverything turned vibration off, so it is expected to be on only when its key is listed
    // as device-only.
    EXPECT_EQ(Haptics::Enabled(), deviceOnly.count("hapticsEnabled") > 0);
}

// The fresh-install counterpart of ExpectEverything, including the derived star total and the
// counter that lives for one run.
void ExpectLoadDefaults(const PlayerData& data) {
    for (const auto& p : kInts) EXPECT_EQ((data.*p.get)(), p.loadDefault) << p.key;
    for (const auto& f : kFlags) EXPECT_EQ((data.*f.get)(), f.loadDefault) << f.key;
    for (const auto& d : kDates) EXPECT_EQ((data.*d.get)(), DateTime{}) << d.key;
    EXPECT_TRUE(data.LevelStarCounts().empty());
    EXPECT_EQ(data.GetTotalStarCount(), 0);
    EXPECT_EQ(data.ClearCount(), 0);
    EXPECT_TRUE(Haptics::Enabled());
}

}  // namespace

TEST_F(PlayerDataTest, FreshInstallReadsEveryLoadDefault) {
    Haptics::SetEnabled(false);  // the stored default turns vibration back on
    PlayerData* data = Create();
    data->LoadData();
    ExpectLoadDefaults(*data);
}

TEST_F(PlayerDataTest, EveryValueIsWrittenThroughUnderItsKeyAndReadBackNextLaunch) {
    PlayerData* data = Create();
    data->LoadData();
    SetEverything(*data);
    data->SetClearCount(5);
    // SaveAllData is not called here, so each setter must have written its value at once. Looking
    // for the check record beside the key shows that the write went through the encrypted layer.
    for (const auto& p : kInts)
        EXPECT_TRUE(PlayerPrefs::HasKey(std::string(p.key) + "_encryption_check")) << p.key;
    for (const auto& f : kFlags)
        EXPECT_TRUE(PlayerPrefs::HasKey(std::string(f.key) + "_encryption_check")) << f.key;
    for (const auto& d : kDates)
        EXPECT_TRUE(PlayerPrefs::HasKey(std::string(d.key) + "_encryption_check")) << d.key;
    for (const char* key :
         {"Star_Level1", "Star_Level7", "Star_Level3600", "hapticsEnabled", "ClearCount"})
        EXPECT_TRUE(PlayerPrefs::HasKey(std::string(key) + "_encryption_check")) << key;
    // Dates are kept in the one fixed form, whatever the device's locale.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("HotTime_LastGetDateTime1"), "2024-03-12 23:59:58");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("IsBuyPrimiumTicket"), "True");

    // Launch() switches vibration on before loading, so finding it off afterwards proves that the
    // value came from the store.
    data = Launch();
    ExpectEverything(*data);
    EXPECT_EQ(data->ClearCount(), 0);  // a counter of one run, never read at boot
}

TEST_F(PlayerDataTest, SaveAllDataWritesTheWholeState) {
    PlayerData* data = Create();
    data->LoadData();
    SetEverything(*data);
    data->SetClearCount(5);
    data->SetStarCount(9);
    // Removes what the setters already wrote, so that whatever the next launch finds was put there
    // by SaveAllData.
    PlayerPrefs::DeleteAll();

    data->SaveAllData();
    // The run's counters were set to 5 and 9 above, yet SaveAllData must leave them out of the
    // store.
    EXPECT_FALSE(PlayerPrefs::HasKey("ClearCount"));
    EXPECT_FALSE(PlayerPrefs::HasKey("StarCount"));
    EXPECT_FALSE(PlayerPrefs::HasKey("StartDay"));
    ExpectEverything(*Launch());
}

TEST_F(PlayerDataTest, StarsKeepTheBestCountPerStage) {
    PlayerData* data = Create();
    data->LoadData();
    data->SetLevelStartCount(4, 2);
    // A worse result is ignored: 2 then 1 stays 2, and the 3 below replaces it.
    data->SetLevelStartCount(4, 1);
    EXPECT_EQ(data->GetLevelStartCount(4), 2);
    data->SetLevelStartCount(4, 3);
    EXPECT_EQ(data->GetLevelStartCount(4), 3);
    // A count of 0 is accepted and makes an entry for this run. The total is 3 + 0 + 2 = 5.
    data->SetLevelStartCount(5, 0);
    data->SetLevelStartCount(6, 2);
    EXPECT_EQ(data->GetTotalStarCount(), 5);

    {
        engine::LogCapture log;
        // Stages outside 1 to 3600 and counts outside 0 to 3 are refused, with one log line for
        // each refusal.
        for (auto [level, count] : {std::pair{0, 1}, {3601, 1}, {-3, 2}, {8, 4}, {8, -1}})
            data->SetLevelStartCount(level, count);
        EXPECT_EQ(log.Lines().size(), 5u);
    }
    // The entries are stages 4, 5 and 6. Stage 5 counts although it holds 0, and the refused stage
    // 8 left nothing behind.
    EXPECT_EQ(data->LevelStarCounts().size(), 3u);
    EXPECT_FALSE(PlayerPrefs::HasKey("Star_Level0"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Star_Level3601"));

    data = Launch();
    EXPECT_EQ(data->GetLevelStartCount(4), 3);
    EXPECT_EQ(data->GetLevelStartCount(6), 2);
    // A stored 0 is not an entry after a restart.
    EXPECT_EQ(data->GetLevelStartCount(5), 0);
    EXPECT_EQ(data->LevelStarCounts().count(5), 0u);
    EXPECT_EQ(data->GetTotalStarCount(), 5);
}

// The stars are read from the listing of the stars keys: keys that name no stage, and the
// check records beside each key, are not stars; a stage whose record does not match reads 0.
TEST_F(PlayerDataTest, OnlyStarsKeysOfStagesAreReadAtLaunch) {
    PlayerData* data = Create();
    data->LoadData();
    data->SetLevelStartCount(9, 3);
    data->SetLevelStartCount(12, 2);
    // These are written through the encrypted layer and so carry matching check records. They must
    // be rejected for their names alone: a leading zero, a sign, a space, trailing text, no
    // number, or a number out of range.
    for (const char* odd : {"Star_Level0", "Star_Level09", "Star_Level3601", "Star_Level7x", "Star_Level",
                            "Star_Level-5", "Star_Level+5", "Star_Level 5", "Star_Level99999999999"})
        EncryptedPlayerPrefs::SetInt(odd, 3);
    PlayerPrefs::SetInt("Star_Level12", 3);  // hand-edited: the check record no longer matches

    data = Launch();
    EXPECT_EQ(data->LevelStarCounts(), (std::map<int, int>{{9, 3}}));
}

TEST_F(PlayerDataTest, SavingCoinIsCappedAtTheSavingBoxCapacity) {
    PlayerData* data = Create();
    data->LoadData();
    // Unlike a level past the end, too large an amount is lowered to the limit and kept: 12000
    // becomes 9000.
    data->SetSavingCoin(12000);
    EXPECT_EQ(data->SavingCoin(), 9000);
    // Reads the stored number directly, to show that the capped amount was saved and not just held
    // in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("SavingCoin"), 9000);
    data->SetSavingCoin(8999);
    EXPECT_EQ(data->SavingCoin(), 8999);
    data->SetSavingCoin(9001);
    EXPECT_EQ(Launch()->SavingCoin(), 9000);
}

TEST_F(PlayerDataTest, PresentLevelNeverGoesPastTheLastStage) {
    PlayerData* data = Create();
    data->LoadData();
    data->SetPresentLevel(3600);
    {
        engine::LogCapture log;
        // Refused values leave the level as it was. The -1 shows this best, since lifting it to
        // the nearest valid level would not give 3600.
        for (int level : {3601, 2147483647, -1}) data->SetPresentLevel(level);
        EXPECT_EQ(log.Lines().size(), 3u);
    }
    EXPECT_EQ(data->PresentLevel(), 3600);
    EXPECT_EQ(Launch()->PresentLevel(), 3600);

    // A level stored past the end by an older build, with a valid integrity record.
    EncryptedPlayerPrefs::SetInt("PresentLevel", 2147483647);
    // Loading is more lenient than the setter: a level beyond the end is brought down to 3600, so
    // the player keeps the progress.
    EXPECT_EQ(Launch()->PresentLevel(), 3600);
}

TEST_F(PlayerDataTest, DateTextThatIsNotAValidDateReadsAsNeverSet) {
    // The texts are stored with valid check records, so it is the date parser that has to turn
    // them down. It accepts one exact form and a real calendar day, with nothing after it.
    const char* bad[] = {
        "garbage",
        "3/5/2024 10:00:00 PM",  // a locale's general form
        "2024-02-30 10:00:00",   // no such day
        "2024-13-01 10:00:00",
        "2024-01-01 24:00:00",
        "0000-01-01 00:00:00",
        "2024-01-01 10:00:00 extra",
        "2024-01-01",
        " ",
    };
    Create();  // installs the key table for the writes below
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EncryptedPlayerPrefs::SetString("HotTime_LastGetDateTime1", text);
        // Capturing starts after the write, so the message found below comes from the launch.
        engine::LogCapture log;
        EXPECT_EQ(Launch()->HotTime_LastGetDateTime1(), DateTime{});
        EXPECT_TRUE(log.Contains("treated as never set"));
    }
    // 2024 is a leap year, so 29 February passes where 30 February was refused above.
    EncryptedPlayerPrefs::SetString("HotTime_LastGetDateTime1", "2024-02-29 07:08:09");
    EXPECT_EQ(Launch()->HotTime_LastGetDateTime1(), (DateTime{2024, 2, 29, 7, 8, 9}));
}

TEST_F(PlayerDataTest, HandEditedValuesReadTheirDefaultsAndBootGoesOn) {
    PlayerData* data = Create();
    data->LoadData();
    data->SetGold(500);
    data->SetIsBuyPrimiumTicket(true);
    data->SetHotTime_LastGetDateTime1({2024, 5, 6, 7, 8, 9});
    data->SaveHapticsEnable(false);
    // Writing past the encrypted layer changes the value but leaves the old check record beside
    // it. The mismatch makes the load fall back to the default, even for a value that is well
    // formed.
    PlayerPrefs::SetInt("Gold", 5000);
    PlayerPrefs::SetString("IsBuyPrimiumTicket", "true");
    PlayerPrefs::SetString("HotTime_LastGetDateTime1", "2099-05-06 07:08:09");
    PlayerPrefs::SetString("hapticsEnabled", "False ");

    data = Launch();
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_FALSE(data->IsBuyPrimiumTicket());
    EXPECT_EQ(data->HotTime_LastGetDateTime1(), DateTime{});
    EXPECT_TRUE(Haptics::Enabled());
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 5000);  // nothing is repaired until the next write
}

TEST_F(PlayerDataTest, BoolTextOtherThanTrueOrFalseReadsTheDefault) {
    Create();
    // The check records match here, so the fallback comes from the text itself. The two keys have
    // opposite defaults, false and true, which shows that each one falls back to its own.
    for (const char* text : {"yes", "1", ""}) {
        SCOPED_TRACE(text);
        EncryptedPlayerPrefs::SetString("IsBuyPrimiumTicket", text);
        EncryptedPlayerPrefs::SetString("hapticsEnabled", text);
        PlayerData* data = Launch();
        EXPECT_FALSE(data->IsBuyPrimiumTicket());
        EXPECT_TRUE(Haptics::Enabled());
    }
}

TEST_F(PlayerDataTest, CloudRecordCarriesEveryValueButTheDeviceOnes) {
    PlayerData* data = Create();
    data->LoadData();
    SetEverything(*data);
    std::string error;
    // The record goes through its JSON text, so a value lost in writing or in parsing fails below.
    const auto record = game::SaveDataClass::FromJson(data->ToJsonData(), error);
    ASSERT_TRUE(record) << error;

    // Starts again from an empty store, so the values found after SetCloudData can only have come
    // from the record.
    PlayerPrefs::DeleteAll();
    data = Launch();
    data->SetCloudData(*record);
    // These keep the receiving device's values, here the defaults: not logged in, push on and
    // vibration on.
    const std::set<std::string> deviceOnly = {"IsGpgsLogin", "IsPush", "hapticsEnabled"};
    ExpectEverything(*data, deviceOnly);
    // A second launch shows that applying the record also saved it to the store.
    ExpectEverything(*Launch(), deviceOnly);
}
