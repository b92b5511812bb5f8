/*
 * Drives GpgsManager through launches, sign-ins, achievements and platform screens against the
 * engine's GameServices. A launch reloads the player data, resets the platform and calls InitGPGS,
 * which signs in by itself when the player data remembers a successful sign-in. Platform answers
 * arrive on later frames, so the tests make a request, run some frames and then check. The
 * login-loading flag and the stage number are static and outlive a manager, which is why the
 * fixture puts them back.
 */
#include "_Module/GpgsManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "_GamePlay/StageManager.h"
#include "engine/GameServices.h"
#include "game/_Small Function/PlayerDataFixture.h"

using engine::GameServices;
using game::GpgsManager;
using game::PlayerData;
using Ids = std::set<std::string>;

namespace {

class GpgsManagerTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        GameServices::Reset();
        GameServices::SetDataDir(platformDir.path());
        GpgsManager::IsLoginLoading = false;
    }
    void TearDown() override {
        GameServices::Reset();
        GameServices::SetDataDir({});
        game::StageManager::StageNumber = 0;
        PlayerDataTest::TearDown();
    }
    // A launch: player data from the store, the platform from its folder, then InitGPGS.
    GpgsManager* LaunchGame() {
        // The player data comes first because InitGPGS decides from it whether to sign in. Both
        // pointers are replaced on each launch, so a pointer copied from an earlier one must not
        // be used.
        data = Launch();
        GameServices::Reset();
        GameServices::SetDataDir(platformDir.path());
        gpgs = engine::GameObject::Create("Gpgs")->AddComponent<GpgsManager>();
        gpgs->InitGPGS();
        return gpgs;
    }
    // Three frames are enough for a sign-in's answer to arrive and its callback to run.
    void Settle() { rt().RunFrames(3); }
    // A set makes the comparison independent of the order in which achievements were reported.
    Ids Reported() const {
        const auto& r = GameServices::ReportedAchievements();
        return {r.begin(), r.end()};
    }

    TempDir platformDir{"tp-gpgs"};
    PlayerData* data = nullptr;
    GpgsManager* gpgs = nullptr;
};

}  // namespace

TEST_F(GpgsManagerTest, AchievementsFollowStageAndStarThresholds) {
    struct Row {
        int stage;
        int stars;  // spread over stages 1..stage
        Ids expected;
    };
    const Row rows[] = {
        {9, 27, {}},
        {10, 30, {"achievement_clear_stage_10"}},
        {120, 250, {"achievement_clear_stage_10", "achievement_clear_stage_50",
                    "achievement_clear_stage_100", "achievement_collect_stars_100",
                    "achievement_collect_stars_200"}},
        {3000, 5000, {}},  // filled below: every achievement
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage);
        LaunchGame();
        // Fills stages from 1 with three stars each until the stars run out. For 250 stars, stages
        // 1 to 83 take 249 and stage 84 gets the last one.
        for (int level = 1, left = r.stars; level <= r.stage && left > 0; ++level, left -= 3)
            data->SetLevelStartCount(level, std::min(3, left));
        game::StageManager::StageNumber = r.stage;
        // Clears whatever the launch reported, so the check sees the result of UpdateRecord alone.
        GameServices::Reset();
        gpgs->UpdateRecord();
        Ids expected = r.expected;
        // The full set is read from the manager's own two tables, so new thresholds are covered as
        // long as 3000 stages and 5000 stars reach them.
        if (r.stage == 3000)
            for (const auto* table : {&gpgs->clearStage_achieveIDAOS_lst, &gpgs->collectStars_achieveIDAOS_lst})
                for (const auto& [threshold, id] : *table) expected.insert(id);
        EXPECT_EQ(Reported(), expected);
        // Wipes the stored stars, or the next row would start with this row's total.
        engine::PlayerPrefs::DeleteAll();
    }
}

TEST_F(GpgsManagerTest, OnlyASuccessfulSignInSignsInByItselfOnTheNextLaunch) {
    LaunchGame();
    EXPECT_FALSE(GameServices::IsAuthenticated());  // never signed in: no automatic try
    std::optional<bool> answer;
    gpgs->LoginGPGS([&](bool ok) { answer = ok; });
    // The flag goes up inside the call, while the answer still waits for a later frame.
    EXPECT_TRUE(GpgsManager::IsLoginLoading);
    Settle();
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(GpgsManager::IsLoginLoading);
    EXPECT_TRUE(data->IsGpgsLogin());

    // The platform's session ended between runs; the player data says to sign in again.
    GameServices::SignOut();
    LaunchGame();
    // Already true before a frame has run, so the sign-in was started by InitGPGS itself.
    EXPECT_TRUE(GpgsManager::IsLoginLoading);
    Settle();
    EXPECT_TRUE(GameServices::IsAuthenticated());

    // Logging out also has to change the remembered state, or the next launch would sign in again.
    gpgs->LogoutGPGS();
    EXPECT_FALSE(gpgs->bLogin());
    LaunchGame();
    Settle();
    EXPECT_FALSE(GameServices::IsAuthenticated());
    EXPECT_FALSE(GpgsManager::IsLoginLoading);

    // A failed sign-in is remembered as signed out too.
    data->SetIsGpgsLogin(true);
    GameServices::SetSignInAnswer(false);
    gpgs->LoginGPGS();
    Settle();
    EXPECT_FALSE(data->IsGpgsLogin());
    LaunchGame();
    EXPECT_FALSE(GpgsManager::IsLoginLoading);
}

// The second request gets no callback at all, so a caller must not wait for one when the player is
// already signed in. If the flag went up here, no answer would come to lower it.
TEST_F(GpgsManagerTest, SignInWhileSignedInLeavesTheLoadingFlagAlone) {
    LaunchGame();
    gpgs->LoginGPGS();
    Settle();
    int calls = 0;
    gpgs->LoginGPGS([&](bool) { ++calls; });
    EXPECT_FALSE(GpgsManager::IsLoginLoading);
    Settle();
    EXPECT_EQ(calls, 0);
}

TEST_F(GpgsManagerTest, TheScreensOpenOnceSigningInFirstWhenNeeded) {
    struct Case {
        const char* what;
        bool signedIn, signInWorks;
        int shown;
    };
    const Case cases[] = {
        {"signed in: at once", true, true, 1},
        {"signed out: after the sign-in", false, true, 1},
        {"signed out, the sign-in fails: none", false, false, 0},
    };
    for (const bool leaderboard : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (leaderboard ? ", leaderboard" : ", achievements"));
            LaunchGame();
            // Lets an automatic sign-in from the launch finish first, so that the logout below has
            // the last word.
            Settle();
            gpgs->LogoutGPGS();  // whatever the case before left
            if (c.signedIn) {
                // The callback stores the answer through SetbLogin, which the assertion below then
                // reads.
                gpgs->LoginGPGS([this](bool ok) { gpgs->SetbLogin(ok); });
                Settle();
                ASSERT_TRUE(gpgs->bLogin());
            }
            // Set after the preparing sign-in, so it governs the one that opening the screen may
            // start.
            GameServices::SetSignInAnswer(c.signInWorks);
            // Screens are counted as a difference, so earlier openings don't matter.
            const int before =
                leaderboard ? GameServices::LeaderboardScreensShown() : GameServices::AchievementScreensShown();
            if (leaderboard) gpgs->ShowLeaderboardUI();
            else gpgs->ShowAchievementUI();
            Settle();
            EXPECT_EQ((leaderboard ? GameServices::LeaderboardScreensShown() : GameServices::AchievementScreensShown()) -
                          before,
                      c.shown);
            EXPECT_EQ(gpgs->bLogin(), c.signedIn || c.signInWorks);
        }
}
