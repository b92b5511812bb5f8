/*
 * Maps a stored language number to a name and a table column, and passes the name to the scene's
 * switch or straight to the localisation layer. Init and SetLanguage both end in Apply. A number
 * outside 1..16 never reaches the table, since Valid guards each lookup.
 */
#include "_Module/LanguageManager.h"

#include "_Small Function/PlayerData.h"
#include "engine/DeviceInfo.h"
#include "engine/Localization.h"

namespace game {

namespace {

// Number and column follow separate orders: number 5 is Italian with column 6, number 6 is Russian
// with column 5, and Korean is number 9 with column 0.
struct LanguageRow {
    const char* name;
    int column;
};

// Indexed by number - 1.
constexpr LanguageRow kLanguages[LanguageManager::kLanguageCount] = {
    {"English", 1},      {"French", 2},        {"German", 3},       {"Spanish", 4},
    {"Italian", 6},      {"Russian", 5},       {"Portuguese", 7},   {"Turkish", 8},
    {"Korean", 0},       {"Japanese", 9},      {"Chinese (SW)", 10}, {"Chinese (TW)", 11},
    {"Indonesian", 14},  {"Malay", 13},        {"Thai", 12},        {"Arabic", 15},
};

bool Valid(int number) { return number >= 1 && number <= LanguageManager::kLanguageCount; }

}  // namespace

const char* LanguageManager::LanguageName(int number) {
    return Valid(number) ? kLanguages[number - 1].name : nullptr;
}

// The returned numbers are row indexes in kLanguages plus one, so reordering the table means
// changing these too: Thai gives 15, which finds row 14.
int LanguageManager::FromDeviceLanguage(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Arabic: return 16;
        case SystemLanguage::French: return 2;
        case SystemLanguage::German: return 3;
        case SystemLanguage::Indonesian: return 13;
        case SystemLanguage::Italian: return 5;
        case SystemLanguage::Japanese: return 10;
        case SystemLanguage::Korean: return 9;
        case SystemLanguage::Portuguese: return 7;
        case SystemLanguage::Russian: return 6;
        case SystemLanguage::Spanish: return 4;
        case SystemLanguage::Thai: return 15;
        case SystemLanguage::Turkish: return 8;
        case SystemLanguage::ChineseSimplified: return 11;
        case SystemLanguage::ChineseTraditional: return 12;
        default: return 1;  // plain Chinese and Malay included
    }
}

void LanguageManager::Apply(const char* name) {
    if (engine::LanguageSetting* setting = Language.get()) {
        // The name must be set before ApplyLanguage, which takes no argument.
        setting->language = name;
        setting->ApplyLanguage();
    } else {
        engine::Localization::SetCurrentLanguage(name);
    }
}

void LanguageManager::Init() {
    PlayerData* player = PlayerData::GetInstance();
    const int stored = player ? player->NumLanguage() : 0;
    if (Valid(stored)) {
        Apply(LanguageName(stored));
        return;
    }
    // Reached with no player or with a number outside 1..16, such as 0. Storing the result lets a
    // later Init skip the device language.
    const int number = FromDeviceLanguage(engine::DeviceInfo::systemLanguage());
    if (player) player->SetNumLanguage(number);
    Apply(LanguageName(number));
}

void LanguageManager::SetLanguage(int LanguageNumber) {
    const int number = Valid(LanguageNumber) ? LanguageNumber : 1;
    if (PlayerData* player = PlayerData::GetInstance()) player->SetNumLanguage(number);
    Apply(LanguageName(number));
}

int LanguageManager::GetLanguagesForNotification() const {
    const PlayerData* player = PlayerData::GetInstance();
    const int stored = player ? player->NumLanguage() : 0;
    // With no valid number the result is 0, the same column as Korean.
    return Valid(stored) ? kLanguages[stored - 1].column : 0;
}

}  // namespace game
