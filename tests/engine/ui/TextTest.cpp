/*
 * Checks the static placeholder formatter by table, then follows one Text through a term, a
 * language change, new arguments and a literal. The term and its arguments are kept by the
 * component, so the shown string can be rebuilt whenever either the language or the arguments
 * change.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
class TextTest : public UiTest {};
}  // namespace

TEST_F(TextTest, FormatFillsNumberedPlaceholders) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* want;
    };
    const Case cases[] = {
        {"Renews in {0} days", {"3"}, "Renews in 3 days"},
        {"{1} of {0}", {"10", "4"}, "4 of 10"},
        {"{0}{0}", {"ab"}, "abab"},
        {"missing {2}", {"x"}, "missing {2}"},  // no argument: left as written
        {"braces {x} {}", {"a"}, "braces {x} {}"},
        {"unclosed {0", {"a"}, "unclosed {0"},
        {"{0}", {"{1}"}, "{1}"},  // an argument is not formatted again
    };
    for (const Case& c : cases) EXPECT_EQ(Text::Format(c.pattern, c.args), c.want) << c.pattern;
}

TEST_F(TextTest, ATermIsTranslatedAgainWhenTheLanguageChanges) {
    ASSERT_TRUE(Localization::LoadFromText(
        R"({"Days": {"English": "Renews in {0} days", "French": "Renouvelé dans {0} jours"}})"));
    auto* t = GameObject::Create("t")->AddComponent<Text>();
    t->SetTerm("Days", {"3"});
    EXPECT_EQ(t->text(), "Renews in 3 days");
    ASSERT_TRUE(Localization::SetCurrentLanguage("French"));
    EXPECT_EQ(t->text(), "Renouvelé dans 3 jours");
    // New arguments are put into the pattern of the current language, without setting the term
    // again.
    t->SetArgs({"5"});
    EXPECT_EQ(t->text(), "Renouvelé dans 5 jours");
    // A literal ends the link to the term; otherwise the switch to English would overwrite it.
    t->SetText("literal");
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(t->text(), "literal");  // a literal stays as set
}
