/*
 * Checks the number a tablet gets from its area and its collection once no sand lies on it. The
 * fixture installs a two-entry catalogue before a board is built, because the map text picks a
 * tablet by its index there. Collection happens while frames run, not at the moment the sand goes,
 * so each board test runs frames before it looks at the tablet list and the mission.
 */
#include "_GamePlay/_GameBlock/Tablet.h"

#include <gtest/gtest.h>

#include <memory>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

TEST(Tablet, ValueByArea) {
    // The value does not simply grow with the area: 4 gives 2 but 3 gives 3, and 8 comes back
    // unchanged.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {6, 3}, {9, 4}, {8, 8}};
    for (auto [area, value] : cases) EXPECT_EQ(Tablet::ValueForArea(area), value) << area;
}

// The standard shapes come in the order of the collected item's pictures: tablet number n,
// however it is turned, flies as picture n.
TEST(Tablet, TheStandardShapesFlyAsThePictureOfTheirNumber) {
    const auto& sizes = TabletContainer::StandardSizes();
    ASSERT_EQ(sizes.size(), 5u);
    for (int n = 0; n < static_cast<int>(sizes.size()); ++n)
        EXPECT_EQ(Tablet::ValueForArea(sizes[n].x * sizes[n].y), n) << n;
}

class TabletTest : public BoardTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since boardRoot, board and stage are used right after it.
        BoardTest::SetUp();
        auto* catalogue = boardRoot->AddComponent<TabletContainer>();
        catalogue->sizes = {{1, 1}, {2, 3}};
        catalogue->sprites = {nullptr, nullptr};
        board->tabletContainer = catalogue;
        stage->preMissions.push_back(std::make_shared<MissionKind>(EID::TABLET, EColor::NONE, 2));
    }
};

TEST_F(TabletTest, ATurnedTabletSwapsItsSizeAndGoesWithItsLastSand) {
    // Catalogue entry 1 is 2 x 3; extra 1 turns it to 3 x 2.
    Build("colours: r g b\n. . . .\n. . . .\n. . . .\n@ 0,0 TABLET n 1 1\n@ 2,1 TABLET_FLOOR\n");
    ASSERT_EQ(board->tablets.size(), 1u);
    Tablet* tablet = board->tablets[0].get();
    // Turned, the tablet covers x 0 to 2 and y 0 to 1, so the sand at 2,1 lies under its far
    // corner. Unturned it would end at x 1 and miss that sand.
    EXPECT_EQ(tablet->Size(), (Vector2Int{3, 2}));
    engine::Handle<Tablet> held(tablet);
    rt().RunFrames(3);
    EXPECT_TRUE(held);
    EXPECT_EQ(stage->preMissions[0]->count, 2);
    GameBlock* sand = Cell(2, 1)->GetBlockOrNULL(EDepth::FLOOR);
    ASSERT_NE(sand, nullptr);
    Cell(2, 1)->RemoveBlock(sand);
    sand->Clear();
    rt().RunFrames(2);
    EXPECT_FALSE(held);
    EXPECT_TRUE(board->tablets.empty());
    EXPECT_TRUE(board->bigObjectDictionary.empty());
    EXPECT_EQ(stage->preMissions[0]->count, 1);  // once, not every frame
}

TEST_F(TabletTest, ATabletWithoutSandIsCollectedInTheFirstFrame) {
    Build("colours: r g b\n. . .\n. . .\n@ 0,0 TABLET n 0 0\n");
    ASSERT_EQ(board->tablets.size(), 1u);
    rt().RunFrames(1);
    EXPECT_TRUE(board->tablets.empty());
    EXPECT_EQ(stage->preMissions[0]->count, 1);
}

}  // namespace
