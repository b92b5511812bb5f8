/*
 * Checks how a board made of 9 by 9 cell sections moves its visible window and camera from section
 * to section. A test describes a stage as text, hands the board a camera before Build when it
 * needs one, then calls StartMultiCameraWork, GoNextMap or CheckRelicMultimap. The window's
 * left-top cell has its new value as soon as GoNextMap or CheckRelicMultimap returns, while the
 * camera glides there over later frames, so its position is compared only after frames have run.
 * CameraWork::IsMoving is static, so a glide must finish before a check that expects no movement.
 */
#include "_GamePlay/_Manager/SectionWindow.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_Manager/TileManagerFixture.h"

using namespace game;
using tilemanagertest::BigProbe;
using tilemanagertest::TileManagerTest;

namespace {

class SectionWindowTest : public TileManagerTest {};

// ---------------------------------------------------------------- section window and tour

TEST_F(SectionWindowTest, ASingleSectionStageHasNoTourAndNoNextSection) {
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    board->mainCamera = cam->AddComponent<CameraWork>();
    Build("colours: r\n" + Section(".") + "@ 4,4 DROP_RELIC1\n");
    EXPECT_FALSE(board->IsMultiMap());
    board->GoNextMap();
    EXPECT_EQ(board->preMapNumber, 0);
    EXPECT_EQ(board->PreViewLeftTopTileMatrix(), (Vector2Int{0, 0}));
    EXPECT_FALSE(board->CheckRelicMultimap(EID::DROP_RELIC1));
    EXPECT_FALSE(CameraWork::IsMoving);
}

TEST_F(SectionWindowTest, TheTourGlidesFromTheLastSectionToTheFirst) {
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    auto* camera = cam->AddComponent<CameraWork>();
    board->mainCamera = camera;
    std::vector<float> glideEnds;
    // The callback holds references to glideEnds and cam, so frames that can end a glide must run
    // while both are in scope.
    camera->onMoveEnd = [&] { glideEnds.push_back(cam->localPosition().y); };
    Build("colours: r\n" + Section(".", 27, 9) + "order: 0 1 2\n");
    ASSERT_TRUE(board->IsMultiMap());
    const engine::Vec2 o = board->tileStartPosition;
    // The view centres on the section's fifth row and sits 1.3 higher. Rows count downward while y
    // grows upward, and a cell is 0.8 wide, so section 2, whose top row is 18, centres on row 22:
    // o.y - 17.6 + 1.3.
    const float view2 = o.y + 0.8f * (-18 - 4) + 1.3f;

    board->StartMultiCameraWork();
    EXPECT_FALSE(board->IsMultiCameraWorkEnd());
    // Placed one cell and 1.3 below its view of the bottom section (the glide has only begun).
    rt().RunFrames(0);
    EXPECT_NEAR(cam->localPosition().x, o.x + 0.8f * 4, 1e-4f);
    EXPECT_NEAR(cam->localPosition().y, o.y + 0.8f * (-18 - 5), 1e-4f);
    EXPECT_NEAR(view2 - cam->localPosition().y, 0.8f + 1.3f, 1e-4f);

    rt().RunFrames(64 * 3 - 8);  // just short of three 1 s glides
    EXPECT_FALSE(board->IsMultiCameraWorkEnd());
    // The first run stops at frame 184 and this one at 200, so the end of the third glide at about
    // frame 192 falls between the two checks.
    rt().RunFrames(16);
    EXPECT_TRUE(board->IsMultiCameraWorkEnd());
    ASSERT_EQ(glideEnds.size(), 3u);
    EXPECT_NEAR(glideEnds[0], view2, 1e-4f);
    EXPECT_NEAR(glideEnds[1], o.y + 0.8f * (-9 - 4) + 1.3f, 1e-4f);
    EXPECT_NEAR(glideEnds[2], o.y + 0.8f * -4 + 1.3f, 1e-4f);
    EXPECT_EQ(board->PreViewLeftTopTileMatrix(), (Vector2Int{0, 0}));
}

// No frame runs between the start and the check, so the call itself has to leave the tour
// finished.
TEST_F(SectionWindowTest, TheTourWithoutACameraEndsAtOnce) {
    Build("colours: r\n" + Section(".", 18, 9) + "order: 0 1\n");
    board->StartMultiCameraWork();
    EXPECT_TRUE(board->IsMultiCameraWorkEnd());
}

// In the order line the tens digit counts sections across and the units digit counts sections
// down: 10 has its left-top cell at (9, 0), 11 at (9, 9). preMapNumber is the position in that
// list, not the section number.
TEST_F(SectionWindowTest, GoNextMapMovesTheWindowUntilTheLastSection) {
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    board->mainCamera = cam->AddComponent<CameraWork>();
    Build("colours: r\n" + Section(".", 18, 18) + "order: 0 10 11\n");
    board->GoNextMap();
    EXPECT_EQ(board->preMapNumber, 1);
    EXPECT_EQ(board->PreViewLeftTopTileMatrix(), (Vector2Int{9, 0}));
    EXPECT_TRUE(CameraWork::IsMoving);
    rt().RunFrames(70);
    const engine::Vec2 o = board->tileStartPosition;
    EXPECT_TRUE(Near(cam->localPosition(), {o.x + 0.8f * 13, o.y - 0.8f * 4 + 1.3f, -10}));
    board->GoNextMap();
    EXPECT_EQ(board->PreViewLeftTopTileMatrix(), (Vector2Int{9, 9}));
    // The second glide has to end here, or IsMoving would still be true from it when the call at
    // the last section is checked.
    rt().RunFrames(70);
    board->GoNextMap();  // the last section
    EXPECT_EQ(board->preMapNumber, 2);
    EXPECT_EQ(board->PreViewLeftTopTileMatrix(), (Vector2Int{9, 9}));
    EXPECT_FALSE(CameraWork::IsMoving);
    EXPECT_FALSE(board->CheckRelicMultimap(EID::DROP_RELIC2));
}

TEST_F(SectionWindowTest, PiecesShowThroughTheShownWindowsCellsOnly) {
    std::string grid = Section(".", 18, 18);
    // Cells in the text stand two characters apart, so character 2 of the first row is column 1.
    grid[2] = '#';  // cell (1, 0): void
    Build("colours: r\n" + grid + "order: 0 10 11\n");
    auto masked = [&](int x, int y) { return Cell(x, y)->gameObject()->GetComponent<engine::SpriteMask>()->enabled(); };
    struct Probe {
        int x, y;
        bool first, second;  // in the first window (0, 0), then in the second (9, 0)
    };
    // Besides corners on both sides of the border at column 9, this takes the void cell, which
    // stays masked off even inside the window, and (0, 9), whose section is not in the order.
    const Probe probes[] = {{0, 0, true, false}, {1, 0, false, false}, {8, 8, true, false},
                            {9, 0, false, true}, {17, 8, false, true}, {0, 9, false, false}};
    for (const Probe& p : probes) EXPECT_EQ(masked(p.x, p.y), p.first) << p.x << "," << p.y;
    board->GoNextMap();
    // No frame has run since GoNextMap, so the masks must switch within the call and not when a
    // glide ends.
    for (const Probe& p : probes) EXPECT_EQ(masked(p.x, p.y), p.second) << p.x << "," << p.y << " after the move";
}

TEST_F(SectionWindowTest, TabletsAndBigObjectsAreFoundInTheWindowByTheirLeftTopCell) {
    auto* catalogue = board->gameObject()->AddComponent<TabletContainer>();
    catalogue->sizes = {{2, 2}};
    board->tabletContainer = catalogue;
    Build("colours: r\n" + Section(".", 9, 18) + "order: 0 10\n@ 7,2 BIG_SIDE\n@ 10,0 TABLET n 0 3\n");
    EXPECT_TRUE(board->IsBigObjInPreViewTile(EID::BIG_SIDE));
    EXPECT_FALSE(board->IsBigObjInPreViewTile(EID::BIG_SIDE_COLOR));
    EXPECT_FALSE(board->IsTabletInPreViewTile());
    board->GoNextMap();
    // The big object reaches into the window, but its left-top cell does not.
    EXPECT_FALSE(board->IsBigObjInPreViewTile(EID::BIG_SIDE));
    EXPECT_TRUE(board->IsTabletInPreViewTile());
}

struct RelicWindowCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* order;
    Vector2Int window;  // before the check
    // In board cells, not relative to the window.
    Vector2Int relic;
    Vector2Int after;
    // The expected result of CheckRelicMultimap: true once the window stands exactly on the next
    // section.
    bool reached;
};

class RelicWindowTest : public TileManagerTest, public ::testing::WithParamInterface<RelicWindowCase> {};

TEST_P(RelicWindowTest, TheWindowFollowsTheRelicsTowardTheNextSection) {
    const RelicWindowCase& c = GetParam();
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    board->mainCamera = cam->AddComponent<CameraWork>();
    Build("colours: r\n" + Section(".", 18, 18) + "order: " + c.order + "\n@ " + std::to_string(c.relic.x) + "," +
          std::to_string(c.relic.y) + " DROP_RELIC2\n");
    // Puts the window where an earlier step would have left it: DownReached starts at (0, 4),
    // which is where DownNotYet ends.
    board->SetPreViewLeftTopTileMatrix(c.window);
    EXPECT_EQ(board->CheckRelicMultimap(EID::DROP_RELIC2), c.reached);
    EXPECT_EQ(board->PreViewLeftTopTileMatrix(), c.after);
    // The camera follows a window that moved without reaching the section; GoNextMap places it
    // once the section is reached.
    EXPECT_EQ(CameraWork::IsMoving, !c.reached && c.after != c.window);
    // Other kinds never move the window.
    EXPECT_FALSE(board->CheckRelicMultimap(EID::NORMAL));
    EXPECT_EQ(board->PreViewLeftTopTileMatrix(), c.after);
}

// Going down, a relic six rows below the window's top pulls the top to two rows above the relic:
// row 6 gives 4, while row 5 moves nothing. From top 4, row 11 gives 9, the next section, so that
// case is reached. Going up, a relic three rows below the top pulls the top to six rows above it:
// from top 9, row 12 gives 6. Columns follow the same numbers for right and left.
INSTANTIATE_TEST_SUITE_P(
    Sections, RelicWindowTest,
    ::testing::Values(RelicWindowCase{"DownNotYet", "0 1", {0, 0}, {3, 6}, {0, 4}, false},
                      RelicWindowCase{"DownReached", "0 1", {0, 4}, {3, 11}, {0, 9}, true},
                      RelicWindowCase{"DownFarFromTheEdge", "0 1", {0, 0}, {3, 5}, {0, 0}, false},
                      RelicWindowCase{"NoRelicInTheWindow", "0 1", {9, 0}, {3, 6}, {9, 0}, false},
                      RelicWindowCase{"UpNotYet", "1 0", {0, 9}, {3, 12}, {0, 6}, false},
                      RelicWindowCase{"UpReached", "1 0", {0, 3}, {3, 6}, {0, 0}, true},
                      RelicWindowCase{"RightNotYet", "0 10", {0, 0}, {6, 3}, {4, 0}, false},
                      RelicWindowCase{"RightReached", "0 10", {4, 0}, {11, 3}, {9, 0}, true},
                      RelicWindowCase{"LeftNotYet", "10 0", {9, 0}, {12, 3}, {6, 0}, false},
                      RelicWindowCase{"LeftReached", "10 0", {3, 0}, {6, 3}, {0, 0}, true},
                      // Diagonal: the vertical step first, the horizontal one when the relics are
                      // not near the bottom edge.
                      RelicWindowCase{"DiagonalDownFirst", "0 11", {0, 0}, {6, 6}, {0, 4}, false},
                      RelicWindowCase{"DiagonalThenRight", "0 11", {0, 0}, {6, 3}, {4, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });



}  // namespace
