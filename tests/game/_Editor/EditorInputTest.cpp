/*
 * Checks how text typed into the editor's number fields becomes a value, first in the parser alone
 * and then through the two panels that use it. The parser returns 0 for empty text, but the panels
 * skip empty text and keep their old value.
 */
#include "_Editor/EditorInput.h"

#include <gtest/gtest.h>

#include "_Editor/EditorStageFoundationController.h"
#include "_Editor/EditorStageScoreController.h"

namespace game {

TEST(EditorInput, ReadsDecimalIntegersAndZeroForAnythingElse) {
    struct Case {
        const char* text;
        int value;
    };
    // 2147483647 is the largest 32-bit int; one more gives 0 instead of wrapping round.
    const Case cases[] = {{"12", 12},   {" 7 ", 7},  {"-3", -3}, {"+4", 4},          {"", 0},
                          {"abc", 0},   {"1.5", 0},  {"7x", 0},  {"+-1", 0},         {"2147483647", 2147483647},
                          {"2147483648", 0}, {"0x10", 0}, {"٣", 0}};
    for (const Case& c : cases) EXPECT_EQ(EditorInput::ToInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(EditorInput, EmptyFoundationAndScoreFieldsChangeNothing) {
    EditorStageFoundationController f;
    f.SetMoveCount(25);
    f.ChangeText(EditorStageFoundationController::Field::MOVE_COUNT, "");
    EXPECT_EQ(f.GetMoveCount(), 25);
    // Unlike empty text, text that does not parse is stored, as 0.
    f.ChangeText(EditorStageFoundationController::Field::MOVE_COUNT, "x");
    EXPECT_EQ(f.GetMoveCount(), 0);
    f.ChangeText(EditorStageFoundationController::Field::BLOCK_COUNT, "5");
    EXPECT_EQ(f.GetBlockCount(), 5);

    EditorStageScoreController s;
    s.SetScore(1, 400);
    s.SetScore(3, 900);  // no such member
    s.ChangeScore(1, "");
    s.ChangeScore(2, "600");
    // Index 0 was never set and stays 0; the write to index 3 neither fails nor lengthens the
    // list.
    EXPECT_EQ(s.GetScores(), (std::vector<int>{0, 400, 600}));
}

}  // namespace game
