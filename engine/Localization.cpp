/*
 * Looks up texts by term and language in a table read from a JSON asset. The first lookup loads
 * the table into one static state that later lookups share. Translate falls back from the current
 * language to English and then to the term itself, so it returns a string even without a table.
 * The revision grows when a table text is loaded, the language changes or the state is reset, so a
 * caller that keeps a translation can tell when to ask again.
 */
#include "engine/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct State {
    bool loaded = false;
    std::map<std::string, std::map<std::string, std::string>> terms;  // term -> language -> text
    std::string current = "English";
    std::set<std::string> reported;  // terms already logged as missing
};

State& S() {
    static State s;
    return s;
}

// Counts every change of what translations give; never goes back, not even on Reset.
unsigned long revision = 1;

void EnsureLoaded() {
    if (!S().loaded) Localization::Load();
}

// The pointer leads into the table, so it is valid only until a load or Reset clears the terms.
const std::string* Find(const std::string& term, const std::string& language) {
    auto t = S().terms.find(term);
    if (t == S().terms.end()) return nullptr;
    auto l = t->second.find(language);
    return l == t->second.end() ? nullptr : &l->second;
}

}  // namespace

const std::vector<std::string>& Localization::Languages() {
    // Texts returns its entries in this order, so moving a name moves its index there.
    static const std::vector<std::string> names = {
        "Korean",  "English", "French",   "German",       "Spanish",      "Russian",
        "Italian", "Portuguese", "Turkish", "Japanese", "Chinese (SW)", "Chinese (TW)",
        "Thai",    "Malay",   "Indonesian", "Arabic"};
    return names;
}

bool Localization::IsLanguage(const std::string& name) {
    const auto& l = Languages();
    return std::find(l.begin(), l.end(), name) != l.end();
}

bool Localization::Load() {
    // Set before reading, so a missing table is not tried again on each lookup.
    S().loaded = true;
    auto text = Assets::ReadText(kTableAsset);
    if (!text) {
        S().terms.clear();
        Log::Error("Localization: term table '{}' is missing; terms show as themselves", kTableAsset);
        return false;
    }
    return LoadFromText(*text);
}

bool Localization::LoadFromText(const std::string& json) {
    State& s = S();
    // Counted before parsing, because a broken document also empties the table and so changes what
    // lookups give.
    ++revision;
    s.loaded = true;
    s.terms.clear();
    s.reported.clear();
    // With exceptions off, bad JSON comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Localization: term table is not a JSON object; terms show as themselves");
        return false;
    }
    for (auto& [term, texts] : doc.items()) {
        if (!texts.is_object()) {
            Log::Warn("Localization: term '{}' is not an object of texts; skipped", term);
            continue;
        }
        // Creates the term even if all its texts are skipped below; HasTerm is then true while
        // HasText is false.
        auto& entry = s.terms[term];
        for (auto& [language, value] : texts.items()) {
            if (!value.is_string() || !IsLanguage(language)) {
                Log::Warn("Localization: term '{}' has a bad text for '{}'; skipped", term, language);
                continue;
            }
            entry[language] = value.get<std::string>();
        }
    }
    return true;
}

bool Localization::SetCurrentLanguage(const std::string& name) {
    if (!IsLanguage(name)) {
        Log::Warn("Localization: unknown language '{}'; keeping '{}'", name, S().current);
        return false;
    }
    // Choosing the language already in use leaves the revision alone, as no translation changes.
    if (S().current != name) ++revision;
    S().current = name;
    return true;
}

const std::string& Localization::CurrentLanguage() { return S().current; }

std::string Localization::Translate(const std::string& term) {
    EnsureLoaded();
    if (const std::string* t = Find(term, S().current)) return *t;
    if (const std::string* t = Find(term, "English")) return *t;
    // The insert succeeds only for a new entry, so a missing term is logged once until
    // LoadFromText or Reset clears the set.
    if (S().reported.insert(term).second)
        Log::Warn("Localization: no text for term '{}'", term);
    return term;
}

bool Localization::HasTerm(const std::string& term) {
    EnsureLoaded();
    return S().terms.count(term) > 0;
}

bool Localization::HasText(const std::string& term, const std::string& language) {
    EnsureLoaded();
    return Find(term, language) != nullptr;
}

std::vector<std::string> Localization::Texts(const std::string& term) {
    EnsureLoaded();
    if (!HasTerm(term)) return {};
    std::vector<std::string> out;
    const std::string* english = Find(term, "English");
    for (const auto& language : Languages()) {
        const std::string* t = Find(term, language);
        // Keeps one entry per language: with English "Play" and no Thai, the Thai slot holds
        // "Play"; without English it holds the term.
        out.push_back(t ? *t : english ? *english : term);
    }
    return out;
}

std::vector<std::string> Localization::Terms() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (const auto& [term, texts] : S().terms) out.push_back(term);
    return out;
}

unsigned long Localization::Revision() { return revision; }

void Localization::Reset() {
    // Forgets the table and goes back to English; the next lookup loads the asset again.
    S() = State{};
    ++revision;
}

}  // namespace engine
