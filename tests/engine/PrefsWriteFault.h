#pragma once
// Makes every write of one key of a preference store fail, as if the process died there: from
// outside, through a trigger the store's own connection meets on its next write. A batch that
// meets the failure keeps none of its writes. The trigger goes with this object (the store
// reads a file with triggers as another program's on its next opening).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/PlayerPrefs.h"

class PrefsWriteFault {
public:
    PrefsWriteFault(const std::filesystem::path& dir, const std::string& key)
        : file_(dir / engine::PlayerPrefs::kFileName) {
        const std::string when = " ON prefs WHEN NEW.key = '" + key + "' BEGIN SELECT RAISE(ABORT, 'cut'); END;";
        Exec("CREATE TRIGGER cut_insert BEFORE INSERT" + when + "CREATE TRIGGER cut_update BEFORE UPDATE" + when);
    }
    ~PrefsWriteFault() { Exec("DROP TRIGGER IF EXISTS cut_insert; DROP TRIGGER IF EXISTS cut_update;"); }
    PrefsWriteFault(const PrefsWriteFault&) = delete;
    PrefsWriteFault& operator=(const PrefsWriteFault&) = delete;

private:
    void Exec(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 1000);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    std::filesystem::path file_;
};
