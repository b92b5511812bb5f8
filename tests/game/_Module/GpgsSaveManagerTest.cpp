/*
 * Tests saving the player's progress to a platform saved game and restoring it, from the request
 * to the message the player sees. SaveToCloud writes the player data as JSON and LoadFromCloud
 * reads it back into the live data and the local store. The answer comes some frames after the
 * call, so a test signs in, makes the request, settles and then reads TextLogSink for the shown
 * terms and closed popups. The tests also write the cloud file directly, to feed in records that
 * the game itself would not produce.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "_Module/GpgsSaveManager.h"
#include "_Module/TextLogSink.h"
#include "engine/GameServices.h"
#include "engine/TempDir.h"
#include "game/_Small Function/PlayerDataFixture.h"

using engine::GameServices;
using engine::PlayerPrefs;
using engine::SavedGameStatus;
using game::GpgsSaveManager;
using game::PlayerData;
using game::TextLogSink;
using Terms = std::vector<std::string>;

namespace {

// Gives each test an empty cloud folder, a clean message sink and a freshly started device. The
// cloud lives in its own folder apart from PlayerPrefs, so clearing the preferences acts as a
// change of device while the saved game stays.
class CloudSaveTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        GameServices::Reset();
        GameServices::SetDataDir(cloudDir.path());
        TextLogSink::Reset();
        StartDevice();
    }
    void TearDown() override {
        GameServices::Reset();
        GameServices::SetDataDir({});
        TextLogSink::Reset();
        PlayerDataTest::TearDown();
    }

    // The boot scene's services on a launch from the current store.
    void StartDevice() {
        data = Launch();
        manager = engine::GameObject::Create("GpgsSaveManager")->AddComponent<GpgsSaveManager>();
    }
    // The sign-in is answered on the next frame, hence the step before the check. It goes straight
    // to the platform and not through GpgsManager.
    void SignIn() {
        GameServices::Authenticate(nullptr);
        rt().Step();
        ASSERT_TRUE(GameServices::IsAuthenticated());
    }
    // Runs until the request has been answered (or the frames run out).
    void Settle() {
        for (int i = 0; i < 10; ++i) rt().Step();
    }
    // Binary mode keeps the bytes exactly as given, which the zero-byte and invalid text cases
    // rely on. The temporary stream closes at the end of the statement, so the file is complete
    // before a load starts.
    void WriteCloud(const std::string& bytes) {
        std::ofstream(GameServices::SavedGamePath("SaveData"), std::ios::binary) << bytes;
    }
    std::string ReadCloud() {
        std::ifstream in(GameServices::SavedGamePath("SaveData"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Sets a mix of numbers, flags, dates and stars, chosen to differ from what a new player has.
    // The stars leave a gap from stage 4 to 9 and add up to 3 + 2 + 3 + 1 = 9.
    void Progress(PlayerData& d) {
        d.SetPresentLevel(12);
        d.SetGold(345);
        d.SetItemColor(6);
        d.SetNumLanguage(3);
        d.SetIsPlayBGM(false);
        d.SetRouletteHour(17);
        d.SetWorldMapMinute(42);
        d.SetRewardSecond(9);
        d.SetSavingCoin(700);
        d.SetIsBuyPrimiumTicket(true);
        d.SetPrimiumTicketLevel(4);
        d.SetPrimiumTicketRewardDate({2024, 6, 1, 8, 0, 0});
        d.SetHotTime_LastGetDateTime2({2024, 6, 2, 20, 30, 0});
        d.SetIsSeeLimitedPackage_Shop({2024, 6, 3, 1, 2, 3});
        d.SetIsCheckDelayTgLimitedPackage(true);
        d.SetIsSeeLimitedPackage_MissionFail(2);
        d.SetLevelStartCount(1, 3);
        d.SetLevelStartCount(2, 2);
        d.SetLevelStartCount(3, 3);
        d.SetLevelStartCount(10, 1);
    }

    TempDir cloudDir{"tp-cloud"};
    PlayerData* data = nullptr;
    GpgsSaveManager* manager = nullptr;
};

}  // namespace

TEST_F(CloudSaveTest, SaveThenLoadOnAnotherDeviceBringsTheProgressBack) {
    Progress(*data);
    // Set to true on purpose: the restored device has to end up signed out even so.
    data->SetIsGpgsLogin(true);
    SignIn();
    manager->SaveToCloud("SaveData");
    EXPECT_TRUE(TextLogSink::ShownTerms().empty());  // answered later, not inside the call
    Settle();
    EXPECT_EQ(TextLogSink::ShownTerms(), Terms{"SuccessSave"});
    EXPECT_EQ(TextLogSink::ClosedPopups(), 1);
    // saveString keeps the text that was sent, so it must match the cloud file byte for byte.
    EXPECT_EQ(manager->saveString, ReadCloud());
    const std::string saved = data->ToJsonData();

    // A fresh install on another device, signed out of the record's view, with push off.
    PlayerPrefs::DeleteAll();
    StartDevice();
    // Push is a device setting, so the load has to leave this false alone.
    data->SetIsPush(false);
    TextLogSink::Reset();
    manager->LoadFromCloud("SaveData");
    Settle();
    EXPECT_EQ(TextLogSink::ShownTerms(), Terms{"SuccessLoad"});
    EXPECT_EQ(TextLogSink::ClosedPopups(), 0);  // the success popup closes the spinner itself

    // Runs twice, on the live data right after the load and on data from a new launch. The second
    // run fails if a value was restored in memory but not stored.
    auto expectRestored = [&](const PlayerData& d) {
        EXPECT_EQ(d.PresentLevel(), 12);
        EXPECT_EQ(d.Gold(), 345);
        EXPECT_EQ(d.ItemColor(), 6);
        // Progress doesn't touch the hammer count, so this is the starting amount surviving the
        // trip.
        EXPECT_EQ(d.ItemHammer(), 1);
        EXPECT_EQ(d.NumLanguage(), 3);
        EXPECT_FALSE(d.IsPlayBGM());
        EXPECT_EQ(d.RouletteHour(), 17);
        EXPECT_EQ(d.WorldMapMinute(), 42);
        EXPECT_EQ(d.RewardSecond(), 9);
        EXPECT_EQ(d.SavingCoin(), 700);
        EXPECT_TRUE(d.IsBuyPrimiumTicket());
        EXPECT_EQ(d.PrimiumTicketLevel(), 4);
        EXPECT_EQ(d.PrimiumTicketRewardDate(), (engine::DateTime{2024, 6, 1, 8, 0, 0}));
        EXPECT_EQ(d.HotTime_LastGetDateTime2(), (engine::DateTime{2024, 6, 2, 20, 30, 0}));
        EXPECT_EQ(d.IsSeeLimitedPackage_Shop(), (engine::DateTime{2024, 6, 3, 1, 2, 3}));
        EXPECT_TRUE(d.IsCheckDelayTgLimitedPackage());
        EXPECT_EQ(d.IsSeeLimitedPackage_MissionFail(), 2);
        EXPECT_EQ(d.GetLevelStartCount(10), 1);
        EXPECT_EQ(d.GetTotalStarCount(), 9);
        // Device values.
        EXPECT_FALSE(d.IsGpgsLogin());
        EXPECT_FALSE(d.IsPush());
    };
    expectRestored(*data);
    expectRestored(*Launch());  // and written through
    // Compares the star arrays as parsed JSON, so spacing in the text plays no part.
    EXPECT_EQ(nlohmann::json::parse(saved)["_levelStarCount"],
              nlohmann::json::parse(Launch()->ToJsonData())["_levelStarCount"]);
}

TEST_F(CloudSaveTest, RecordCarriesEveryStageUpToTheHighestWithStars) {
    Progress(*data);
    const auto json = nlohmann::json::parse(data->ToJsonData());
    // Entry 0 is stage 1. The array ends at stage 10, the highest with stars, and the unplayed
    // stages 4 to 9 are written as 0 to keep the positions right.
    EXPECT_EQ(json["_levelStarCount"], nlohmann::json({3, 2, 3, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(json["_isGpgsLogin"], 0);
    // This key stays 0 although the stages hold nine stars; the stars travel in the array.
    EXPECT_EQ(json["_StarCount"], 0);
    EXPECT_EQ(json["isSeeLimitedPackage_Shop"], "2024-06-03 01:02:03");
    // The record's keys in their fixed order.
    std::vector<std::string> keys;
    // ordered_json keeps the keys as they stand in the text, whereas plain json would sort them by
    // name and hide a changed order.
    const auto ordered = nlohmann::ordered_json::parse(data->ToJsonData());
    for (const auto& [key, value] : ordered.items()) keys.push_back(key);
    ASSERT_EQ(keys.size(), 74u);
    EXPECT_EQ(keys.front(), "_presentLevel");
    EXPECT_EQ(keys[6], "_levelStarCount");
    EXPECT_EQ(keys[31], "_RouletteDay");
    EXPECT_EQ(keys.back(), "isSeeLimitedPackage_MissionFail");
}

TEST_F(CloudSaveTest, RestoreReplacesListedStagesAndKeepsTheRest) {
    data->SetLevelStartCount(1, 3);
    data->SetLevelStartCount(2, 2);
    data->SetLevelStartCount(40, 3);
    SignIn();
    // Three entries cover stages 1 to 3. The 0 for stage 2 replaces its two stars, so a restore
    // can lower a count, and stage 40 lies past the end of the array and keeps its three.
    WriteCloud(R"({"_levelStarCount": [1, 0, 3]})");
    manager->LoadFromCloud("SaveData");
    Settle();
    ASSERT_EQ(TextLogSink::ShownTerms(), Terms{"SuccessLoad"});
    EXPECT_EQ(data->GetLevelStartCount(1), 1);
    EXPECT_EQ(data->GetLevelStartCount(2), 0);
    EXPECT_EQ(data->GetLevelStartCount(3), 3);
    EXPECT_EQ(data->GetLevelStartCount(40), 3);
    // The same must hold after a relaunch, for a replaced stage as well as for a kept one.
    PlayerData* after = Launch();
    EXPECT_EQ(after->GetLevelStartCount(1), 1);
    EXPECT_EQ(after->GetLevelStartCount(40), 3);
}

TEST_F(CloudSaveTest, RestoreKeepsValuesWithinWhatTheGameHolds) {
    // More entries than there are stages, with one value above and one below the range of 0 to 3.
    // The 7 becomes 3, the -4 becomes 0, entries past stage 3600 are dropped, and 12000 saving
    // coins are cut to 9000. The record still loads.
    std::vector<int> stars(5000, 2);
    stars[0] = 7;
    stars[1] = -4;
    nlohmann::json record = {{"_levelStarCount", stars}, {"_savingCoin", 12000}};
    SignIn();
    WriteCloud(record.dump());
    manager->LoadFromCloud("SaveData");
    Settle();
    ASSERT_EQ(TextLogSink::ShownTerms(), Terms{"SuccessLoad"});
    EXPECT_EQ(data->GetLevelStartCount(1), 3);
    EXPECT_EQ(data->GetLevelStartCount(2), 0);
    EXPECT_EQ(data->GetLevelStartCount(3600), 2);
    EXPECT_EQ(data->LevelStarCounts().rbegin()->first, 3600);
    EXPECT_EQ(data->SavingCoin(), 9000);
    // The extra stages must not reach the store either, where they would come back on the next
    // launch.
    EXPECT_FALSE(PlayerPrefs::HasKey("Star_Level3601"));
}

TEST_F(CloudSaveTest, GarbledOrTamperedRecordIsRefusedAndLocalStateIsUntouched) {
    Progress(*data);
    const std::string before = data->ToJsonData();
    SignIn();
    const std::string good = before;
    // Covers text that isn't a JSON object, a record cut in half, wrong types, invalid UTF-8 and
    // an empty file. The two large gold values fall just outside 32 bits: 4294967296 is 2 to the
    // 32nd, whose low 32 bits are 0, and -2147483649 is one below the smallest signed value.
    const std::string cases[] = {
        "not json",
        "[1, 2, 3]",
        "\"text\"",
        good.substr(0, good.size() / 2),
        R"({"_gold": "lots"})",
        R"({"_gold": 1.5})",
        R"({"_gold": 4294967296})",
        R"({"_gold": -2147483649})",
        R"({"_levelStarCount": [1, "x"]})",
        R"({"_levelStarCount": 3})",
        R"({"_buyprimiumTicket": 1})",
        R"({"_primiumTicketRewardDate": 5})",
        R"({"isSeeLimitedPackage_Shop": null})",
        std::string("{\"isSeeLimitedPackage_Shop\": \"\xff\xfe\"}"),
        std::string(""),  // written with zero bytes
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        TextLogSink::Reset();
        WriteCloud(text);
        manager->LoadFromCloud("SaveData");
        Settle();
        EXPECT_EQ(TextLogSink::ShownTerms(), Terms{"Failed Load"});
        EXPECT_EQ(TextLogSink::ClosedPopups(), 1);
        // Comparing the whole record shows that a refused load changed no field it carries, not
        // just the one that was bad.
        EXPECT_EQ(data->ToJsonData(), before);
    }
    // A last launch checks that the refused loads left nothing in the store.
    EXPECT_EQ(Launch()->ToJsonData(), before);
}

TEST_F(CloudSaveTest, BadDateTextInARecordReadsAsNeverSet) {
    data->SetHotTime_LastGetDateTime1({2024, 1, 1, 0, 0, 0});
    data->SetIsSeeLimitedPackage_Shop({2024, 1, 1, 0, 0, 0});
    SignIn();
    // Neither date can be read: the first has a different layout, and February 2024 has 29 days.
    // Unlike a date of the wrong JSON type, unreadable date text doesn't refuse the record, so the
    // gold still arrives and both dates fall back to the default DateTime.
    WriteCloud(R"({"_gold": 5, "hotTime_LastGetDateTime1": "1/1/2024 12:00:00 AM",
                   "isSeeLimitedPackage_Shop": "2024-02-30 00:00:00"})");
    manager->LoadFromCloud("SaveData");
    Settle();
    ASSERT_EQ(TextLogSink::ShownTerms(), Terms{"SuccessLoad"});
    EXPECT_EQ(data->Gold(), 5);
    EXPECT_EQ(data->HotTime_LastGetDateTime1(), engine::DateTime{});
    EXPECT_EQ(data->IsSeeLimitedPackage_Shop(), engine::DateTime{});
}

TEST_F(CloudSaveTest, SignedOutPlayerCanNeitherSaveNorLoad) {
    Progress(*data);
    const std::string before = data->ToJsonData();
    // The cloud holds a valid record, so the load fails for want of a sign-in and not for want of
    // data.
    WriteCloud(R"({"_gold": 99999})");
    manager->SaveToCloud("SaveData");
    manager->LoadFromCloud("SaveData");
    Settle();
    // Both requests are answered, in the order they were made, and each closes its popup.
    EXPECT_EQ(TextLogSink::ShownTerms(), (Terms{"Failed Save", "Failed Load"}));
    EXPECT_EQ(TextLogSink::ClosedPopups(), 2);
    EXPECT_EQ(ReadCloud(), R"({"_gold": 99999})");
    EXPECT_EQ(data->ToJsonData(), before);
}

TEST_F(CloudSaveTest, PlatformFailuresEndWithTheMatchingMessage) {
    Progress(*data);
    const std::string before = data->ToJsonData();
    SignIn();
    WriteCloud(R"({"_gold": 1})");
    // Names the platform step that fails, the request that reaches it and the message expected.
    // Opening is common to saving and loading, so it appears once for each.
    struct Case {
        GameServices::Step step;
        bool saving;
        const char* term;
    };
    const Case cases[] = {
        {GameServices::Step::Open, true, "Failed Save"},
        {GameServices::Step::Open, false, "Failed Load"},
        {GameServices::Step::Commit, true, "Failed Save"},
        {GameServices::Step::Read, false, "Failed Load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        TextLogSink::Reset();
        GameServices::FailStep(c.step, SavedGameStatus::TimeoutError);
        if (c.saving)
            manager->SaveToCloud("SaveData");
        else
            manager->LoadFromCloud("SaveData");
        Settle();
        // Setting the step back to Success removes the failure before the next row runs.
        GameServices::FailStep(c.step, SavedGameStatus::Success);
        EXPECT_EQ(TextLogSink::ShownTerms(), Terms{c.term});
        EXPECT_EQ(TextLogSink::ClosedPopups(), 1);
        // Holds for the failed saves too: an open or commit that fails leaves the earlier cloud
        // record in place.
        EXPECT_EQ(ReadCloud(), R"({"_gold": 1})");
        EXPECT_EQ(data->ToJsonData(), before);
    }

    TextLogSink::Reset();
    // Here the saved-game client itself is absent, so the load fails without any step being set to
    // fail.
    GameServices::SetSavedGameClientPresent(false);
    manager->LoadFromCloud("SaveData");
    Settle();
    EXPECT_EQ(TextLogSink::ShownTerms(), Terms{"Failed Load"});
}

// A player who has never saved gets no message and no closed popup, unlike a file that exists with
// zero bytes, which counts as a failed load.
TEST_F(CloudSaveTest, NothingEverSavedEndsQuietly) {
    SignIn();
    manager->LoadFromCloud("SaveData");
    Settle();
    EXPECT_TRUE(TextLogSink::ShownTerms().empty());
    EXPECT_EQ(TextLogSink::ClosedPopups(), 0);
}

TEST_F(CloudSaveTest, ASecondRequestDoesNotTurnTheFirstIntoALoad) {
    Progress(*data);
    SignIn();
    WriteCloud(R"({"_gold": 1})");
    manager->SaveToCloud("SaveData");
    manager->LoadFromCloud("SaveData");
    // The flag is shared by the whole manager and already describes the load, while the save is
    // still waiting for its answer. The save therefore can't rely on it to know what it was, or
    // the terms below would not begin with SuccessSave.
    EXPECT_FALSE(manager->m_saving);
    Settle();
    EXPECT_EQ(TextLogSink::ShownTerms(), (Terms{"SuccessSave", "SuccessLoad"}));
    // The save landed before the load read it, so the load brought back the same progress.
    EXPECT_EQ(data->Gold(), 345);
    EXPECT_EQ(nlohmann::json::parse(ReadCloud())["_gold"], 345);
}

TEST_F(CloudSaveTest, AnswerForADestroyedManagerIsDropped) {
    SignIn();
    manager->SaveToCloud("SaveData");
    // Destroyed between the request and its answer, so the answer arrives with no manager left to
    // handle it. It must neither show a message nor touch the destroyed object.
    engine::GameObject::Destroy(manager->gameObject());
    Settle();
    EXPECT_TRUE(TextLogSink::ShownTerms().empty());
}
