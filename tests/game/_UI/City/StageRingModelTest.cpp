#include "_UI/City/StageRingModel.h"

#include <gtest/gtest.h>

#include <set>

using game::StageRingModel;
using State = StageRingModel::ButtonState;

namespace {
constexpr float kRowH = 100;
constexpr int kTotal = 3600;

// The ring's rows from the lowest up: (map row, first stage).
std::vector<std::pair<int, int>> RowsInOrder(const StageRingModel& m) {
    std::vector<std::pair<int, int>> out;
    for (int slot : m.Order()) out.emplace_back(m.RowAt(slot).absRow, m.RowAt(slot).firstStage);
    return out;
}
}  // namespace

TEST(StageRingModel, BuildFindsTheCurrentStagesRow) {
    struct Case {
        int present;
        int myLevel;
        int row;         // map row holding MyLevel (also the banner's)
        int firstStage;  // first stage of that row
        bool highlight;
    };
    const Case cases[] = {
        {0, 1, 0, 1, true},         {2, 3, 0, 1, true},       {3, 4, 1, 4, true},
        {5, 6, 2, 6, true},         {7, 8, 2, 6, true},       {8, 9, 3, 9, true},
        {3599, 3600, 1349, 3598, true}, {3600, 3600, 1349, 3598, false},
    };
    for (const Case& c : cases) {
        StageRingModel m({3, 2, 3}, kTotal, kRowH);
        m.Build(c.present);
        SCOPED_TRACE(c.present);
        EXPECT_EQ(m.MyLevel(), c.myLevel);
        EXPECT_EQ(m.LowLevel(), c.row);
        EXPECT_EQ(m.BannerLevel(), c.row);
        EXPECT_EQ(m.HighlightShown(), c.highlight);
        EXPECT_EQ(m.HighLevel(), 1351);  // 1350 rows of 3, 2, 3 buttons hold 3600 stages
        ASSERT_FALSE(m.Order().empty());
        EXPECT_EQ(RowsInOrder(m).front(), std::make_pair(c.row, c.firstStage));
        EXPECT_EQ(m.RowAt(m.SlotOfStage(c.myLevel)).absRow, c.row);
    }
}

TEST(StageRingModel, RowsFollowThePatternAroundTheRing) {
    StageRingModel m({3, 2, 3}, kTotal, kRowH);
    m.Build(3);  // stage 4 current: the ring starts at its second row
    EXPECT_EQ(RowsInOrder(m), (std::vector<std::pair<int, int>>{{1, 4}, {2, 6}, {3, 9}}));
    EXPECT_EQ(m.ButtonsInRing(), 8);

    StageRingModel small({3, 2, 3}, 10, kRowH);
    small.Build(0);
    EXPECT_EQ(small.HighLevel(), 5);  // rows 1-3, 4-5, 6-8, 9-11
}

TEST(StageRingModel, NewPlayerOpensAtTheMapsBottomWithTheBannerBelowStageOne) {
    StageRingModel m({3, 2, 3}, kTotal, kRowH);
    m.Build(0);
    EXPECT_FLOAT_EQ(m.BannerY(), StageRingModel::kBottomMargin);
    EXPECT_FLOAT_EQ(m.RowY(0), m.BannerY() + kRowH);  // the current row sits on the banner
    EXPECT_FLOAT_EQ(m.StartViewBottom(), 0);           // the very bottom, not the banner

    StageRingModel later({3, 2, 3}, kTotal, kRowH);
    later.Build(40);
    EXPECT_FLOAT_EQ(later.StartViewBottom(), later.BannerY());
    // Rows below the banner keep their places; rows from the current one up are raised by it.
    EXPECT_FLOAT_EQ(later.RowY(later.BannerLevel() - 1) + kRowH, later.BannerY());
    EXPECT_FLOAT_EQ(later.RowY(later.BannerLevel()), later.BannerY() + kRowH);
}

TEST(StageRingModel, RowsAtOrAboveTheEndAreHidden) {
    StageRingModel m({3, 2, 3}, kTotal, kRowH);
    m.Build(kTotal);
    for (int slot : m.Order()) {
        const auto& r = m.RowAt(slot);
        EXPECT_EQ(r.shown, r.absRow <= 1349) << r.absRow;
    }
    EXPECT_FLOAT_EQ(m.EndY(), m.RowY(1350));
    EXPECT_GT(m.ContentHeight(), m.TopPictureY());
}

TEST(StageRingModel, ButtonStates) {
    struct Case {
        int n, present, stars;
        bool open;
        State state;
        int starPicture;
        bool box, pressable;
    };
    const Case cases[] = {
        {5, 10, 3, false, State::Cleared, 2, false, true},
        {5, 10, 0, false, State::Cleared, 0, false, true},  // cleared, none recorded: one star
        {11, 10, 0, false, State::Current, -1, false, true},
        {12, 10, 0, false, State::Locked, -1, false, false},
        {12, 10, 0, true, State::Locked, -1, false, true},  // the stage-open switch
        {15, 14, 0, false, State::Current, -1, true, true},
        {15, 15, 2, false, State::Cleared, 1, false, true},  // a cleared 15th stage has no box
        {30, 0, 0, false, State::Locked, -1, true, false},
        {3601, 3600, 0, false, State::Decoration, -1, false, false},
        {3600, 3600, 1, false, State::Cleared, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto b = StageRingModel::ButtonFor(c.n, c.present, kTotal, c.stars, c.open);
        EXPECT_EQ(b.state, c.state);
        EXPECT_EQ(b.starPicture, c.starPicture);
        EXPECT_EQ(b.rewardBox, c.box);
        EXPECT_EQ(b.pressable, c.pressable);
    }
}

// A ring of twelve rows over a view eight rows high: wherever the view is, every map row in
// it is carried by a shown ring row with the right stages, and every stage is met once.
TEST(StageRingModel, EveryStageIsReachedByScrollingAndBack) {
    std::vector<int> pattern;
    for (int i = 0; i < 4; ++i) pattern.insert(pattern.end(), {3, 2, 3});
    StageRingModel m(pattern, kTotal, kRowH);
    m.Build(0);
    const float viewH = 8 * kRowH;
    std::set<int> seen;
    auto checkView = [&](float vb) {
        m.Scroll(vb);
        for (int slot : m.Order()) {
            const auto& r = m.RowAt(slot);
            EXPECT_GE(r.absRow, 0);
            if (r.shown)
                for (int i = 0; i < r.count; ++i)
                    if (r.firstStage + i <= kTotal) seen.insert(r.firstStage + i);
        }
        // Each visible map row below the end is held by the ring.
        for (int row = 0; row < m.HighLevel() - 1; ++row) {
            const float y = m.RowY(row);
            if (y + kRowH < vb || y > vb + viewH) continue;
            bool held = false;
            for (int slot : m.Order()) held |= m.RowAt(slot).absRow == row && m.RowAt(slot).shown;
            ASSERT_TRUE(held) << "row " << row << " at view " << vb;
        }
    };
    const float top = m.ContentHeight() - viewH;
    for (float vb = 0; vb <= top; vb += kRowH / 3) checkView(vb);
    checkView(top);
    EXPECT_EQ(seen.size(), static_cast<size_t>(kTotal));
    EXPECT_EQ(*seen.rbegin(), kTotal);

    // Back to the bottom in one jump: the rows come back numbered as at the start.
    const auto moved = m.Scroll(0);
    EXPECT_GT(moved.size(), 1u);
    StageRingModel fresh(pattern, kTotal, kRowH);
    fresh.Build(0);
    EXPECT_EQ(RowsInOrder(m), RowsInOrder(fresh));
    EXPECT_EQ(m.LowLevel(), 0);
}

TEST(StageRingModel, OneFastScrollMovesManyRows) {
    std::vector<int> pattern;
    for (int i = 0; i < 4; ++i) pattern.insert(pattern.end(), {3, 2, 3});
    StageRingModel m(pattern, kTotal, kRowH);
    m.Build(0);
    const auto moved = m.Scroll(StageRingModel::kBottomMargin + 30.5f * kRowH);
    EXPECT_EQ(moved.size(), 29u);  // row position 29 (the banner takes one): 29 rows moved up
    EXPECT_EQ(m.LowLevel(), 29);
    // Renumbered by the ring's whole count per turn: rows 27, 28, 29 start at 73, 76, 78.
    EXPECT_EQ(RowsInOrder(m).front(), std::make_pair(29, 78));
}

TEST(StageRingModel, WallpaperMovesAtOneTenthAndWraps) {
    EXPECT_FLOAT_EQ(StageRingModel::WallpaperOffset(0, 1000, 500), 100);
    EXPECT_FLOAT_EQ(StageRingModel::WallpaperOffset(0, 6000, 500), 100);  // 600 wraps by a tile
    EXPECT_FLOAT_EQ(StageRingModel::WallpaperOffset(2000, 1000, 500), 400);  // scrolled back
}
