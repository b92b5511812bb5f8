/*
 * Tests the panel that lists the block kinds of a stage with their percentages. The normal row is
 * never typed in: it holds 100 minus the other rows, and is worked out again after each accepted
 * change, added row or removal. The helpers find rows by content.
 */
#include "_Editor/EditorStageBlockController.h"

#include <gtest/gtest.h>

namespace game {

namespace {
// Gives -1 when there is no normal row, which no real share can equal.
int NormalShare(const EditorStageBlockController& p) {
    for (const auto& r : p.Rows())
        if (r.info.blockInfo.ID == EID::NORMAL) return r.info._isPersent;
    return -1;
}
// Looked up anew for each call, since an index may shift after a removal. Returns the row count
// when nothing matches.
std::size_t RowOf(const EditorStageBlockController& p, EID id, int hp) {
    for (std::size_t i = 0; i < p.Rows().size(); ++i)
        if (p.Rows()[i].info.blockInfo.ID == id && p.Rows()[i].info.blockInfo.HP == hp) return i;
    return p.Rows().size();
}
}  // namespace

TEST(EditorStageBlockController, TheNormalShareIsWhatTheOthersLeave) {
    EditorStageBlockController p;
    p.CreateStageBlock(nullptr, EID::NORMAL, EColor::RED, 1, 0, 0);
    p.CreateStageBlock(nullptr, EID::GIFTBOX, EColor::NONE, 1, 0, 0);
    p.CreateStageBlock(nullptr, EID::OAK, EColor::NONE, 2, 0, 0);
    EXPECT_EQ(NormalShare(p), 100);

    p.BlockPersentChange(RowOf(p, EID::GIFTBOX, 1), "30");
    p.BlockPersentChange(RowOf(p, EID::OAK, 2), "50");
    EXPECT_FALSE(p.SharesRed());
    // 100 - 30 - 50 = 20.
    EXPECT_EQ(NormalShare(p), 20);
    p.BlockPersentChange(RowOf(p, EID::OAK, 2), "80");  // 110 in all: red, nothing changes
    EXPECT_TRUE(p.SharesRed());
    // The refused 80 leaves the earlier 50 in force, so the normal share is still 20.
    EXPECT_EQ(NormalShare(p), 20);
    p.BlockPersentChange(RowOf(p, EID::OAK, 2), "40");
    EXPECT_FALSE(p.SharesRed());
    EXPECT_EQ(NormalShare(p), 30);

    // A removed row gives its share back; the normal row cannot be removed.
    p.DestroyStageBlock(RowOf(p, EID::OAK, 2));
    // Only the 30 of the gift box is left to subtract.
    EXPECT_EQ(NormalShare(p), 70);
    p.DestroyStageBlock(RowOf(p, EID::NORMAL, 1));
    EXPECT_EQ(NormalShare(p), 70);
    // Text that does not parse is a share of 0.
    p.BlockPersentChange(RowOf(p, EID::GIFTBOX, 1), "lots");
    EXPECT_EQ(NormalShare(p), 100);
}

TEST(EditorStageBlockController, OneRowPerKindAndHitPoints) {
    EditorStageBlockController p;
    p.CreateStageBlock(nullptr, EID::NORMAL, EColor::RED, 1, 0, 0);
    p.CreateStageBlock(nullptr, EID::NORMAL, EColor::BLUE, 1, 0, 0);  // another colour: refused
    p.CreateStageBlock(nullptr, EID::GIFTBOX, EColor::NONE, 1, 10, 0);
    p.CreateStageBlock(nullptr, EID::GIFTBOX, EColor::NONE, 1, 20, 0);  // same hit points: refused
    p.CreateStageBlock(nullptr, EID::GIFTBOX, EColor::NONE, 2, 20, 0);  // other hit points: a row
    ASSERT_EQ(p.Rows().size(), 3u);
    // 100 - 10 - 20 = 70: the refused gift box row neither replaced the first share of 10 nor
    // added its own 20.
    EXPECT_EQ(NormalShare(p), 70);
    EXPECT_FALSE(p.Rows()[0].removable);
}

}  // namespace game
