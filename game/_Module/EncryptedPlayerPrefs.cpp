/*
 * Stores each player value in plain form and writes beside it a digest over type, value and secret
 * keys, so that a getter can tell whether the value still matches what was saved. A setter writes
 * the value and then has SaveEncryption write the record; a getter reads the value and has
 * CheckEncryption recompute the digest, falling back to the caller's default on a mismatch. Both
 * sides depend on the shared key table, which InstallKeyTable must fill first: until then setters
 * write nothing and getters return defaults.
 */
#include "_Module/EncryptedPlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Md5.h"
#include "engine/PlayerPrefs.h"

namespace game {

using engine::Log;
using engine::PlayerPrefs;

namespace {

// Appended to the value's own key, so "volume" has its record under "volume_encryption_check" and
// "volume_used_key". Changing either suffix orphans the records already on a device.
constexpr const char* kCheckSuffix = "_encryption_check";
constexpr const char* kUsedKeySuffix = "_used_key";
constexpr size_t kPrivateKeyLength = 20;
// Fixes both the number of table keys and the length of each one. The count must agree with the
// size of the keys array and with the range SaveEncryption draws from.
constexpr std::array<size_t, 5> kKeyLengths = {8, 8, 7, 7, 7};

// The key index only varies the records; it must not draw from the game's seeded source,
// or saving a setting would change the next deal.
std::mt19937& IndexSource() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}  // namespace

bool EncryptedPlayerPrefs::InstallKeyTable() {
    // The old keys go first, so a failed install leaves privateKey empty, which is what Ready
    // tests.
    privateKey.clear();
    keys = {};
    const auto text = engine::Assets::ReadText(kKeysAsset);
    if (!text) {
        Log::Error("Preference keys: asset \"{}\" is missing; player values cannot be kept",
                   kKeysAsset);
        return false;
    }
    // With exceptions switched off, a syntax error yields a discarded value, which the check below
    // turns into a logged failure.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    auto broken = [](const std::string& why) {
        Log::Error("Preference keys: asset \"{}\" is broken ({}); player values cannot be kept",
                   kKeysAsset, why);
        return false;
    };
    if (json.is_discarded() || !json.is_object()) return broken("not a JSON object");
    const auto pk = json.find("privateKey");
    if (pk == json.end() || !pk->is_string() ||
        pk->get_ref<const std::string&>().size() != kPrivateKeyLength)
        return broken("privateKey must be a text of 20 characters");
    const auto table = json.find("keys");
    if (table == json.end() || !table->is_array() || table->size() != kKeyLengths.size())
        return broken("keys must be a list of 5 texts");
    // The table is collected here and published only after every entry has passed, so a bad fifth
    // key can't leave four new ones in use.
    std::array<std::string, 5> read;
    for (size_t i = 0; i < kKeyLengths.size(); ++i) {
        const auto& k = (*table)[i];
        if (!k.is_string() || k.get_ref<const std::string&>().size() != kKeyLengths[i])
            return broken("key " + std::to_string(i) + " must be a text of " +
                          std::to_string(kKeyLengths[i]) + " characters");
        read[i] = k.get<std::string>();
    }
    privateKey = pk->get<std::string>();
    keys = std::move(read);
    return true;
}

// A non-empty privateKey is the mark of a finished install. The static flag limits the error to
// one log line per run, however many values are touched too early.
bool EncryptedPlayerPrefs::Ready() {
    if (!privateKey.empty()) return true;
    static bool reported = false;
    if (!reported) {
        reported = true;
        Log::Error("Player values used before the preference keys were installed; "
                   "they are neither read nor kept");
    }
    return false;
}

// Ready comes first so that no plain value is stored without a record. The value is turned into
// text here exactly as GetInt does it; if the two differed, every check would fail.
void EncryptedPlayerPrefs::SetInt(const std::string& key, int value) {
    if (!Ready()) return;
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt(key, value);
    SaveEncryption(key, "int", std::to_string(value));
}

void EncryptedPlayerPrefs::SetFloat(const std::string& key, float value) {
    if (!Ready()) return;
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetFloat(key, value);
    SaveEncryption(key, "float", FloatText(value));
}

void EncryptedPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (!Ready()) return;
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetString(key, value);
    SaveEncryption(key, "string", value);
}

// A missing value reads as 0 and still has to pass the check, so the caller's default comes back
// unless a matching record for 0 exists.
int EncryptedPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const int value = PlayerPrefs::GetInt(key, 0);
    return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

float EncryptedPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const float value = PlayerPrefs::GetFloat(key, 0.0f);
    return CheckEncryption(key, "float", FloatText(value)) ? value : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(const std::string& key,
                                            const std::string& defaultValue) {
    std::string value = PlayerPrefs::GetString(key, "");
    return CheckEncryption(key, "string", value) ? value : defaultValue;
}

// True doesn't promise that a getter will return the stored value, since the record may still fail
// its check.
bool EncryptedPlayerPrefs::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

void EncryptedPlayerPrefs::DeleteKey(const std::string& key) {
    PlayerPrefs::Batch batch;
    PlayerPrefs::DeleteKey(key);
    PlayerPrefs::DeleteKey(key + kCheckSuffix);
    PlayerPrefs::DeleteKey(key + kUsedKeySuffix);
}

std::string EncryptedPlayerPrefs::Md5(const std::string& text) { return engine::Md5::Hex(text); }

void EncryptedPlayerPrefs::SaveEncryption(const std::string& key, const std::string& type,
                                          const std::string& value) {
    if (!Ready()) return;
    // Both bounds are inclusive, giving 0 to 4 for the five keys. The index is stored with the
    // digest because the check can't otherwise know which key was used.
    const int index = std::uniform_int_distribution<int>(0, 4)(IndexSource());
    const std::string digest = Digest(type, value, index);
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetString(key + kCheckSuffix, digest);
    PlayerPrefs::SetInt(key + kUsedKeySuffix, index);
    PlayerPrefs::Save();
}

bool EncryptedPlayerPrefs::CheckEncryption(const std::string& key, const std::string& type,
                                           const std::string& value) {
    if (!Ready()) return false;
    // A value without its record (never stored, as on a first launch) fails without a digest.
    const std::string record = PlayerPrefs::GetString(key + kCheckSuffix, "");
    if (record.empty()) return false;
    const int index = PlayerPrefs::GetInt(key + kUsedKeySuffix, 0);
    // Digest indexes the table without a check of its own, so a stored index such as 7 or -1 has
    // to be refused here.
    if (index < 0 || index >= static_cast<int>(keys.size())) return false;
    return record == Digest(type, value, index);
}

// The type is part of the text, so a record made for the int 5 doesn't match the string "5".
// Changing the order or the separators invalidates every stored record.
std::string EncryptedPlayerPrefs::Digest(const std::string& type, const std::string& value,
                                         int index) {
    return Md5(type + "_" + privateKey + "_" + keys[static_cast<size_t>(index)] + "_" + value);
}

// Reduces a float to whole thousandths, rounding down: 1.2345 becomes "1234" and -0.0005 becomes
// "-1". Setter and getter both use it, so a record covers the value only to that precision.
std::string EncryptedPlayerPrefs::FloatText(float value) {
    float scaled = std::floor(value * 1000.0f);
    // -0 and 0 are the same number; write both as "0".
    if (scaled == 0.0f) scaled = 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(scaled));
    return text;
}

}  // namespace game
