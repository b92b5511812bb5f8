/*
 * Checks that tutorial steps come back equal after being written to JSON and read again, and that
 * a list element of the wrong type is refused with its exact path.
 */
#include <gtest/gtest.h>

#include "_Module/PracticeTutorialDataList.h"

namespace game {

TEST(PracticeTutorialDataList, RoundTripsStepsInFieldOrder) {
    PracticeTutorialData step;
    step.condition = 1;
    step.explanation = "Tuto_3_1";
    step.isDarkBackground = true;
    step.isShowHand = true;
    step.highlightPosition = {304, 404};
    step.swapDirection = 2;
    step.swapPosition = 304;
    step.charAnimTrigger = "Talk";
    PracticeTutorialData touch;
    touch.condition = 2;
    // Ordinary text of four letters, which must be written and read as a string and not become a
    // JSON null.
    touch.explanation = "null";
    touch.isTextboxDown = true;
    const PracticeTutorialDataList list{{step, touch}};

    const auto text = list.ToJsonText();
    // Cuts at the end of the first step, so the expected text has no closing brace. The position
    // list uses square brackets and does not end the cut early.
    EXPECT_EQ(
        text.substr(0, text.find("},")),
        R"({"pracTutoDatas":[{"condition":1,"explanation":"Tuto_3_1","isDarkBackground":true,)"
        R"("isShowCharacter":false,"isShowHand":true,"highlightPosition":[304,404],)"
        R"("swapDirection":2,"swapPosition":304,"charPosition":0,"charAnimTrigger":"Talk",)"
        R"("isTextboxDown":false)");
    const auto r = PracticeTutorialDataList::Load(text, "PTutoData/TUTO0003");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(*r.value, list);

    const auto bad = PracticeTutorialDataList::Load(
        R"({"pracTutoDatas": [{"condition": 1}, {"highlightPosition": [304, true]}]})",
        "PTutoData/TUTO0003");
    ASSERT_FALSE(bad);
    // Indices start at 0, so this is the second element of the second step. The first step has
    // only a condition and passes, and true is not taken for the integer 1.
    EXPECT_EQ(bad.error,
              "PTutoData/TUTO0003: pracTutoDatas[1].highlightPosition[1]: expected an integer, "
              "found boolean");
}

}  // namespace game
