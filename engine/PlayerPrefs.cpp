#include "engine/PlayerPrefs.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so each value keeps the storage class it was bound
// with (INTEGER, REAL or TEXT); that class is the value's type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

enum Statement { kSet, kGet, kHas, kKeysFrom, kDelete, kDeleteAll, kBegin, kCommit, kRollback, kCount };

constexpr std::array<const char*, kCount> kSql = {
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
    "SELECT value FROM prefs WHERE key = ?1",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "SELECT key FROM prefs WHERE key >= ?1 ORDER BY key",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

struct Store {
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, kCount> statements{};
    int batchDepth = 0;
    bool batchFailed = false;
    bool reportedClosed = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

void CloseConnection(sqlite3*& db, std::array<sqlite3_stmt*, kCount>& statements) {
    for (auto*& st : statements) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
}

// Resets a statement however the step ended, so the next use starts clean.
class Use {
public:
    explicit Use(sqlite3_stmt* st) : st_(st) {}
    ~Use() {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return st_; }

private:
    sqlite3_stmt* st_;
};

struct Attempt {
    int code = SQLITE_OK;  // first failing result code
    std::string reason;
    bool damagedContent = false;  // the file opened but its pages are inconsistent
    bool foreignLayout = false;   // a database, but not laid out as this store
};

// Failures that say the file itself is bad (as opposed to busy, full or out of memory).
bool MeansUnusableFile(const Attempt& a, bool fileExists) {
    if (a.damagedContent || a.foreignLayout) return true;
    switch (a.code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
            return fileExists;
        default:
            return false;
    }
}

// One row of a pragma as text (empty when it gave none).
int PragmaText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out = text ? text : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// Why the open database is not laid out as this store (another program's file, an older
// layout, "prefs" a view): empty when it is this store's, or a new, empty file.
int ForeignLayout(sqlite3* db, std::string& why) {
    why.clear();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(
        db, "SELECT (SELECT count(*) FROM sqlite_master), "
            "(SELECT type FROM sqlite_master WHERE name = 'prefs')",
        -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        sqlite3_finalize(st);
        return rc;
    }
    const sqlite3_int64 objects = sqlite3_column_int64(st, 0);
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    const std::string prefsType = type ? type : "";
    sqlite3_finalize(st);
    if (prefsType.empty()) {
        if (objects > 0) why = "it holds other tables and no \"prefs\" table";
        return SQLITE_OK;
    }
    if (prefsType != "table") {
        why = "\"prefs\" is a " + prefsType + ", not a table";
        return SQLITE_OK;
    }
    // Exactly the two columns of kSchema: the text key that is the primary key, and an
    // untyped value (a declared type would convert what is stored).
    rc = sqlite3_prepare_v2(db, "SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid",
                            -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::string columns;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* declared = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        if (!columns.empty()) columns += ", ";
        columns += std::string(name ? name : "") + " " + (declared ? declared : "") + " " +
                   std::to_string(sqlite3_column_int(st, 2));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;
    if (columns != "key TEXT 1, value  0")
        why = "its \"prefs\" table has other columns (" + columns + ")";
    return SQLITE_OK;
}

// Opens `name` (a file path or ":memory:") with the schema and statements ready.
Attempt Connect(const std::string& name, Store& store) {
    Attempt a;
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, kCount> statements{};
    auto fail = [&](int rc) {
        a.code = rc;
        if (a.reason.empty()) a.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        CloseConnection(db, statements);
        return a;
    };

    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    // A second instance of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 2000);

    // Before anything is written to it: a file of another layout is not ours to change.
    std::string foreign;
    rc = ForeignLayout(db, foreign);
    if (rc != SQLITE_OK) return fail(rc);
    if (!foreign.empty()) {
        a.foreignLayout = true;
        a.reason = "not a preference store of this game: " + foreign;
        return fail(SQLITE_FORMAT);
    }

    // WAL with synchronous=NORMAL: a commit is in the log file (the OS holds it) when the set
    // returns, so a killed process loses nothing, and a power cut can at worst drop the latest
    // whole commits, never tear one. It saves an fsync per set, which matters because the
    // player data rewrites thousands of keys in a burst.
    std::string mode;
    rc = PragmaText(db, "PRAGMA journal_mode = WAL", mode);
    if (rc != SQLITE_OK) return fail(rc);
    const bool wal = mode == "wal";
    if (!wal && name != ":memory:")
        Log::Warn("Preference store {}: write-ahead log unavailable (journal mode {}); "
                  "committing with full sync instead",
                  name, mode);
    rc = sqlite3_exec(db, wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    std::string check;
    rc = PragmaText(db, "PRAGMA quick_check(1)", check);
    if (rc != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        a.damagedContent = true;
        for (char& ch : check)
            if (ch == '\n') ch = ' ';
        a.reason = "integrity check: " + check;
        return fail(SQLITE_CORRUPT);
    }

    for (int i = 0; i < kCount; ++i) {
        rc = sqlite3_prepare_v3(db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements[i],
                                nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }

    store.db = db;
    store.statements = statements;
    return a;
}

// Renames the file (and its log files) to the first free "<file>.corrupt-N".
std::optional<fs::path> MoveAside(const fs::path& file) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        fs::path asideWal = aside;
        asideWal += "-wal";
        if (fs::exists(fs::symlink_status(aside, ec)) ||
            fs::exists(fs::symlink_status(asideWal, ec)))
            continue;
        fs::rename(file, aside, ec);
        if (ec) return std::nullopt;
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path from = file;
            from += suffix;
            fs::path to = aside;
            to += suffix;
            if (fs::exists(fs::symlink_status(from, ec))) fs::rename(from, to, ec);
        }
        return aside;
    }
    return std::nullopt;
}

void OpenInMemory(Store& store) {
    const Attempt a = Connect(":memory:", store);
    if (a.code != SQLITE_OK)
        Log::Error("Preference store could not be started even in memory: {}", a.reason);
}

// The store is usable; otherwise says so once per open.
sqlite3* Ready(Store& store) {
    if (store.db == nullptr && !store.reportedClosed) {
        store.reportedClosed = true;
        Log::Error("Preference store used while not open; values are neither read nor kept");
    }
    return store.db;
}

bool Run(Store& store, Use& st, const char* what, const std::string& key) {
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    Log::Error("Preference store: could not {} \"{}\": {}", what, key, sqlite3_errmsg(store.db));
    if (store.batchDepth > 0) store.batchFailed = true;
    return false;
}

template <class BindValue>
void Write(const std::string& key, BindValue bindValue) {
    Store& store = TheStore();
    if (!Ready(store)) return;
    Use st(store.statements[kSet]);
    sqlite3_bind_text64(st.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    bindValue(st.get());
    Run(store, st, "store", key);
}

// Runs `read` on the value column when the key holds a value of storage class `type`.
template <class T, class Read>
T ReadValue(const std::string& key, int type, T defaultValue, Read read) {
    Store& store = TheStore();
    if (!Ready(store)) return defaultValue;
    Use st(store.statements[kGet]);
    sqlite3_bind_text64(st.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_type(st.get(), 0) != type) return defaultValue;
        return read(st.get(), defaultValue);
    }
    if (rc != SQLITE_DONE)
        Log::Error("Preference store: could not read \"{}\": {}", key, sqlite3_errmsg(store.db));
    return defaultValue;
}

void Finish(Store& store, bool commit) {
    if (store.db == nullptr || sqlite3_get_autocommit(store.db)) return;
    if (commit) {
        Use st(store.statements[kCommit]);
        if (Run(store, st, "commit", "batch")) return;
    } else {
        Log::Error("Preference store: a batch had a failed write; none of it was kept");
    }
    Use st(store.statements[kRollback]);
    sqlite3_step(st.get());
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& dir) {
    Close();
    Store& store = TheStore();
    store.reportedClosed = false;

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        Log::Error("Preference folder {} cannot be used ({}); preferences are kept in memory for "
                   "this run only",
                   dir.string(), ec ? ec.message() : "not a folder");
        OpenInMemory(store);
        return false;
    }

    const fs::path file = dir / kFileName;
    Attempt a = Connect(file.string(), store);
    if (a.code == SQLITE_OK) return true;
    if (!MeansUnusableFile(a, fs::exists(fs::symlink_status(file, ec)))) {
        Log::Error("Preference store {} cannot be opened ({}); preferences are kept in memory "
                   "for this run only",
                   file.string(), a.reason);
        OpenInMemory(store);
        return false;
    }
    const auto aside = MoveAside(file);
    if (!aside) {
        Log::Error("Preference store {} is unreadable ({}) and could not be moved aside; "
                   "preferences are kept in memory for this run only",
                   file.string(), a.reason);
        OpenInMemory(store);
        return false;
    }
    Log::Warn("Preference store {} was unreadable ({}); moved it to {} and started a fresh one",
              file.string(), a.reason, aside->string());
    a = Connect(file.string(), store);
    if (a.code == SQLITE_OK) return true;
    Log::Error("Preference store {} cannot be created ({}); preferences are kept in memory for "
               "this run only",
               file.string(), a.reason);
    OpenInMemory(store);
    return false;
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    Finish(store, !store.batchFailed);
    CloseConnection(store.db, store.statements);
}

bool PlayerPrefs::IsOpen() { return TheStore().db != nullptr; }

fs::path PlayerPrefs::DefaultDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for XDG variables and are ignored.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tile-puzzle";
    const char* home = std::getenv("HOME");
    if (!(home && *home)) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    return fs::path(home ? home : ".") / ".local" / "share" / "tile-puzzle";
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write(key, [value](sqlite3_stmt* st) { sqlite3_bind_int64(st, 2, value); });
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // A NaN would be stored as NULL by SQLite and read back as the default.
    Write(key, [value](sqlite3_stmt* st) { sqlite3_bind_double(st, 2, value); });
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write(key, [&value](sqlite3_stmt* st) {
        sqlite3_bind_text64(st, 2, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return ReadValue(key, SQLITE_INTEGER, defaultValue, [&key](sqlite3_stmt* st, int fallback) {
        const sqlite3_int64 v = sqlite3_column_int64(st, 0);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            Log::Warn("Preference \"{}\" holds {}, outside the integer range; using the default",
                      key, v);
            return fallback;
        }
        return static_cast<int>(v);
    });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return ReadValue(key, SQLITE_FLOAT, defaultValue, [&key](sqlite3_stmt* st, float fallback) {
        const double v = sqlite3_column_double(st, 0);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) {
            Log::Warn("Preference \"{}\" holds {}, outside the float range; using the default",
                      key, v);
            return fallback;
        }
        return static_cast<float>(v);
    });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return ReadValue(key, SQLITE_TEXT, defaultValue, [](sqlite3_stmt* st, const std::string&) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const int bytes = sqlite3_column_bytes(st, 0);
        return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
    });
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& store = TheStore();
    if (!Ready(store)) return false;
    Use st(store.statements[kHas]);
    sqlite3_bind_text64(st.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error("Preference store: could not look up \"{}\": {}", key,
                   sqlite3_errmsg(store.db));
    return rc == SQLITE_ROW;
}

std::vector<std::string> PlayerPrefs::KeysWithPrefix(const std::string& prefix) {
    std::vector<std::string> keys;
    Store& store = TheStore();
    if (!Ready(store)) return keys;
    // Keys sort byte by byte, so those with the prefix follow it in one run.
    Use st(store.statements[kKeysFrom]);
    sqlite3_bind_text64(st.get(), 1, prefix.data(), prefix.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        std::string key(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 0)));
        if (key.compare(0, prefix.size(), prefix) != 0) return keys;
        keys.push_back(std::move(key));
    }
    if (rc != SQLITE_DONE)
        Log::Error("Preference store: could not list the keys starting \"{}\": {}", prefix,
                   sqlite3_errmsg(store.db));
    return keys;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    if (!Ready(store)) return;
    Use st(store.statements[kDelete]);
    sqlite3_bind_text64(st.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    Run(store, st, "delete", key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    if (!Ready(store)) return;
    Use st(store.statements[kDeleteAll]);
    Run(store, st, "delete", "every key");
}

void PlayerPrefs::Save() {}

PlayerPrefs::Batch::Batch() {
    Store& store = TheStore();
    if (store.batchDepth++ > 0) return;
    store.batchFailed = false;
    if (store.db == nullptr || !sqlite3_get_autocommit(store.db)) return;
    Use st(store.statements[kBegin]);
    Run(store, st, "begin", "batch");
}

PlayerPrefs::Batch::~Batch() {
    Store& store = TheStore();
    if (--store.batchDepth > 0) return;
    Finish(store, !store.batchFailed);
    store.batchFailed = false;
}

}  // namespace engine
