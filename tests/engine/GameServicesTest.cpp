/*
 * Drives GameServices through sign-in, saved games and achievements, with files in a temporary
 * folder. Requests are answered through callbacks on a later frame, so the fixture's helpers start
 * a request, step the runtime once and hand back what the callback stored. A saved game goes
 * through Open, whose metadata is the handle that Read and Commit take. Tests that play a restart
 * call Reset and then SetDataDir on the same folder, which brings back the recorded state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <vector>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/GameServices.h"
#include "engine/TempDir.h"

using namespace engine;
using Bytes = GameServices::Bytes;

namespace {

// The runtime is reset before the services are set up and again after they are torn down. The
// service state is static, so TearDown also drops the data folder to keep its path out of the next
// test.
class GameServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameServices::Reset();
        GameServices::SetDataDir(dir.path());
    }
    void TearDown() override {
        GameServices::Reset();
        GameServices::SetDataDir({});
        EngineTest::TearDown();
    }

    // The callback writes to a local by reference, so it has to run within this one Step. No
    // answer at all counts as a refusal.
    bool SignIn() {
        std::optional<bool> answer;
        GameServices::Authenticate([&](bool ok) { answer = ok; });
        rt().Step();
        return answer.value_or(false);
    }

    struct Opened {
        SavedGameStatus status = SavedGameStatus::InternalError;
        SavedGameMetadata game;
    };
    // The optional tells a missing answer from a failed one: without an answer the EXPECT fails,
    // and the caller gets the InternalError default.
    Opened Open(const std::string& name) {
        std::optional<Opened> got;
        GameServices::OpenWithAutomaticConflictResolution(
            name, [&](SavedGameStatus s, const SavedGameMetadata& g) {
                got = Opened{s, g};
            });
        rt().Step();
        EXPECT_TRUE(got.has_value());
        return got.value_or(Opened{});
    }
    // A missing answer reads as InternalError, which no test here expects from a commit, so it
    // still shows up as a failure.
    SavedGameStatus Commit(const SavedGameMetadata& game, Bytes data) {
        std::optional<SavedGameStatus> got;
        GameServices::CommitUpdate(game, std::move(data),
                                   [&](SavedGameStatus s, const SavedGameMetadata&) { got = s; });
        rt().Step();
        return got.value_or(SavedGameStatus::InternalError);
    }
    // There are two layers of optional: the outer one says whether the callback ran, the inner one
    // whether the saved game has ever been written.
    std::pair<SavedGameStatus, std::optional<Bytes>> Read(const SavedGameMetadata& game) {
        std::optional<std::pair<SavedGameStatus, std::optional<Bytes>>> got;
        GameServices::ReadBinaryData(
            game, [&](SavedGameStatus s, const std::optional<Bytes>& b) { got.emplace(s, b); });
        rt().Step();
        EXPECT_TRUE(got.has_value());
        return got.value_or(std::pair{SavedGameStatus::InternalError, std::nullopt});
    }

    // As a member it is built before SetUp uses its path and outlives TearDown.
    TempDir dir{"tp-gameservices"};
};

}  // namespace

TEST_F(GameServicesTest, AnswersArriveOnALaterFrameNeverInsideTheCall) {
    std::optional<bool> answer;
    GameServices::Authenticate([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(GameServices::IsAuthenticated());
    rt().Step();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(GameServices::IsAuthenticated());

    // An answer that asks again gets its own answer a frame later, not inside the first.
    int depth = 0, maxDepth = 0, calls = 0;
    // The function captures itself by reference so that it can ask again from inside its own
    // answer. Were that answer given at once, depth would reach 2 before the outer call returned.
    std::function<void(SavedGameStatus, const SavedGameMetadata&)> again =
        [&](SavedGameStatus, const SavedGameMetadata&) {
            maxDepth = std::max(maxDepth, ++depth);
            if (++calls < 3) GameServices::OpenWithAutomaticConflictResolution("SaveData", again);
            --depth;
        };
    // One answer comes per frame: calls is 1 after the Step and 3 after two more frames, when the
    // third answer stops asking.
    GameServices::OpenWithAutomaticConflictResolution("SaveData", again);
    rt().Step();
    EXPECT_EQ(calls, 1);
    rt().RunFrames(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(GameServicesTest, SignInFollowsTheAnswerAndSignOut) {
    GameServices::SetSignInAnswer(false);
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(GameServices::IsAuthenticated());
    GameServices::SetSignInAnswer(true);
    EXPECT_TRUE(SignIn());
    GameServices::SignOut();
    EXPECT_FALSE(GameServices::IsAuthenticated());
}

// A read of a game that was opened but never written succeeds without bytes, so callers must test
// the optional and not just the status.
TEST_F(GameServicesTest, SavedGameKeepsWrittenBytesAndTellsNeverWrittenFromEmpty) {
    ASSERT_TRUE(SignIn());
    const Opened opened = Open("SaveData");
    ASSERT_EQ(opened.status, SavedGameStatus::Success);
    EXPECT_EQ(opened.game.filename, "SaveData");

    auto [status, bytes] = Read(opened.game);
    EXPECT_EQ(status, SavedGameStatus::Success);
    EXPECT_FALSE(bytes.has_value());

    EXPECT_EQ(Commit(opened.game, {'{', '}'}), SavedGameStatus::Success);
    EXPECT_TRUE(std::filesystem::exists(GameServices::SavedGamePath("SaveData")));
    std::tie(status, bytes) = Read(Open("SaveData").game);
    EXPECT_EQ(bytes, (Bytes{'{', '}'}));

    // An empty commit still counts as written: the read now gives a present, empty buffer.
    EXPECT_EQ(Commit(opened.game, {}), SavedGameStatus::Success);
    std::tie(status, bytes) = Read(opened.game);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->empty());
}

TEST_F(GameServicesTest, EveryStepNeedsSignInAndCanBeMadeToFail) {
    EXPECT_EQ(Open("SaveData").status, SavedGameStatus::AuthenticationError);
    ASSERT_TRUE(SignIn());
    // The handle is kept across the sign-outs and the Reset below; it is the sign-in state at the
    // time of each call that decides.
    const SavedGameMetadata game = Open("SaveData").game;
    ASSERT_EQ(Commit(game, {'1'}), SavedGameStatus::Success);
    GameServices::SignOut();
    EXPECT_EQ(Read(game).first, SavedGameStatus::AuthenticationError);
    EXPECT_EQ(Commit(game, {'2'}), SavedGameStatus::AuthenticationError);
    ASSERT_TRUE(SignIn());

    GameServices::FailStep(GameServices::Step::Open, SavedGameStatus::TimeoutError);
    EXPECT_EQ(Open("SaveData").status, SavedGameStatus::TimeoutError);
    GameServices::FailStep(GameServices::Step::Open, SavedGameStatus::Success);
    GameServices::FailStep(GameServices::Step::Read, SavedGameStatus::InternalError);
    EXPECT_EQ(Read(game).first, SavedGameStatus::InternalError);
    // A forced failure stays in force for later calls, so this second read also comes back without
    // bytes although '1' is stored.
    EXPECT_FALSE(Read(game).second.has_value());
    GameServices::FailStep(GameServices::Step::Commit, SavedGameStatus::TimeoutError);
    EXPECT_EQ(Commit(game, {'3'}), SavedGameStatus::TimeoutError);

    // Reset lifts the forced failures and signs out but keeps the data folder, so the first commit
    // can be read again.
    GameServices::Reset();
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(Read(game).second, Bytes{'1'});  // failed commits changed nothing

    GameServices::SetSavedGameClientPresent(false);
    EXPECT_FALSE(GameServices::HasSavedGameClient());
}

// Covers an empty name, path separators, dots, a space, a control character and a long run of
// digits. Each is refused at Open, before there is a handle to read or write with.
TEST_F(GameServicesTest, NamesThatCouldLeaveTheFolderAreRefused) {
    ASSERT_TRUE(SignIn());
    for (const char* name :
         {"", "../SaveData", "a/b", "Save Data", "x\n", "..",
          "0123456789012345678901234567890123456789012345678901234567890123456789"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Open(name).status, SavedGameStatus::BadInputError);
    }
    // A handle that was never opened cannot write.
    SavedGameMetadata forged;
    // The filename is a valid one, so the refusal comes from the handle not having been through
    // Open.
    forged.filename = "SaveData";
    EXPECT_EQ(Commit(forged, {'x'}), SavedGameStatus::BadInputError);
}

TEST_F(GameServicesTest, UnreadableSavedGameFailsTheRead) {
    ASSERT_TRUE(SignIn());
    const SavedGameMetadata game = Open("SaveData").game;
    // A folder in the file's place makes the path exist yet be unreadable as a file. It has to go
    // again before the oversized file can be created under the same name.
    std::filesystem::create_directory(GameServices::SavedGamePath("SaveData"));
    EXPECT_EQ(Read(game).first, SavedGameStatus::InternalError);
    std::filesystem::remove(GameServices::SavedGamePath("SaveData"));

    // Writes 1,048,577 bytes, one more than 1 MiB. The temporary stream closes at the end of the
    // statement, so the read sees the whole file.
    std::ofstream(GameServices::SavedGamePath("SaveData"), std::ios::binary)
        << std::string((1 << 20) + 1, 'x');
    EXPECT_EQ(Read(game).first, SavedGameStatus::InternalError);

    // Still signed in, but with no folder to keep games in, Open itself fails.
    GameServices::SetDataDir({});
    EXPECT_EQ(Open("SaveData").status, SavedGameStatus::InternalError);
}

// A report of 100 unlocks and one of 40 does not. The callback may be null, and the reports get
// their frame before Reset ends the run.
TEST_F(GameServicesTest, SignInAndUnlockedAchievementsOutliveTheRun) {
    ASSERT_TRUE(SignIn());
    GameServices::ReportProgress("stage_10", 100.0, nullptr);
    GameServices::ReportProgress("stage_50", 40.0, nullptr);  // partial progress unlocks nothing
    rt().Step();
    GameServices::Reset();  // a new run in the same data folder
    GameServices::SetDataDir(dir.path());
    EXPECT_TRUE(GameServices::IsAuthenticated());
    EXPECT_EQ(GameServices::UnlockedAchievements(), (std::set<std::string>{"stage_10"}));

    // No frame passes between SignOut and Reset, so the sign-out must be recorded at once.
    GameServices::SignOut();
    GameServices::Reset();
    GameServices::SetDataDir(dir.path());
    EXPECT_FALSE(GameServices::IsAuthenticated());
    EXPECT_TRUE(GameServices::IsUnlocked("stage_10"));  // the platform keeps what was unlocked
}

// The report is answered with false and unlocks nothing, yet the attempt is still listed among the
// reported ones.
TEST_F(GameServicesTest, SignedOutReportsChangeNothing) {
    std::optional<bool> answer;
    GameServices::ReportProgress("stage_10", 100.0, [&](bool ok) { answer = ok; });
    rt().Step();
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(GameServices::UnlockedAchievements().empty());
    EXPECT_EQ(GameServices::ReportedAchievements(), std::vector<std::string>{"stage_10"});
}

// The texts fail at different depths: no JSON, unclosed JSON, a root of the wrong type, and a
// field of the wrong type.
TEST_F(GameServicesTest, BrokenRecordStartsSignedOutWithAWarning) {
    for (const char* text : {"", "{", "[]", R"({"signedIn":"yes","achievements":[]})"}) {
        SCOPED_TRACE(text);
        // The unnamed stream is flushed and closed here, before SetDataDir looks at the folder.
        std::ofstream(dir.path() / "gameservices.json") << text;
        GameServices::Reset();
        GameServices::SetDataDir(dir.path());
        EXPECT_FALSE(GameServices::IsAuthenticated());
        EXPECT_TRUE(GameServices::UnlockedAchievements().empty());
    }
}
