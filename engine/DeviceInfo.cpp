/*
 * Holds one set of device facts for the whole program and reads or replaces them through static
 * methods. Nothing is asked of the operating system: a getter returns the default until a setter
 * changes it, and Reset brings every default back. The language name lookup stands apart from that
 * state and depends only on its argument.
 */
#include "engine/DeviceInfo.h"

namespace engine {

// Built on first use, so a getter or setter called while other statics are being initialised still
// finds the defaults in place.
DeviceInfo::Facts& DeviceInfo::State() {
    static Facts facts;
    return facts;
}

SystemLanguage DeviceInfo::systemLanguage() { return State().language; }
void DeviceInfo::SetSystemLanguage(SystemLanguage language) { State().language = language; }
// The reference points into the shared facts, so its text changes with the next SetDeviceModel or
// Reset; copy it to keep the old value.
const std::string& DeviceInfo::deviceModel() { return State().model; }
void DeviceInfo::SetDeviceModel(std::string model) { State().model = std::move(model); }
const std::string& DeviceInfo::operatingSystem() { return State().os; }
void DeviceInfo::SetOperatingSystem(std::string os) { State().os = std::move(os); }
bool DeviceInfo::internetReachable() { return State().online; }
void DeviceInfo::SetInternetReachable(bool reachable) { State().online = reachable; }
// Assigns a freshly built Facts, so the defaults are written only in the struct and a field added
// there is reset as well.
void DeviceInfo::Reset() { State() = Facts{}; }

const char* DeviceInfo::LanguageName(SystemLanguage language) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a language added without a name.
    switch (language) {
        case SystemLanguage::Afrikaans: return "Afrikaans";
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Basque: return "Basque";
        case SystemLanguage::Belarusian: return "Belarusian";
        case SystemLanguage::Bulgarian: return "Bulgarian";
        case SystemLanguage::Catalan: return "Catalan";
        case SystemLanguage::Chinese: return "Chinese";
        // The three Chinese values have separate names, so a comparison with "Chinese" alone does
        // not match this one.
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Czech: return "Czech";
        case SystemLanguage::Danish: return "Danish";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Estonian: return "Estonian";
        case SystemLanguage::Faroese: return "Faroese";
        case SystemLanguage::Finnish: return "Finnish";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Greek: return "Greek";
        case SystemLanguage::Hebrew: return "Hebrew";
        case SystemLanguage::Hindi: return "Hindi";
        case SystemLanguage::Hungarian: return "Hungarian";
        case SystemLanguage::Icelandic: return "Icelandic";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Latvian: return "Latvian";
        case SystemLanguage::Lithuanian: return "Lithuanian";
        case SystemLanguage::Malay: return "Malay";
        case SystemLanguage::Norwegian: return "Norwegian";
        case SystemLanguage::Polish: return "Polish";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Romanian: return "Romanian";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::SerboCroatian: return "SerboCroatian";
        case SystemLanguage::Slovak: return "Slovak";
        case SystemLanguage::Slovenian: return "Slovenian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Swedish: return "Swedish";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Turkish: return "Turkish";
        case SystemLanguage::Ukrainian: return "Ukrainian";
        case SystemLanguage::Vietnamese: return "Vietnamese";
        case SystemLanguage::Unknown: return "Unknown";
    }
    // Reached only by a value outside the cases above, such as a cast integer, so callers get a
    // usable string and not null.
    return "Unknown";
}

}  // namespace engine
