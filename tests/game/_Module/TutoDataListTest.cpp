/*
 * Checks how tutorial data is read from JSON text, written back and refused when a field has the
 * wrong type.
 */
#include <gtest/gtest.h>

#include "_Module/TutoDataList.h"

namespace game {

TEST(TutoDataList, ReadsAssignmentsAndRefusesWrongTypes) {
    const auto r =
        TutoDataList::Load(R"({"tutoDatas": [{"id": 3, "stage": 10}, {"stage": 4, "note": "x"}]})",
                           "PracticeTutorialData");
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.value->tutoDatas.size(), 2u);
    EXPECT_EQ(r.value->tutoDatas[0], (TutoData{3, 10}));
    // A missing id becomes 0, and the unknown "note" key is dropped, so it is absent from the text
    // written back.
    EXPECT_EQ(r.value->tutoDatas[1], (TutoData{0, 4}));
    EXPECT_EQ(r.value->ToJsonText(), R"({"tutoDatas":[{"id":3,"stage":10},{"id":0,"stage":4}]})");

    const auto bad = TutoDataList::Load(R"({"tutoDatas": [{"id": "3"}]})", "PracticeTutorialData");
    ASSERT_FALSE(bad);
    // The error names the source passed to Load and the path to the field.
    EXPECT_EQ(bad.error,
              "PracticeTutorialData: tutoDatas[0].id: expected an integer, found string");
    EXPECT_TRUE(TutoDataList::Load("{}", "PracticeTutorialData").value->tutoDatas.empty());
}

}  // namespace game
