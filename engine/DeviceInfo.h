#pragma once
// Facts about the device the game runs on. There is no phone here: the values are settable
// stand-ins (tests and the desktop program set them), fixed by default so runs repeat.

#include <string>

#include "engine/SystemLanguage.h"

namespace engine {

class DeviceInfo {
public:
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // The platform's name of a language, e.g. "French", "ChineseSimplified".
    static const char* LanguageName(SystemLanguage language);

    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    static const std::string& operatingSystem();
    static void SetOperatingSystem(std::string os);

    // Whether the device has a network connection (on by default).
    static bool internetReachable();
    static void SetInternetReachable(bool reachable);

    // Defaults: English, model "Desktop", system "Linux", online.
    static void Reset();

private:
    struct Facts {
        SystemLanguage language = SystemLanguage::English;
        std::string model = "Desktop";
        std::string os = "Linux";
        bool online = true;
    };
    static Facts& State();
};

}  // namespace engine
