/*
 * Checks in which builds and places the debug label appears, and what a hidden label holds. A test
 * sets the static build switches, instantiates a registered template, then reads the label's
 * fields at once, so the switches must be in place before the label is created. Hiding and showing
 * the label again goes through the same fields.
 */
#include "_Module/DebugText.h"

#include <gtest/gtest.h>

#include "game/_Module/BuildSwitches.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

using namespace engine;
using namespace game::Korv_Tools::Utils;
using namespace game::Korv_Tools::Utils::DEBUG;

namespace {

class DebugTextTest : public EngineTest {
protected:
    void TearDown() override {
        Templates::Unregister("DebugLabel");
        EngineTest::TearDown();
    }
    // Built as a template so the scene's colour is in place when the label is created.
    DebugText* MakeLabel() {
        Templates::Register("DebugLabel", [](GameObject& g) {
            g.AddComponent<DebugText>()->backgroundColor = kBlue;
        });
        // Registers and instantiates in one go, so every call yields a new label, with blue set as
        // backgroundColor by the template.
        return Templates::Instantiate("DebugLabel")->GetComponent<DebugText>();
    }
    static constexpr Color kBlue{0.1f, 0.2f, 0.9f, 0.5f};
    static constexpr Color kClear{0, 0, 0, 0};
    BuildSwitches keep;
};

}  // namespace

TEST_F(DebugTextTest, ShownPerBuildTypeAndPlace) {
    struct Case {
        MODTYPE mod;
        bool editor;
        bool shown;
    };
    // On a device all types but AAB show the label; in the editor only APK and AAB do.
    const Case cases[] = {
        {MODTYPE::EDITOR, false, true}, {MODTYPE::EDITOR, true, false},
        {MODTYPE::DEBUG, false, true},  {MODTYPE::DEBUG, true, false},
        {MODTYPE::APK, false, true},    {MODTYPE::APK, true, true},
        {MODTYPE::AAB, false, false},   {MODTYPE::AAB, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mod)) + (c.editor ? " editor" : " device"));
        DebugUtils::mod_type = c.mod;
        KorvUtils::SetEditor(c.editor);
        DebugText* label = MakeLabel();
        EXPECT_EQ(label->isActive, c.shown);
        EXPECT_EQ(label->textVisible, c.shown);
        // bg_color holds the template's blue even for a label that starts hidden, while
        // backgroundColor is cleared. AAB on a device therefore gives bg_color kBlue and
        // backgroundColor kClear.
        EXPECT_EQ(label->bg_color, kBlue);
        EXPECT_EQ(label->backgroundColor, c.shown ? kBlue : kClear);
        EXPECT_EQ(label->text,
                  c.shown ? "<b>This Is " + std::string(NameOf(c.mod)) + " Version.</b>" : "");
        GameObject::Destroy(label->gameObject());
    }
}

TEST_F(DebugTextTest, ApkLabelNamesTheBuildAndCanBeHiddenAndShownAgain) {
    DebugUtils::mod_type = MODTYPE::APK;
    DebugText* label = MakeLabel();
    EXPECT_EQ(label->text, "<b>This Is APK Version.</b>");
    label->SetActiveObj(false);
    EXPECT_FALSE(label->textVisible);
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(label->backgroundColor, kClear);
    label->SetActiveObj(true);
    EXPECT_EQ(label->backgroundColor, kBlue);  // the remembered colour, not the cleared one
    EXPECT_EQ(label->text, "<b>This Is APK Version.</b>");
    // Hiding the label must not cost it its place as the instance.
    EXPECT_EQ(DebugText::GetInstance(), label);
}
