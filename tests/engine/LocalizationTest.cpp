/*
 * Tests the Localization layer twice over: with small tables written in place for its rules, and
 * with the shipped table for completeness. The rule tests cover the fallback to English, unknown
 * terms and languages, and broken input. The shipped-table tests gather the terms the game uses
 * from a fixed list, its sources and its tutorial data, then look for missing texts and differing
 * format arguments. Tables and the current language are static state, so the fixture resets them
 * around each test.
 */
#include "engine/Localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/Assets.h"
#include "engine/LogCapture.h"
#include "SourceDir.h"

using namespace engine;

namespace {
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { Localization::Reset(); }
    void TearDown() override { Localization::Reset(); }
};

// Counts lines and not occurrences: a line that holds the fragment twice adds one.
int LinesWith(const LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const auto& l : log.Lines())
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

// Every string literal the game's sources hand to the localisation layer by name.
std::set<std::string> TermsInGameSources() {
    std::set<std::string> terms;
    // Takes the text between the quotes, so Translate("Hammer") gives Hammer. A literal with a
    // backslash is passed over, and a term held in a variable cannot be found this way. There is
    // no word boundary in front, so a longer name ending in Term matches too.
    const std::regex call(R"re((?:Translate|SetTerm|Term)\s*\(\s*"([^"\\]*)")re");
    for (const auto& f : std::filesystem::recursive_directory_iterator(std::string(TP_SOURCE_DIR) + "/game")) {
        const auto ext = f.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(f.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), call), end; it != end; ++it)
            terms.insert((*it)[1].str());
    }
    return terms;
}

// Walks the whole document, because an explanation can sit at any depth. The text "null" stands
// for no explanation and is left out. Other values, and the discarded result of a failed parse,
// are neither object nor array and add nothing.
void CollectExplanations(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto& [k, v] : j.items()) {
            if (k == "explanation" && v.is_string() && v.get<std::string>() != "null") out.insert(v.get<std::string>());
            CollectExplanations(v, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) CollectExplanations(v, out);
    }
}
}  // namespace

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageWithEnglishBehind) {
    ASSERT_TRUE(Localization::LoadFromText(R"({
        "Hammer": {"English": "Hammer", "French": "Marteau", "Korean": "망치"},
        "Gear": {"English": "Gear"}
    })"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Translate("Hammer"), "Hammer");
    ASSERT_TRUE(Localization::SetCurrentLanguage("French"));
    EXPECT_EQ(Localization::Translate("Hammer"), "Marteau");
    EXPECT_EQ(Localization::Translate("Gear"), "Gear");  // no French text: English
    // HasText looks at the language's own text and does not fall back, unlike Translate above.
    EXPECT_FALSE(Localization::HasText("Gear", "French"));

    // Columns follow the table's language order.
    auto texts = Localization::Texts("Hammer");
    // There is one column for each language, in a fixed order with Korean at 0, English at 1 and
    // French at 2. Column 15 has no text of its own here and shows the English one.
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts[0], "망치");
    EXPECT_EQ(texts[1], "Hammer");
    EXPECT_EQ(texts[2], "Marteau");
    EXPECT_EQ(texts[15], "Hammer");
    EXPECT_TRUE(Localization::Texts("Nope").empty());
}

// The capture has to exist before the first lookup, since the second one logs nothing more. The
// quotes in the fragment match the term as the log line writes it.
TEST_F(LocalizationTest, MissingTermAnswersItselfAndIsLoggedOnce) {
    Localization::LoadFromText(R"({"Hammer": {"English": "Hammer"}})");
    LogCapture log;
    EXPECT_EQ(Localization::Translate("NoSuchTerm"), "NoSuchTerm");
    EXPECT_EQ(Localization::Translate("NoSuchTerm"), "NoSuchTerm");
    EXPECT_EQ(Localization::Translate(""), "");
    EXPECT_EQ(LinesWith(log, "'NoSuchTerm'"), 1);
}

TEST_F(LocalizationTest, UnknownLanguageIsRefusedAndKeepsTheCurrentOne) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("Chinese (TW)"));
    LogCapture log;
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(Localization::SetCurrentLanguage("english"));  // names are exact
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese (TW)");
    EXPECT_EQ(LinesWith(log, "Klingon"), 1);
}

TEST_F(LocalizationTest, BrokenTablesNeverCrashAndKeepTheGoodParts) {
    LogCapture log;
    EXPECT_FALSE(Localization::LoadFromText("{ not json"));
    // With no table loaded, a lookup still answers with the term itself.
    EXPECT_EQ(Localization::Translate("Hammer"), "Hammer");
    EXPECT_FALSE(Localization::LoadFromText("[1, 2]"));
    // A bad entry does not fail the load. "A" is dropped because its value is no object; "B" loses
    // its numeric English and its unknown language but keeps its French; "C" is untouched.
    EXPECT_TRUE(Localization::LoadFromText(R"({
        "A": "flat text", "B": {"English": 5, "French": "B fr", "Elvish": "x"}, "C": {"English": "C"}
    })"));
    EXPECT_FALSE(Localization::HasTerm("A"));
    EXPECT_FALSE(Localization::HasText("B", "English"));
    EXPECT_FALSE(Localization::HasText("B", "Elvish"));
    EXPECT_EQ(Localization::Translate("C"), "C");
    EXPECT_EQ(Localization::Texts("B")[2], "B fr");
    EXPECT_GE(LinesWith(log, "Localization"), 4);
}

TEST_F(LocalizationTest, ShippedTableHasEnglishForEveryTermTheGameUses) {
    ASSERT_TRUE(Localization::Load()) << "assets " << Localization::kTableAsset;
    // Terms the game names in its popups, tutorials, season pass and saving box.
    std::set<std::string> used = {
        "SuccessSave", "SuccessLoad", "Failed Save", "Failed Load", "LoadDataSelect",
        "NotConnectNetwork", "NoReward_0", "NoReward_1", "Result_Stage",
        "Hammer", "HammerInfo", "Cross Bomb", "CrossBombInfo", "Circular bomb", "CircleBombInfo",
        "Rainbow Bomb", "RainbowBombInfo",
        "3Match", "4Match", "5Match_L", "5Match_T", "5Match_I", "Combine", "StoneTile", "Oak",
        "Relic", "Box", "Sand", "Grass", "Shield", "Nautilus", "Barricades", "Bubble", "Hat",
        "Gravity", "Prison", "Lamp", "Tunnel", "Anemone", "Rail", "Pearl", "Ice", "GiftBox",
        "Seaweeds", "Lemon", "Chameleon", "ColorBox", "Lava", "TimeBomb_Ice", "Potion", "Gear",
        "PrimiumTicket_GetItem", "Obtain_Stars", "After_Renewed_2",
        "SavingBox_Empty", "SavingBox_Least", "SavingBox_Full"};
    // The scan picks up terms newly named in the sources, while the list above holds those it
    // might not see as literals.
    for (const auto& t : TermsInGameSources()) used.insert(t);
    for (const char* tutorial : {"PracticeTutorialData"}) {
        if (auto text = Assets::ReadText(tutorial)) {
            auto j = nlohmann::json::parse(*text, nullptr, false);
            CollectExplanations(j, used);
        }
    }
    // Numbers without an asset are skipped, so the tutorials need not be numbered without gaps.
    for (int n = 0; n < 100; ++n) {
        if (auto text = Assets::ReadText("PTutoData/TUTO" + std::to_string(n))) {
            auto j = nlohmann::json::parse(*text, nullptr, false);
            CollectExplanations(j, used);
        }
    }
    for (const auto& term : used) {
        EXPECT_TRUE(Localization::HasText(term, "English")) << "no English text for '" << term << "'";
    }
    // And no entry of the table lacks its English text.
    for (const auto& term : Localization::Terms())
        EXPECT_TRUE(Localization::HasText(term, "English")) << term;
    // The English text must keep its {0}, or there would be no place for the value to go.
    EXPECT_NE(Localization::Translate("After_Renewed_2").find("{0}"), std::string::npos);
}

namespace {
// The format arguments a text names ({0}, {1} ...), sorted, repeats kept.
std::multiset<std::string> FormatArguments(const std::string& text) {
    // A multiset makes the order of arguments irrelevant but not their number, so a translation
    // may swap {0} and {1} but not drop a repeat.
    std::multiset<std::string> args;
    const std::regex arg(R"(\{\d+\})");
    for (std::sregex_iterator it(text.begin(), text.end(), arg), end; it != end; ++it) args.insert(it->str());
    return args;
}
}  // namespace

TEST_F(LocalizationTest, ShippedTableHasEveryTermInEveryLanguageWithItsArguments) {
    ASSERT_TRUE(Localization::Load()) << "assets " << Localization::kTableAsset;
    // An empty table would pass the loops below without checking anything.
    ASSERT_FALSE(Localization::Terms().empty());
    for (const auto& term : Localization::Terms()) {
        // Column 1 is the English text, the reference for the other languages.
        const auto english = FormatArguments(Localization::Texts(term)[1]);
        for (const auto& language : Localization::Languages()) {
            // This must be asked before translating: Translate would fall back to English, and the
            // missing text would then pass the argument check.
            if (!Localization::HasText(term, language)) {
                ADD_FAILURE() << "no " << language << " text for '" << term << "'";
                continue;
            }
            ASSERT_TRUE(Localization::SetCurrentLanguage(language));
            const std::string text = Localization::Translate(term);
            EXPECT_FALSE(text.empty()) << language << " '" << term << "'";
            EXPECT_EQ(FormatArguments(text), english) << language << " '" << term << "': " << text;
        }
    }
}

// Tests the helper by itself, without the fixture, as no table is involved. Braces around a
// letter, nothing or a space and a digit are not arguments.
TEST(LocalizationFormatArguments, AreComparedAsASortedListWithRepeats) {
    struct Case {
        const char* text;
        std::multiset<std::string> args;
    } cases[] = {
        {"Renews in {0} days", {"{0}"}},
        {"{1} / {0}", {"{0}", "{1}"}},
        {"{0}{0}", {"{0}", "{0}"}},
        {"{x} {} { 0}", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatArguments(c.text), c.args) << c.text;
}
