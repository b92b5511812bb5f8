/*
 * Runs the PlayerPrefs store through defaults, round trips, deletion, batches, damaged files and
 * several processes. PlayerPrefs is static, so a process has one current store, and the tests
 * close it before its folder is removed. Most of them get a store in a temporary folder from
 * FreshStore. What must survive is checked after closing and opening again. To change a file from
 * outside, a test closes the store, works on the file with raw SQLite or plain file calls, and
 * opens it once more. LogCapture shows what the store reported meanwhile.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the six X in place, so the returned pattern names the folder it created.
// ADD_FAILURE is used because the ASSERT macros only work in functions returning void.
fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "tp-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    return pattern;
}

// A fresh, open store in its own folder, removed afterwards.
struct FreshStore {
    // Members are initialised in the order they are declared and `file` reads `dir`, so `dir` must
    // stay first. The constructor body opens the store once both are set.
    fs::path dir = MakeTempDir();
    fs::path file = dir / PlayerPrefs::kFileName;
    FreshStore() { EXPECT_TRUE(PlayerPrefs::Open(dir)); }
    // Closing comes first so that no connection is open on files being deleted. A test may have
    // closed the store already, so this can be a second Close in a row.
    ~FreshStore() {
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    // Drops the connection, so that later reads have to be answered from the file.
    void Reopen() const {
        PlayerPrefs::Close();
        EXPECT_TRUE(PlayerPrefs::Open(dir));
    }
};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// caller opens the file again.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Changes a stored value behind the store's back, as another program would.
template <class Bind>
void EditFile(const fs::path& file, const std::string& key, Bind bind) {
    // The ASSERT macros return from this helper only; the calling test carries on after a failure
    // here.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // Parameter 1 is the key. The callback must fill parameter 2 and thereby picks the stored
    // type; left unbound, it would store NULL.
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE prefs SET value = ?2 WHERE key = ?1", -1, &st,
                                 nullptr),
              SQLITE_OK);
    // The length -1 reads up to the first NUL, so a key with a NUL inside cannot be edited this
    // way.
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    bind(st);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    // An UPDATE that matches no row also ends in SQLITE_DONE; only the change count proves that
    // the key was there.
    EXPECT_EQ(sqlite3_changes(db), 1);
    // The statement goes before the connection, since sqlite3_close refuses to close while a
    // statement is still alive.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Runs `body` in a child process that is killed as soon as the body returns, without closing
// anything. Answers whether the child died by that signal.
template <class Body>
bool RunThenKill(Body body) {
    PlayerPrefs::Close();  // a connection must not cross fork()
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // SIGKILL cannot be caught, so no destructor or exit handler runs. Should the kill fail,
        // _exit still keeps the child from returning into the test, where FreshStore would delete
        // the folder the parent is using.
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // WTERMSIG has a meaning only once WIFSIGNALED holds. A child that crashed by another signal,
    // or reached _exit(3), answers false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

TEST(PlayerPrefs, UnwrittenKeyAnswersDefault) {
    FreshStore store;
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("Gold", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Gold", "x"), "x");
    // With no default given, the answers are 0, 0.0f and the empty string.
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Gold"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "");
}

TEST(PlayerPrefs, KeysWithAPrefixAreListedInByteOrder) {
    FreshStore store;
    PlayerPrefs::SetInt("Star_Level10", 1);
    PlayerPrefs::SetString("Star_Level2", "x");
    PlayerPrefs::SetFloat("Star_Level", 1.5f);
    // Star_Leve is one byte short of the prefix and must be left out. Star_LevelX carries the
    // prefix and sorts after the digits, as 'X' is a higher byte than '2'.
    for (const char* other : {"Star_Leve", "Star_LevelX"}) PlayerPrefs::SetInt(other, 1);
    // 'm' follows 'l', so this is the very first string after all those starting with Star_Level:
    // it catches an upper bound that is included by mistake.
    PlayerPrefs::SetInt("Star_Levem", 1);
    PlayerPrefs::SetInt("Gold", 1);
    // The bare prefix counts as a match, and Star_Level10 precedes Star_Level2 because bytes are
    // compared, not numbers. The type of the value plays no part.
    EXPECT_EQ(PlayerPrefs::KeysWithPrefix("Star_Level"),
              (std::vector<std::string>{"Star_Level", "Star_Level10", "Star_Level2", "Star_LevelX"}));
    EXPECT_TRUE(PlayerPrefs::KeysWithPrefix("Silver").empty());
    PlayerPrefs::Close();
    EXPECT_TRUE(PlayerPrefs::KeysWithPrefix("Star_Level").empty());
}

TEST(PlayerPrefs, ValuesRoundTripAcrossReopen) {
    FreshStore store;
    const std::vector<int> ints = {0, 120, -5, INT_MIN, INT_MAX};
    // 0.8f and 0.8004f would become equal if few decimals were kept. INFINITY must come back as
    // itself, although a finite number too large for a float is refused when read.
    const std::vector<float> floats = {0.8f, 0.8004f, -1e-7f, FLT_MAX, -FLT_MIN, INFINITY};
    // Covers the empty string, bytes beyond ASCII, a NUL in the middle (the explicit length 3
    // keeps it) and text that would end an SQL literal.
    const std::vector<std::string> strings = {"", "plain", "\xed\x95\x9c\xea\xb8\x80",
                                              std::string("a\0b", 3),
                                              "x'); DELETE FROM prefs; --"};
    for (size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i)
        PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i)
        PlayerPrefs::SetString("s" + std::to_string(i), strings[i]);
    // Keys are data: quotes, SQL and NUL bytes in a key store nothing but that key.
    const std::string oddKey = std::string("k'\"; DROP TABLE prefs; --\0z", 27);
    // The length 27 is 25 visible characters, the NUL and the z after it. Without it the key would
    // stop at the NUL.
    PlayerPrefs::SetInt(oddKey, 42);
    PlayerPrefs::SetInt("i0", 0);  // overwriting keeps one entry

    store.Reopen();
    // The defaults 1, 1.0f and "d" are not among the written values, so a lost entry cannot pass
    // for a stored one. With a default of 0, losing i0 would go unseen.
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 1), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetFloat("f" + std::to_string(i), 1.0f), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "d"), strings[i]);
    EXPECT_EQ(PlayerPrefs::GetInt(oddKey), 42);
    // The same text cut at the NUL is a different key, so keys have to be compared over their full
    // length.
    EXPECT_FALSE(PlayerPrefs::HasKey("k'\"; DROP TABLE prefs; --"));
}

TEST(PlayerPrefs, ValueOfAnotherTypeAnswersDefault) {
    FreshStore store;
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 5.0f);
    PlayerPrefs::SetString("string", "5");
    // No conversion takes place, even where the numbers agree: the stored 5 read as a float gives
    // the caller's 9.0f, not 5.0f, and 5.0f read as an int gives 9.
    EXPECT_EQ(PlayerPrefs::GetFloat("int", 9.0f), 9.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("string", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", 9.0f), 9.0f);
    // A read with the wrong type leaves the entry in place, and HasKey looks at the key alone.
    for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(PlayerPrefs::HasKey(key));

    // A set with another type replaces the value and its type.
    PlayerPrefs::SetString("int", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("int", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("int"), "x");
}

TEST(PlayerPrefs, DeleteKeyAndDeleteAllLast) {
    FreshStore store;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that was never written must leave the others alone; b is still 2 below.
    PlayerPrefs::DeleteKey("never written");
    store.Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    // Reopening after DeleteAll shows that the entries left the file, not just the running store.
    store.Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST(PlayerPrefs, HandEditedValueOutOfRangeAnswersDefault) {
    FreshStore store;
    PlayerPrefs::SetInt("Gold", 1);
    PlayerPrefs::SetFloat("Volume", 1.0f);
    PlayerPrefs::Close();
    // 1LL << 40 is 1099511627776, far above INT_MAX. Its low 32 bits are all zero, so a plain cast
    // would answer 0; the check for 7 tells the two apart.
    EditFile(store.file, "Gold", [](sqlite3_stmt* st) { sqlite3_bind_int64(st, 2, 1LL << 40); });
    // 1e300 is a valid double, but FLT_MAX is only about 3.4e38.
    EditFile(store.file, "Volume", [](sqlite3_stmt* st) { sqlite3_bind_double(st, 2, 1e300); });
    ASSERT_TRUE(PlayerPrefs::Open(store.dir));
    // Starts after Open, so that only lines logged by the two reads are caught. Each refused value
    // must be reported with its key.
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_TRUE(log.Contains("\"Gold\""));
    EXPECT_TRUE(log.Contains("\"Volume\""));
}

TEST(PlayerPrefs, KilledProcessKeepsEverySet) {
    FreshStore store;
    // The child opens a connection of its own and never closes it, so each set must have reached
    // the file by the time it returns. Checks belong after the child's death: an expectation
    // failing in the child would not count in the parent.
    ASSERT_TRUE(RunThenKill([&] {
        PlayerPrefs::Open(store.dir);
        PlayerPrefs::SetInt("Gold", 100);
        PlayerPrefs::SetInt("Gold", 120);
        PlayerPrefs::SetString("Name", "n");
    }));
    // RunThenKill closed the parent's store before forking, so it has to be opened again.
    ASSERT_TRUE(PlayerPrefs::Open(store.dir));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 120);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "n");
}

TEST(PlayerPrefs, KilledProcessKeepsNoPartOfAnUnfinishedBatch) {
    FreshStore store;
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(RunThenKill([&] {
        PlayerPrefs::Open(store.dir);
        // The batch is still open when the child dies. Neither of its sets may show later: a keeps
        // the 1 written before the fork, and b does not exist.
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("a", 2);
        PlayerPrefs::SetInt("b", 2);
        // The body never returns, so the kill inside RunThenKill is not reached. The signal is the
        // same, and the helper still answers true.
        kill(getpid(), SIGKILL);  // before the batch ends
    }));
    ASSERT_TRUE(PlayerPrefs::Open(store.dir));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));

    {
        // Batches may nest. The inner one ends first, and after the outer one has ended too, the
        // writes of both must be in the file.
        PlayerPrefs::Batch outer;
        PlayerPrefs::SetInt("a", 3);
        {
            PlayerPrefs::Batch inner;
            PlayerPrefs::SetInt("b", 3);
        }
    }
    store.Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
}

TEST(PlayerPrefs, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*damage)(const fs::path& file);
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { WriteFile(f, std::string(5000, 'x')); }},
        {"damaged pages",
         [](const fs::path& f) {
             std::string bytes = ReadFile(f);
             // Makes sure there are pages behind the first for the damage to hit. On failure this
             // leaves the lambda only.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Starting at 4096 spares the file header, so the file still looks like a database
             // and the damage shows only further in. Every seventh byte from there on is
             // overwritten.
             for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
             WriteFile(f, bytes);
         }},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"folder in its place",
         [](const fs::path& f) {
             // Puts a folder where the database file belongs, so there are no bytes to compare
             // afterwards.
             fs::remove(f);
             fs::create_directory(f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStore store;
        // 300 values of 40 bytes make 12000 bytes and their keys add 3790, which exceeds the 12288
        // that the damaged pages case insists on.
        for (int i = 0; i < 300; ++i)
            PlayerPrefs::SetString("Star_Level" + std::to_string(i), std::string(40, 'v'));
        PlayerPrefs::Close();
        c.damage(store.file);
        const bool wasFile = fs::is_regular_file(store.file);
        // Taken after the damage and before Open, so the file set aside can be compared byte for
        // byte with what Open found.
        const std::string damaged = wasFile ? ReadFile(store.file) : "";

        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(store.dir));
        EXPECT_TRUE(log.Contains("moved it to")) << (log.Lines().empty() ? "" : log.Lines()[0]);
        const fs::path aside = store.dir / (std::string(PlayerPrefs::kFileName) + ".corrupt-1");
        ASSERT_TRUE(fs::exists(aside));
        if (wasFile) {
            EXPECT_EQ(ReadFile(aside), damaged);
        }

        EXPECT_FALSE(PlayerPrefs::HasKey("Star_Level1"));
        PlayerPrefs::SetInt("Gold", 120);
        // From here on only the second opening is watched: the fresh store must be accepted
        // without a word.
        log.Clear();
        store.Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 120);
        EXPECT_TRUE(log.Lines().empty());
    }
}

// A database that is not this store (another program's, another layout) is set aside as
// it is, for this and every later run, and a fresh store starts on disk.
TEST(PlayerPrefs, StoreOfAnotherLayoutIsMovedAsideAndAFreshStoreStarts) {
    // Each case is a sound database holding Gold with the value 5. Four of them have something
    // called prefs, so the name is not enough: the kind of object, the number and names of the
    // columns and the declared type have to fit as well.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"prefs a view", "CREATE TABLE t (a, b); INSERT INTO t VALUES ('Gold', 5);"
                         "CREATE VIEW prefs AS SELECT a AS key, b AS value FROM t"},
        {"prefs with a third column", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value, stamp);"
                                      "INSERT INTO prefs VALUES ('Gold', 5, 1)"},
        {"prefs with other column names", "CREATE TABLE prefs (k TEXT PRIMARY KEY, v);"
                                          "INSERT INTO prefs VALUES ('Gold', 5)"},
        {"a typed value column", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER);"
                                 "INSERT INTO prefs VALUES ('Gold', 5)"},
        {"another program's tables", "CREATE TABLE settings (name, value);"
                                     "INSERT INTO settings VALUES ('Gold', 5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // FreshStore would open a store of its own here before the foreign database could be put
        // in place.
        const fs::path dir = MakeTempDir();
        const fs::path file = dir / PlayerPrefs::kFileName;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        // Read once SQLite has closed the file, so these are its final bytes.
        const std::string foreign = ReadFile(file);

        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(dir)) << "on disk, not in memory";
        EXPECT_TRUE(log.Contains("not a preference store of this game")) << log.Lines().size();
        EXPECT_TRUE(log.Contains("moved it to"));
        const fs::path aside = dir / (std::string(PlayerPrefs::kFileName) + ".corrupt-1");
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), foreign) << "set aside untouched";

        PlayerPrefs::SetInt("Gold", 120);
        log.Clear();
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir));
        // The foreign row said 5, so 120 can only come from the fresh store.
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 120) << "the next run keeps what this one wrote";
        EXPECT_TRUE(log.Lines().empty());
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
}

// Two plays sharing one data folder: each waits for the other's write lock, and no write of
// either is lost.
TEST(PlayerPrefs, TwoProcessesWritingOneStoreLoseNothing) {
    FreshStore store;
    PlayerPrefs::Close();  // a connection must not cross fork()
    constexpr int kWrites = 400;
    // Each path ends in _exit, so a child never returns into the fork loop below and never runs
    // FreshStore's destructor, which would delete the folder under the other writer.
    auto writer = [&](const std::string& who) {
        LogCapture log;
        if (!PlayerPrefs::Open(store.dir)) _exit(10);
        // The batch lives for one turn of the loop, so the lock is let go 400 times and the other
        // writer can get in between.
        for (int i = 0; i < kWrites; ++i) {
            // Batches hold the lock a little longer, as the player data's bursts do.
            PlayerPrefs::Batch batch;
            PlayerPrefs::SetInt(who + std::to_string(i), i);
            PlayerPrefs::SetString(who + std::to_string(i) + "_check", who);
        }
        // Closing before looking at the log lets a complaint made while closing count too.
        PlayerPrefs::Close();
        _exit(log.Lines().empty() ? 0 : 11);  // "database is locked" would be logged
    };
    pid_t children[2];
    const char* names[2] = {"a", "b"};
    for (int k = 0; k < 2; ++k) {
        // Both children are started before either is waited for, so that their writes overlap.
        children[k] = fork();
        if (children[k] == 0) writer(names[k]);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // Exit code 10 means the store did not open, 11 that something was logged. The printed
        // status is the raw value; on Linux, code 11 shows as 11 * 256 = 2816.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "a writer failed or logged an error (status " << status << ")";
    }
    ASSERT_TRUE(PlayerPrefs::Open(store.dir));
    for (const char* who : names)
        for (int i = 0; i < kWrites; ++i) {
            // The writers' prefixes keep their keys apart, which makes 1600 entries to find. The
            // default -1 is never written, so a lost entry shows even for i = 0. ASSERT stops at
            // the first loss.
            ASSERT_EQ(PlayerPrefs::GetInt(who + std::to_string(i), -1), i) << who << i;
            ASSERT_EQ(PlayerPrefs::GetString(who + std::to_string(i) + "_check"), who);
        }
}

TEST(PlayerPrefs, UnusableFolderKeepsTheGameRunningInMemory) {
    const fs::path dir = MakeTempDir();
    const fs::path notAFolder = dir / "file";
    WriteFile(notAFolder, "x");
    LogCapture log;
    // The path names a plain file, so no folder can be made or used there. False means only that
    // nothing will be kept on disk: the store is open all the same and answers reads and writes.
    EXPECT_FALSE(PlayerPrefs::Open(notAFolder));
    EXPECT_TRUE(log.Contains("in memory"));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("Gold", 120);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 120);
    PlayerPrefs::Close();
    // The file standing in the way must be left as it was.
    EXPECT_EQ(ReadFile(notAFolder), "x");
    fs::remove_all(dir);
}

TEST(PlayerPrefs, ClosedStoreAnswersDefaultsAndKeepsNothing) {
    FreshStore store;
    PlayerPrefs::Close();
    LogCapture log;
    PlayerPrefs::SetInt("Gold", 120);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 7), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    // Three calls met the closed store, yet only one line may be logged.
    EXPECT_EQ(log.Lines().size(), 1u);
    ASSERT_TRUE(PlayerPrefs::Open(store.dir));
    // The set made while closed was dropped, not held back for the next opening.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
}

TEST(PlayerPrefs, DefaultDirFollowsXdgDataHomeThenHome) {
    // Copies the text, because the pointer from getenv may not survive the setenv calls below. An
    // empty optional stands for a variable that was not set, which differs from one set to
    // nothing.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");

    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(PlayerPrefs::DefaultDir(), fs::path("/data/xdg/tile-puzzle"));
    // A relative XDG_DATA_HOME counts as if it were not set, so the answer falls back to the
    // folder under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(PlayerPrefs::DefaultDir(), fs::path("/home/player/.local/share/tile-puzzle"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PlayerPrefs::DefaultDir(), fs::path("/home/player/.local/share/tile-puzzle"));

    // The environment belongs to the whole process, so later tests would see the changes. A
    // variable that was absent has to be removed again, not set to an empty text.
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

}  // namespace engine
