#pragma once
// The localisation layer: one term table (assets "Localization/Terms": a JSON object of
// term -> {language name: text}), the current language by name, and translation.
// A text missing in the current language falls back to English; a term missing altogether
// translates to itself, with one log line per term.

#include <string>
#include <vector>

namespace engine {

class Localization {
public:
    static constexpr const char* kTableAsset = "Localization/Terms";

    // The 16 language names, in the order of the table's columns.
    static const std::vector<std::string>& Languages();
    static bool IsLanguage(const std::string& name);

    // Reads the table from the assets; false, with a log line and an empty table, when the
    // file is missing or broken. Translate loads it on first use.
    static bool Load();
    static bool LoadFromText(const std::string& json);

    // Unknown names are refused (logged) and leave the language as it was.
    static bool SetCurrentLanguage(const std::string& name);
    static const std::string& CurrentLanguage();  // "English" until set

    static std::string Translate(const std::string& term);
    static bool HasTerm(const std::string& term);
    // Only a text written for that language, no fallback.
    static bool HasText(const std::string& term, const std::string& language);
    // The term's text per column (English where a language has none); empty for an unknown term.
    static std::vector<std::string> Texts(const std::string& term);
    static std::vector<std::string> Terms();

    // Changes whenever a translation may give another text (language changed, table loaded);
    // texts on screen compare it to know when to translate again.
    static unsigned long Revision();

    // Unloaded, English, no log lines remembered (tests).
    static void Reset();
};

}  // namespace engine
