#pragma once
// The player's preference store: typed values by key in one SQLite file of the data folder.
// Every set is committed before it returns (sets inside a Batch commit together), so killing
// the process right after a set loses nothing. One store per process, used from the main thread.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "PlayerPrefs.db";

    // Opens the store in `dir` (created when missing), closing any store open before. A corrupt
    // or unreadable file, or a database laid out otherwise (another program's, "prefs" not this
    // store's table), is moved aside as "<file>.corrupt-N" untouched and a fresh one is started.
    // Answers false when no file could be used at all; the store then lives in memory for this
    // run, so the game keeps going without saving.
    static bool Open(const std::filesystem::path& dir);
    static void Close();
    static bool IsOpen();
    // $XDG_DATA_HOME/tile-puzzle, else ~/.local/share/tile-puzzle.
    static std::filesystem::path DefaultDir();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // A missing key, or one stored with another type, answers the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // Whether the key holds a value of any type.
    static bool HasKey(const std::string& key);
    // Every key that starts with `prefix` (any type), in byte order, from one query.
    static std::vector<std::string> KeysWithPrefix(const std::string& prefix);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Every set is on disk when it returns, so there is nothing left to write; callers that
    // flush after writing may keep doing so.
    static void Save();

    // While a batch lives, sets and deletes are held in one transaction, committed when the
    // outermost batch ends. If any of them failed, none is committed, so values that belong
    // together (a value and its check record) never go to disk half written.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace engine
