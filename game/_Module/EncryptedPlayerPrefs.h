#pragma once
// Every persisted player value goes through here. The value is stored in plain form and beside
// it an integrity record (an MD5 over type, value and built-in keys, and the index of the key
// used); a value whose record is missing or does not match reads as the caller's default.
// This detects edits of the preference file; it does not hide anything.

#include <array>
#include <string>

namespace game {

class EncryptedPlayerPrefs {
public:
    // The settings asset holding the private key and the key table.
    static constexpr const char* kKeysAsset = "Settings/PrefsKeys";

    // Reads the private key and the key table from the settings asset. Called once by the
    // player data when it is created, before any value is read or written. On a missing or
    // broken asset it logs an error and answers false; nothing can be read or written then.
    static bool InstallKeyTable();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // Whether the plain value exists; the record is not consulted.
    static bool HasKey(const std::string& key);
    // Removes the value and both parts of its record.
    static void DeleteKey(const std::string& key);

    static std::string Md5(const std::string& text);
    static void SaveEncryption(const std::string& key, const std::string& type,
                               const std::string& value);
    static bool CheckEncryption(const std::string& key, const std::string& type,
                                const std::string& value);

private:
    static bool Ready();
    static std::string Digest(const std::string& type, const std::string& value, int index);
    static std::string FloatText(float value);

    static inline std::string privateKey;
    static inline std::array<std::string, 5> keys;
};

}  // namespace game
