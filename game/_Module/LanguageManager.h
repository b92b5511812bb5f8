#pragma once
// Chooses the display language among the 16, stores the choice in the player data as a
// number (1..16; 0 = none yet) and hands the language's name to the localisation layer.

#include "_Module/Singleton.h"
#include "engine/Handle.h"
#include "engine/LanguageSetting.h"
#include "engine/SystemLanguage.h"

namespace game {

class LanguageManager : public Singleton<LanguageManager> {
public:
    static constexpr int kLanguageCount = 16;

    // The scene's language switch; without one the name goes to the localisation layer directly.
    engine::Handle<engine::LanguageSetting> Language;

    // Applies the stored language; with no valid stored number, the device's, stored back.
    void Init();
    // Applies and stores 1..16; any other number applies English and stores 1.
    void SetLanguage(int LanguageNumber);
    // The localisation-table column of the stored language; 0 outside 1..16.
    int GetLanguagesForNotification() const;

    // "English" for 1 ... "Arabic" for 16; null outside 1..16.
    static const char* LanguageName(int number);
    // The number a device language leads to; 1 (English) for any other language.
    static int FromDeviceLanguage(engine::SystemLanguage language);

private:
    void Apply(const char* name);
};

}  // namespace game
