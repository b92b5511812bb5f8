/*
 * Checks preferences that are stored in plain form next to a digest, so that a value changed
 * behind the game's back reads as the caller's default. A write leaves three entries: the value,
 * its digest under "_encryption_check" and the number of the key used under "_used_key". A read
 * has to find all three in agreement with the installed key table. The tests write through
 * EncryptedPlayerPrefs, then inspect or damage the entries through PlayerPrefs or SQLite. Store,
 * asset root and key table are process-wide, so FreshPrefs sets them up and puts the root and
 * table back.
 */
#include "_Module/EncryptedPlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Assets.h"
#include "engine/LogCapture.h"
#include "engine/Md5.h"
#include "engine/PlayerPrefs.h"

using engine::Assets;
using engine::LogCapture;
using engine::PlayerPrefs;
using game::EncryptedPlayerPrefs;
namespace fs = std::filesystem;

namespace {

fs::path MakeTempDir() {
    // mkdtemp replaces the X characters in place, hence the writable string; after success it
    // holds the path of the new folder.
    std::string pattern = (fs::temp_directory_path() / "tp-eprefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    return pattern;
}

// A fresh store in its own folder with the shipped key table installed.
struct FreshPrefs {
    fs::path dir = MakeTempDir();
    // Captured before any test redirects the root, so the destructor and the tests can return to
    // the shipped settings.
    fs::path assetsRoot = Assets::Root();
    FreshPrefs() {
        EXPECT_TRUE(PlayerPrefs::Open(dir));
        EXPECT_TRUE(EncryptedPlayerPrefs::InstallKeyTable());
    }
    ~FreshPrefs() {
        // The store is closed before its folder is deleted. The root has to be restored before the
        // key table is installed again, otherwise the table would be read from the temporary
        // folder and carried into the next test.
        PlayerPrefs::Close();
        Assets::SetRoot(assetsRoot);
        EncryptedPlayerPrefs::InstallKeyTable();
        fs::remove_all(dir);
    }
    // Installs a key table from a settings file with the given text.
    bool InstallKeysFrom(const std::string& text) const {
        fs::create_directories(dir / "assets" / "Settings");
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before InstallKeyTable reads it.
        std::ofstream(dir / "assets" / "Settings" / "PrefsKeys.json") << text;
        Assets::SetRoot(dir / "assets");
        return EncryptedPlayerPrefs::InstallKeyTable();
    }
};

// The digest the record of a value must hold, built from the shipped settings file.
std::string ExpectedDigest(const std::string& type, const std::string& text, int index) {
    const auto json = nlohmann::json::parse(*Assets::ReadText(EncryptedPlayerPrefs::kKeysAsset));
    // For the int 120 written with key 2 the hashed text is "int_", the private key, "_", keys[2]
    // and "_120". The index has to be the one stored with the value.
    return engine::Md5::Hex(type + "_" + json["privateKey"].get<std::string>() + "_" +
                            json["keys"][index].get<std::string>() + "_" + text);
}

// The fallback cannot be mistaken for a digest, which has 32 hexadecimal characters.
std::string RecordOf(const std::string& key) {
    return PlayerPrefs::GetString(key + "_encryption_check", "none");
}

// The fallback of -1 lies outside the valid indices 0 to 4.
int IndexOf(const std::string& key) { return PlayerPrefs::GetInt(key + "_used_key", -1); }

}  // namespace

TEST(EncryptedPlayerPrefs, UnwrittenKeyAnswersCallersDefault) {
    FreshPrefs prefs;
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 7);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("Gold", "x"), "x");
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Gold", 2.5f), 2.5f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold"), 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("Gold"), "");
    EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("Gold"));
}

TEST(EncryptedPlayerPrefs, ShippedKeyTableHasTheDocumentedShape) {
    const auto json = nlohmann::json::parse(*Assets::ReadText(EncryptedPlayerPrefs::kKeysAsset));
    EXPECT_EQ(json["privateKey"].get<std::string>().size(), 20u);
    const size_t lengths[] = {8, 8, 7, 7, 7};
    ASSERT_EQ(json["keys"].size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(json["keys"][i].get<std::string>().size(), lengths[i]);
}

TEST(EncryptedPlayerPrefs, SetIntStoresPlainValueDigestAndIndex) {
    FreshPrefs prefs;
    for (const int value : {120, -5, 0, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(value);
        EncryptedPlayerPrefs::SetInt("Gold", value);
        // The default of 1 is not among the tested values, so a missing entry cannot pass as a
        // stored one.
        EXPECT_EQ(PlayerPrefs::GetInt("Gold", 1), value);
        const int index = IndexOf("Gold");
        // Any of the five keys may have been used, so the test accepts the whole range and then
        // rebuilds the digest from the index it found.
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 4);
        const std::string record = RecordOf("Gold");
        EXPECT_EQ(record.size(), 32u);
        EXPECT_EQ(record.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(record, ExpectedDigest("int", std::to_string(value), index));
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 1), value);
    }
}

TEST(EncryptedPlayerPrefs, FloatIsRecordedAsFlooredThousandthsAndStoredUnrounded) {
    FreshPrefs prefs;
    struct Case { float value; const char* text; };
    // The text is the value times 1000, rounded down: 123.4567 gives 123456, and -0.0001 gives
    // -0.1 and so -1, where cutting off the fraction would give 0. Negative zero must not appear
    // as "-0".
    const Case cases[] = {
        {0.8f, "800"}, {0.8004f, "800"}, {1.0f, "1000"}, {-0.0001f, "-1"},
        {-0.0f, "0"},  {0.0f, "0"},      {123.4567f, "123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EncryptedPlayerPrefs::SetFloat("Volume", c.value);
        // The stored value keeps its full precision, so 0.8 and 0.8004 read back differently
        // although both are recorded as "800".
        EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 9.0f), c.value);
        EXPECT_EQ(RecordOf("Volume"), ExpectedDigest("float", c.text, IndexOf("Volume")));
        EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Volume", 9.0f), c.value);
    }
}

TEST(EncryptedPlayerPrefs, StringRoundTripsWithItsRecord) {
    FreshPrefs prefs;
    for (const std::string value : {"True", "", "\xed\x95\x9c\xea\xb8\x80", "a_b_c"}) {
        EncryptedPlayerPrefs::SetString("Name", value);
        // The value enters the digest text as it is, with its own underscores unescaped.
        EXPECT_EQ(RecordOf("Name"), ExpectedDigest("string", value, IndexOf("Name")));
        EXPECT_EQ(EncryptedPlayerPrefs::GetString("Name", "default"), value);
    }
}

TEST(EncryptedPlayerPrefs, HandEditedValueReadsDefaultAndStaysInTheFile) {
    FreshPrefs prefs;
    EncryptedPlayerPrefs::SetInt("Gold", 120);
    // Closed so that the edit below works on the file through a connection of its own, as an
    // outside tool would.
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((prefs.dir / PlayerPrefs::kFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 9999 WHERE key = 'Gold'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    ASSERT_TRUE(PlayerPrefs::Open(prefs.dir));
    // The digest still belongs to 120 and does not match 9999. The failed read neither repairs nor
    // deletes anything, and HasKey reports presence without checking the digest.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 9999);
    EXPECT_TRUE(EncryptedPlayerPrefs::HasKey("Gold"));
    // The next write replaces value and record together.
    EncryptedPlayerPrefs::SetInt("Gold", 130);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 0), 130);
}

TEST(EncryptedPlayerPrefs, TamperedRecordReadsDefault) {
    FreshPrefs prefs;
    struct Case {
        const char* name;
        std::function<void()> edit;
    };
    auto upper = [] {
        std::string r = RecordOf("Gold");
        for (char& ch : r) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        PlayerPrefs::SetString("Gold_encryption_check", r);
    };
    // Each edit damages one part of an intact record. The "other index" case wraps around, 4
    // becoming 0, so the index stays in range and the digest itself must fail. Index 5 and -1 test
    // the range on both sides.
    const Case cases[] = {
        {"value", [] { PlayerPrefs::SetInt("Gold", 121); }},
        {"value as text", [] { PlayerPrefs::SetString("Gold", "120"); }},
        {"digest in capitals", upper},
        {"digest removed", [] { PlayerPrefs::DeleteKey("Gold_encryption_check"); }},
        {"other index", [] { PlayerPrefs::SetInt("Gold_used_key", (IndexOf("Gold") + 1) % 5); }},
        {"index too large", [] { PlayerPrefs::SetInt("Gold_used_key", 5); }},
        {"index negative", [] { PlayerPrefs::SetInt("Gold_used_key", -1); }},
        {"digest of another value",
         [] {
             PlayerPrefs::SetString("Gold_encryption_check",
                                    ExpectedDigest("int", "121", IndexOf("Gold")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing anew restores all three entries, so damage from the previous case cannot
        // influence this one.
        EncryptedPlayerPrefs::SetInt("Gold", 120);
        ASSERT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 0), 120);
        c.edit();
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -7), -7);
    }
}

TEST(EncryptedPlayerPrefs, RecordWrittenWithOtherKeysReadsDefault) {
    FreshPrefs prefs;
    EncryptedPlayerPrefs::SetInt("Gold", 120);
    ASSERT_TRUE(prefs.InstallKeysFrom(
        R"({"privateKey": "aaaaaaaaaaaaaaaaaaaa", "keys": ["bbbbbbbb", "cccccccc", "ddddddd", "eeeeeee", "fffffff"]})"));
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 0), 0);
    Assets::SetRoot(prefs.assetsRoot);
    ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeyTable());
    // Nothing was rewritten while the other keys were installed, so the old record is valid again
    // as soon as its own table is back.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 0), 120);
}

TEST(EncryptedPlayerPrefs, ValueReadAsAnotherTypeFailsTheCheck) {
    FreshPrefs prefs;
    // All three values are recorded with the text "0", so the type word at the start of the digest
    // text has to tell them apart. The defaults below differ from zero to make a wrongly accepted
    // value visible.
    EncryptedPlayerPrefs::SetInt("i", 0);
    EncryptedPlayerPrefs::SetFloat("f", 0.0f);
    EncryptedPlayerPrefs::SetString("s", "0");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("i", "x"), "x");
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("i", 1.0f), 1.0f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("f", 9), 9);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("f", "x"), "x");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("s", 9), 9);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("s", 1.0f), 1.0f);
}

TEST(EncryptedPlayerPrefs, DeleteKeyRemovesValueAndRecord) {
    FreshPrefs prefs;
    EncryptedPlayerPrefs::SetInt("Gold", 120);
    EncryptedPlayerPrefs::SetInt("Other", 1);
    EncryptedPlayerPrefs::DeleteKey("Gold");
    EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("Gold"));
    // A record left behind would outlive its value, so both companion entries must go with it.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold_encryption_check"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold_used_key"));
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 5), 5);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Other"), 1);
}

TEST(EncryptedPlayerPrefs, BrokenKeySettingsKeepNothingAndReadDefaults) {
    FreshPrefs prefs;
    EncryptedPlayerPrefs::SetInt("Gold", 120);
    // In order: no JSON, an array instead of an object, no private key, a private key that is too
    // short, four keys instead of five, a number among the keys, and a first key of 7 characters
    // where 8 are required.
    const char* broken[] = {
        "not json",
        "[]",
        R"({"keys": ["bbbbbbbb", "cccccccc", "ddddddd", "eeeeeee", "fffffff"]})",
        R"({"privateKey": "short", "keys": ["bbbbbbbb", "cccccccc", "ddddddd", "eeeeeee", "fffffff"]})",
        R"({"privateKey": "aaaaaaaaaaaaaaaaaaaa", "keys": ["bbbbbbbb", "cccccccc", "ddddddd", "eeeeeee"]})",
        R"({"privateKey": "aaaaaaaaaaaaaaaaaaaa", "keys": ["bbbbbbbb", "cccccccc", "ddddddd", "eeeeeee", 5]})",
        R"({"privateKey": "aaaaaaaaaaaaaaaaaaaa", "keys": ["bbbbbbb", "cccccccc", "ddddddd", "eeeeeee", "fffffff"]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(prefs.InstallKeysFrom(text));
        EXPECT_TRUE(log.Contains("PrefsKeys\" is broken"));
        EncryptedPlayerPrefs::SetInt("Gold", 5);
        EncryptedPlayerPrefs::SetInt("New", 5);
        // The record of 120 is intact, yet the default comes back: a failed install also ends the
        // use of the table installed before it.
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 3), 3);
        EXPECT_FALSE(PlayerPrefs::HasKey("New"));
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 120);  // the stored value is left alone
    }
    LogCapture log;
    // The root still points at the temporary folder, so the settings file is now absent, which is
    // logged differently from a broken one.
    fs::remove(prefs.dir / "assets" / "Settings" / "PrefsKeys.json");
    EXPECT_FALSE(EncryptedPlayerPrefs::InstallKeyTable());
    EXPECT_TRUE(log.Contains("is missing"));

    Assets::SetRoot(prefs.assetsRoot);
    ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeyTable());
    // Had one of the refused writes of 5 reached the store, 120 could not be read here.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 3), 120);
}

TEST(EncryptedPlayerPrefs, KilledRightAfterSetKeepsValueAndRecord) {
    FreshPrefs prefs;
    PlayerPrefs::Close();  // a connection must not cross fork()
    // The child inherits the key table installed by FreshPrefs and needs to open only the store.
    const pid_t pid = fork();
    if (pid == 0) {
        PlayerPrefs::Open(prefs.dir);
        EncryptedPlayerPrefs::SetInt("Gold", 120);
        EncryptedPlayerPrefs::SetFloat("Volume", 0.8f);
        // SIGKILL cannot be caught, so no destructor, Close or exit handler runs in the child.
        // Whatever the parent reads later must have been stored by the time the setters returned.
        kill(getpid(), SIGKILL);
        // Reached only if the signal could not be sent; the parent then sees a normal exit and its
        // WIFSIGNALED check fails.
        _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(PlayerPrefs::Open(prefs.dir));
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 0), 120);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Volume", 0.0f), 0.8f);
}
