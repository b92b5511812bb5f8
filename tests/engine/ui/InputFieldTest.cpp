/*
 * Drives an InputField in two ways: by calling Type directly, to see what an integer field
 * accepts, and through injected pointer and text events, to see how focus moves. Injected text
 * goes to the focused field, and pointer events take effect when the runtime steps, so each press
 * is followed by Step before focus is checked.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

using namespace engine;
using namespace engine::ui;

namespace {
class InputFieldTest : public UiTest {};
}  // namespace

TEST_F(InputFieldTest, AnIntegerFieldKeepsOnlyDigitsAndOneLeadingMinus) {
    struct Case {
        const char* typed;
        const char* want;
    };
    // A minus counts only as the first character, so 4-5 becomes 45, while 1.5e3 loses its point
    // and its letter and becomes 153.
    const Case cases[] = {{"123", "123"}, {"-45", "-45"}, {"4-5", "45"}, {"--7", "-7"},
                          {"1.5e3", "153"}, {" 12 ", "12"}, {"abc", ""}};
    Canvas* canvas = UiFactory::MakeCanvas("c");
    InputField* f = UiFactory::MakeInputField(canvas->gameObject(), "F", {400, 80});
    f->contentType = InputField::ContentType::IntegerNumber;
    for (const Case& c : cases) {
        f->SetTextWithoutNotify("");
        f->Type(c.typed);
        EXPECT_EQ(f->text(), c.want) << c.typed;
    }
}

TEST_F(InputFieldTest, TypingGoesToTheClickedFieldAndAClickElsewhereEndsTheEdit) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    InputField* f = UiFactory::MakeInputField(canvas->gameObject(), "F", {400, 80}, {0, 0}, "name");
    UiFactory::Blocker(canvas->gameObject(), "Elsewhere", {0, 0, 0, 0})->gameObject()->SetAsLastSibling();
    // The later sibling is hit first, so the field has to come after the blocker to receive the
    // press.
    f->gameObject()->SetAsLastSibling();
    std::vector<std::string> changes, ends;
    f->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    f->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    UiEvents::InjectText("ignored");  // nothing has the keyboard yet
    ASSERT_TRUE(UiInspect::Press("F"));
    rt().Step();
    ASSERT_TRUE(f->isFocused());
    UiEvents::InjectText("Hé");
    UiEvents::InjectBackspace();  // drops the whole two-byte letter
    EXPECT_EQ(f->text(), "H");
    EXPECT_EQ(UiInspect::TextOf("F/Text"), "H");
    EXPECT_FALSE(UiInspect::IsShown("F/Placeholder"));
    // This corner lies away from the field, so the press lands on the blocker and takes the focus
    // away.
    Input::InjectPointerDown({20, 20});
    Input::InjectPointerUp({20, 20});
    rt().Step();
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"Hé", "H"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"H"}));
}
