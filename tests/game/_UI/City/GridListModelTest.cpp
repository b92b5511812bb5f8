#include "_UI/City/GridListModel.h"

#include <gtest/gtest.h>

using game::GridListModel;

TEST(GridListModel, RowsStartAtTheCurrentStagesRow) {
    const std::pair<int, int> cases[] = {{1, 0}, {4, 0}, {5, 1}, {17, 4}, {3600, 899}};
    for (auto [myLevel, row] : cases) {
        GridListModel m(3600, 200);
        m.Build(myLevel);
        EXPECT_EQ(m.LowLevel(), row) << myLevel;
        EXPECT_EQ(m.Rows().front(), row);
        EXPECT_EQ(m.Rows().size(), 8u);
        EXPECT_FLOAT_EQ(m.StartOffset(), 200.0f * static_cast<float>(row));
    }
}

TEST(GridListModel, StageComesFromTheButtonsPlaceInTheGrid) {
    struct Case {
        int row, column, stage;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{0, 3, 4}, Case{1, 0, 5}, Case{899, 3, 3600}, Case{900, 0, 3601}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(GridListModel::StageAt(c.row, c.column), c.stage);
    }
    GridListModel m(3600, 200);
    EXPECT_EQ(m.LastRow(), 899);
    EXPECT_TRUE(m.Shown(3600));
    EXPECT_FALSE(m.Shown(3601));  // buttons past the last stage are hidden
}

TEST(GridListModel, OneScrollMovesAsManyRowsAsItPassesAndBack) {
    GridListModel m(3600, 200);
    m.Build(1);
    EXPECT_EQ(m.Scroll(200 * 5 + 10), 5);  // five rows passed in one event
    EXPECT_EQ(m.LowLevel(), 5);
    EXPECT_EQ(m.Rows().front(), 5);
    EXPECT_EQ(m.Rows().back(), 12);
    EXPECT_EQ(m.Scroll(200 * 2), 3);
    EXPECT_EQ(m.Rows().front(), 2);
    EXPECT_EQ(m.Scroll(0), 2);
    EXPECT_EQ(m.LowLevel(), 0);
    EXPECT_EQ(m.Scroll(-300), 0);  // pulled past the start: nothing moves below row 0

    // Near the end the rows stop moving down: the last eight rows stay in use.
    m.Scroll(200 * 2000);
    EXPECT_EQ(m.Rows().back(), 899);
}
