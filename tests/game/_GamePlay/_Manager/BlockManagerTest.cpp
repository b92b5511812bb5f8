/*
 * Exercises the block manager on small boards, from taking blocks out of the pool to marking,
 * matching, recolouring, swapping and combining them. Much of it rests on blockList, the registry
 * that sweeps and queries walk, so a block outside it keeps its marks. A match runs in order:
 * PopCheck fills popList, Pop carries the groups out and queues specials in itemList, and
 * CreateSpecialBlock turns the masters into them. Several tests set up the states in which a walk
 * may be skipped or shortened, and demand the marks that a full walk would leave.
 */
#include "_GamePlay/_Manager/BlockManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/_GamePlay/_Manager/BlockManagerFixture.h"

using namespace game;
using boardtest::Picture;
using blockmanagertest::BlockManagerTest;
using blockmanagertest::MatchTest;

namespace {

TEST_F(BlockManagerTest, KindsWithoutDataReuseTheNormalTemplate) {
    GameBlock* first = blocks->GetGameBlockOrNull(EID::HORIZONTAL);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "bckNormal");
    // Clear hands the block back, so the next request served by the same template returns this
    // very object, switched on again, although another kind is asked for.
    first->Clear();
    GameBlock* again = blocks->GetGameBlockOrNull(EID::NORMAL);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeSelf());

    // JAM has data but no template of its own: a new "bckObstacle" each time.
    GameBlock* jam = blocks->GetGameBlockOrNull(EID::JAM);
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ(jam->gameObject()->name(), "bckObstacle");
    jam->Clear();
    GameBlock* jam2 = blocks->GetGameBlockOrNull(EID::JAM);
    EXPECT_NE(jam2, jam);
    EXPECT_EQ(blocks->blockList.size(), 2u);  // again and jam2
}

TEST_F(BlockManagerTest, KindsWithTheirOwnTemplate) {
    // OAK and FIZZ borrow the data of BOX because a kind without data falls back to the normal
    // template, and its own template name would never show.
    data.blockData[EID::OAK] = data.blockData[EID::BOX];
    data.blockData[EID::FIZZ] = data.blockData[EID::BOX];
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::OAK)->gameObject()->name(), "Dice");
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::FIZZ)->gameObject()->name(), "bckBombBox");
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::GEAR_CORE)->gameObject()->name(), "GearCore");
}

TEST_F(BlockManagerTest, UnknownTemplateGivesNoBlock) {
    pool->_objectPrefabs[1] = "elsewhere";  // "bckNormal" is no longer known to the pool
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::NORMAL), nullptr);
    // A failed request must leave nothing behind in the registry, or later sweeps would meet an
    // entry without a block.
    EXPECT_TRUE(blocks->blockList.empty());
}

TEST_F(BlockManagerTest, TimeBombsGetATurnCounter) {
    data.blockData[EID::TIMEBOMB_ICE] = data.blockData[EID::BOX];
    GameBlock* bomb = blocks->GetGameBlockOrNull(EID::TIMEBOMB_ICE);
    ASSERT_NE(bomb, nullptr);
    // The last argument of Setting reaches the counter as its number of turns, here 9, and the
    // text has to follow it.
    bomb->Setting(EColor::RED, EID::TIMEBOMB_ICE, 1, 9);
    auto* timer = bomb->gameObject()->GetComponentInChildren<BombTimer>(true);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Turn, 9);
    EXPECT_EQ(timer->TurnText->text, "9");
    // The cleared bomb is freed at the end of the frame: only handles may look at it after.
    const engine::Handle<GameBlock> heldBomb(bomb);
    const engine::Handle<BombTimer> heldTimer(timer);
    bomb->Clear();
    rt().Step();
    EXPECT_FALSE(heldBomb);
    EXPECT_FALSE(heldTimer) << "the counter goes with its bomb";
}

TEST_F(BlockManagerTest, KindClassesAndBigObjects) {
    EXPECT_EQ(blocks->GetBlockKind(EID::GOLD), EBlockKind::NONE);
    EXPECT_EQ(blocks->GetBlockKind(EID::GIFTBOX), EBlockKind::NONE);
    EXPECT_EQ(blocks->GetBlockKind(EID::BOOSTER_ASTERISK), EBlockKind::BOMB);
    EXPECT_EQ(blocks->GetBlockKind(EID::NORMAL), EBlockKind::NORMAL);
    EXPECT_EQ(blocks->GetBlockKind(EID::COIN_BOX), EBlockKind::OBSTACLE);
    EXPECT_TRUE(blocks->IsBigBlock(EID::GEAR));
    EXPECT_FALSE(blocks->IsBigBlock(EID::TABLET));
    EXPECT_EQ(blocks->GetBigObjSize(EID::GEAR), (Vector2Int{3, 3}));
    EXPECT_EQ(blocks->GetBigObjSize(EID::BIG_SIDE_COLOR), (Vector2Int{2, 2}));
    // TABLET is not a big block and has no size, yet GetBigObject below still gives an object for
    // it. A size of 0,0 therefore does not mean that a kind has no object.
    EXPECT_EQ(blocks->GetBigObjSize(EID::TABLET), (Vector2Int{0, 0}));
    engine::GameObject* tablet = blocks->GetBigObject(EID::TABLET);
    ASSERT_NE(tablet, nullptr);
    EXPECT_EQ(tablet->name(), "Tablet22");
    EXPECT_NE(tablet->GetComponent<Tablet>(), nullptr);
    EXPECT_EQ(blocks->GetBigObject(EID::NORMAL), nullptr);
    // The table is filled with the same part throughout, so the null for NONE comes from the
    // colour asked for and not from an empty table.
    blocks->bigSideColorPartSprite.assign(6, engine::Sprite::Make("part"));
    EXPECT_EQ(blocks->GetBigSideColorSprite(EColor::NONE), nullptr);
    EXPECT_NE(blocks->GetBigSideColorSprite(EColor::ORANGE), nullptr);
    EXPECT_TRUE(BlockManager::IsJamHater(EID::METAL_OAK));
    EXPECT_FALSE(BlockManager::IsJamHater(EID::JAM));
    EXPECT_EQ(blocks->combines.at(81920), ECombine::ACTIVE_GREATBOMB);
}

TEST_F(BlockManagerTest, RegistryKeepsOneEntryPerBlockInCreationOrder) {
    GameBlock* a = blocks->GetGameBlockOrNull(EID::NORMAL);
    GameBlock* b = blocks->GetGameBlockOrNull(EID::NORMAL);
    // The block is registered already since its creation. Adding it again must neither make a
    // second entry nor move it behind b.
    blocks->AddBlock(a);
    ASSERT_EQ(blocks->blockList.size(), 2u);
    EXPECT_EQ(blocks->blockList[0].get(), a);
    EXPECT_EQ(blocks->blockList[1].get(), b);
    a->Setting(EColor::RED, EID::X, 1, 0);
    b->Setting(EColor::RED, EID::X, 1, 0);
    EXPECT_EQ(blocks->GetBlocksToUseID(EID::X), (std::vector<GameBlock*>{a, b}));
    blocks->RemoveBlockFromList(a);
    // The second removal finds nothing and has to leave b's entry alone.
    blocks->RemoveBlockFromList(a);
    EXPECT_EQ(blocks->GetBlocksToUseID(EID::X), (std::vector<GameBlock*>{b}));
}

TEST_F(BlockManagerTest, RandomNormalBlockSkipsCoveredAndHiddenCells) {
    // Two sections across: only the left one is shown. One red block under a jail.
    std::string row = ".r";
    for (int x = 1; x < 18; ++x) row += x < 9 ? " ._" : " .g";
    Build(row + "\n@ 0,0 JAIL");
    // The window holds one red block, and it is covered by the jail, so there is nothing to pick.
    // The nine greens in columns 9 to 17 are out of sight.
    EXPECT_EQ(blocks->GetRandomNormalBlockOrNull(), nullptr);
    EXPECT_EQ(blocks->GetCountToUseIDandPreview(EID::NORMAL), 1);  // the covered one counts here
    // This count takes in the whole board, covered or hidden: 1 red + 9 greens = 10.
    EXPECT_EQ(blocks->GetBlocksToUseID(EID::NORMAL).size(), 10u);
    // Moving the window to column 9 brings the greens into view and puts the red block out of it,
    // so the pick has to come from the right section.
    board->SetPreViewLeftTopTileMatrix({9, 0});
    GameBlock* pick = blocks->GetRandomNormalBlockOrNull();
    ASSERT_NE(pick, nullptr);
    EXPECT_GE(pick->Tile()->Matrix().x, 9);
}

TEST_F(BlockManagerTest, ClearReturnsEveryBlockAndInitRebuilds) {
    Build(".r .g .b\n. . .");
    std::vector<GameBlock*> former;
    // Raw pointers will do here: these are normal pieces, which Clear hands back to be used again,
    // so they can still be read after it.
    for (const auto& h : blocks->blockList) former.push_back(h.get());
    ASSERT_EQ(former.size(), 6u);
    blocks->swapCount = 2;
    blocks->Clear();
    EXPECT_TRUE(blocks->blockList.empty());
    EXPECT_TRUE(blocks->combines.empty());
    EXPECT_TRUE(blocks->blockKindList.empty());
    EXPECT_TRUE(blocks->bigObjList.empty());
    EXPECT_EQ(blocks->swapCount, 0);
    for (GameBlock* b : former) {
        EXPECT_EQ(b->ID(), EID::NONE);
        EXPECT_FALSE(b->gameObject()->activeSelf());
    }
    // Init brings back the lookup tables that Clear emptied, but no blocks. Those come with the
    // next board.
    blocks->Init();
    EXPECT_TRUE(blocks->blockList.empty());
    EXPECT_EQ(blocks->GetBlockKind(EID::X), EBlockKind::BOMB);
    EXPECT_EQ(blocks->combines.size(), std::size(kCombineKeys));
}

// A clear right after a clear walks nothing; every way a mark can come back makes it walk again.
TEST_F(BlockManagerTest, ClearingMarksAgainClearsWhatCameBackSinceTheLastClear) {
    Build(".r .r .r .g");
    GameBlock* outside = Cell(3, 0)->NormalBlock();
    blocks->RemoveBlockFromList(outside);
    const struct {
        const char* name;
        std::function<void()> mark;
    } kCases[] = {
        {"a search marks", [this] { blocks->PopCheck(false); }},
        {"a mark set directly", [this] { blocks->blockList.front()->IsMatchMark = true; }},
        {"the other flag set", [this] { blocks->blockList.back()->isPopConditionClear = true; }},
        {"a marked block joins the registry",
         [this, outside] {
             blocks->RemoveBlockFromList(outside);
             blocks->ClearPopCondition();  // clears only the registered blocks
             // The mark sits on a piece that the sweeps do not reach, and the clear after it finds
             // the registry clean. Once AddBlock lets the piece in, a manager that only remembers
             // its last clear would skip the walk and leave the mark standing.
             outside->IsMatchMark = true;
             blocks->ClearPopCondition();
             blocks->AddBlock(outside);
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Two clears in a row bring the manager to the state in which the next one may skip its
        // walk. Only from there does the case show that its change is noticed.
        blocks->ClearPopCondition();
        blocks->ClearPopCondition();
        c.mark();
        // The empty group checks that popList is emptied as well, whatever happens to the walk
        // over the marks.
        blocks->popList.push_back({});
        blocks->ClearPopCondition();
        EXPECT_TRUE(blocks->popList.empty());
        for (const auto& h : blocks->blockList) EXPECT_FALSE(h->IsMatchMark || h->isPopConditionClear) << h->Tile()->Matrix().x;
    }
}

// After a search the clear may undo the search's own marks alone. Whatever came between, it must
// leave every mark as a walk over the registry would: each registered piece clear, every other
// piece as it was.
TEST_F(BlockManagerTest, ClearingMarksAfterASearchLeavesThemAsAWalkOverTheRegistry) {
    const struct {
        const char* name;
        std::function<void()> beforeSearch, afterSearch;
    } kCases[] = {
        {"nothing", [] {}, [] {}},
        {"a piece the search does not mark, marked before it without a clear",
         [this] { Cell(4, 0)->NormalBlock()->IsMatchMark = true; }, [] {}},
        {"a piece the search does not mark, marked after it", [] {},
         [this] { Cell(4, 0)->NormalBlock()->IsMatchMark = true; }},
        {"a marked piece leaves the registry", [] {}, [this] { blocks->RemoveBlockFromList(Cell(2, 0)->NormalBlock()); }},
        {"a piece outside the registry taken in by a flood",
         [this] { blocks->RemoveBlockFromList(Cell(1, 0)->NormalBlock()); }, [] {}},
        {"a flood takes in a piece that stands in another cell",
         [this] { Cell(1, 0)->NormalBlock()->tile = engine::Handle<GameTile>(Cell(4, 0)); }, [] {}},
        {"a marked piece destroyed",
         [] {},
         [this] {
             // Destroying takes effect with the frame step, after which the handles to the piece
             // are null. The clear then meets a marked piece that is no longer there.
             engine::GameObject::Destroy(Cell(2, 0)->NormalBlock()->gameObject());
             engine::Runtime::Get().Step();
         }},
    };
    bool first = true;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            // The test framework calls SetUp once per test, so every case after the first rebuilds
            // the fixture by hand. The cases change tiles and the registry in ways that must not
            // leak into the next one.
            TearDown();
            SetUp();
        }
        first = false;
        // The one match is the red line from 0,0 to 3,0. The lower row alternates green and yellow
        // so that no second group joins in.
        Build(".r .r .r .r .b\n.g .y .g .y .g");
        for (int x = 0; x < 4; ++x) Cell(x, 0)->NormalBlock()->Setting(EColor::RED, EID::NORMAL, 1, 0);  // the build took the match away
        // The blue piece cannot pop: its cell is of no use to a search.
        GameBlock* blue = Cell(4, 0)->NormalBlock();
        blue->property.popProperty.ColorPop = blue->property.popProperty.AnotherPop = false;
        blue->OnCountedFieldChanged();
        std::vector<engine::Handle<GameBlock>> pieces;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 2; ++y) pieces.emplace_back(Cell(x, y)->NormalBlock());
        blocks->ClearPopCondition();
        c.beforeSearch();
        EXPECT_TRUE(blocks->BlockManager::PopCheck(false));
        c.afterSearch();
        // The expectation is worked out before the clear, while the marks can still be read. A
        // mark may stay only on a living piece outside the registry. Pieces are listed column by
        // column, so the red one at 2,0 has index 2 * 2 + 0 = 4, and it is the one expected to
        // keep its mark in the case where it leaves the registry.
        std::vector<bool> want;
        for (const auto& h : pieces) {
            const bool registered =
                std::any_of(blocks->blockList.begin(), blocks->blockList.end(), [&h](const auto& r) { return r == h; });
            want.push_back(h && !registered && h->IsMatchMark);
        }
        blocks->ClearPopCondition();
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (GameBlock* b = pieces[i].get()) {
                EXPECT_EQ(b->IsMatchMark, want[i]) << "piece " << i;
                EXPECT_FALSE(b->isPopConditionClear);
            }
    }
}

// The two end-of-step sweeps one after the other, and the pop step's single walk that does
// both: the same marks go, and no other.
TEST_F(BlockManagerTest, EndOfAStepClearsTheBombAndMasterMarksOfEveryBlock) {
    Build(".r .g .b");
    ASSERT_EQ(blocks->blockList.size(), 3u);
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "EndBombStep" : "BombEnd, SetNotMasterBlock");
        // The marks are set anew for each round, since the first round swept them. IsMatchMark
        // goes in as a control: a sweep that wiped every flag would fail on it.
        for (const auto& h : blocks->blockList) h->IsBombed = h->isMasterBlock = h->IsMatchMark = true;
        if (together) {
            blocks->EndBombStep();
        } else {
            blocks->BombEnd();
            blocks->SetNotMasterBlock();
        }
        for (const auto& h : blocks->blockList) {
            EXPECT_FALSE(h->IsBombed || h->isMasterBlock);
            EXPECT_TRUE(h->IsMatchMark) << "not a mark of the bomb step";
        }
    }
}

TEST_F(BlockManagerTest, SweepsOverEveryRegisteredBlock) {
    Build(".r .g");
    for (const auto& h : blocks->blockList) {
        h->IsBombed = h->IsMatchMark = h->isPopConditionClear = true;
        // Pushed away from its cell, so that the position check at the end shows SetBlockPosition
        // bringing each block back.
        h->gameObject()->SetLocalPosition({9, 9, 0});
    }
    blocks->popList.push_back({});
    blocks->BombEnd();
    blocks->ClearPopCondition();
    blocks->SetBlockCollider(false);
    blocks->SetBlockPosition();
    EXPECT_TRUE(blocks->popList.empty());
    for (const auto& h : blocks->blockList) {
        EXPECT_FALSE(h->IsBombed || h->IsMatchMark || h->isPopConditionClear);
        EXPECT_FALSE(h->collider->enabled());
        EXPECT_EQ(h->gameObject()->localPosition(), h->Tile()->GetPosition());
    }
}

}  // namespace

namespace {

TEST_F(BlockManagerTest, EndDropMarksBlocksWhoseCellBelowHandsOn) {
    // From the top: yellow, green on the START cell, blue, an empty cell and an empty END cell.
    Build("colours: r\n.y\nSg\n.b\n._\nE_\n");
    GameBlock* y = Cell(0, 0)->NormalBlock();
    GameBlock* g = Cell(0, 1)->NormalBlock();
    GameBlock* b = Cell(0, 2)->NormalBlock();
    // The stale marks sit on the two blocks that must end without one, and green starts unmarked.
    // EndDrop therefore has to take marks away as well as set them.
    y->IsDropped = b->IsDropped = true;  // stale marks of the last step
    blocks->EndDrop();
    EXPECT_FALSE(y->IsDropped);  // the cell below is a START cell
    EXPECT_TRUE(g->IsDropped);   // the block below can fall on
    EXPECT_FALSE(b->IsDropped);  // nothing below to hand on
}

// A walk that changed nothing is not walked again until something it reads is counted: after
// such a walk, each kind of change must still give the marks a walk gives.
TEST_F(BlockManagerTest, AQuietEndOfStepWalkIsWalkedAgainWhenWhatItReadsChanges) {
    using Column = std::vector<engine::Handle<GameBlock>>;  // red, green, blue, yellow, top down
    const struct {
        const char* name;
        std::function<void(const Column&)> change;
        const char* marks;
    } cases[] = {
        {"a piece leaves the END cell", [&](const Column& p) { Cell(0, 3)->RemoveBlock(p[3].get()); }, ".D.."},
        {"the piece on the END cell is destroyed",
         [&](const Column& p) {
             engine::GameObject::Destroy(p[3]->gameObject());
             rt().Step();
         },
         ".D.-"},
        {"a piece marked outside the registry joins it",
         [&](const Column& p) {
             blocks->RemoveBlockFromList(p[1].get());
             p[1]->IsDropped = true;
             // Two walks bring the manager back to the quiet state with green outside the
             // registry. Its mark survives them because they look at registered blocks alone, and
             // the walk after AddBlock has to take it away.
             blocks->EndDrop();
             blocks->EndDrop();
             ASSERT_TRUE(p[1]->IsDropped);
             blocks->AddBlock(p[1].get());
         },
         "...."},
        // The red piece is looked at before the blue one, whose stale mark lets it fall: that
        // walk changes marks, so the next one must look again.
        {"a walk that changed marks",
         [&](const Column& p) {
             p[2]->IsDropped = true;
             blocks->EndDrop();
             ASSERT_TRUE(p[0]->IsDropped);
         },
         "...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build("colours: r\n.r\n.g\n.b\nEy\n");
        Column column;
        for (int y = 0; y < 4; ++y) column.emplace_back(Cell(0, y)->NormalBlock());
        blocks->EndDrop();
        // The first walk settles the marks and the second confirms them. Without the second, the
        // walk after the change would run anyway and prove nothing about skipping.
        blocks->EndDrop();  // changes nothing: the next one may skip
        c.change(column);
        blocks->EndDrop();
        // One letter per piece, top down: D is marked, a dot is unmarked and a dash is gone. So
        // .D.- reads as green marked and yellow destroyed.
        std::string marks;
        for (const auto& h : column) marks += !h.get() ? '-' : h->IsDropped ? 'D' : '.';
        EXPECT_EQ(marks, c.marks);
        board->Clear();
        blocks->Clear();
        rt().RunFrames(1);
    }
}

TEST_F(BlockManagerTest, MovingAndFallingQueriesLookAtEveryBlock) {
    Build("colours: r\n.r .g\n");
    EXPECT_TRUE(blocks->IsMovingEnd());
    EXPECT_FALSE(blocks->IsDropMoving());
    // The flags go on the second block, so an answer taken from the first alone would be wrong.
    // The two queries read separate flags: isDropMoving leaves IsMovingEnd true, and it takes
    // isMoving to change that.
    GameBlock* second = Cell(1, 0)->NormalBlock();
    second->isDropMoving = true;
    EXPECT_TRUE(blocks->IsDropMoving());
    EXPECT_TRUE(blocks->IsMovingEnd());
    second->isMoving = true;
    EXPECT_FALSE(blocks->IsMovingEnd());
}

}  // namespace

// ---------------------------------------------------------------- recolouring

namespace {

TEST_F(MatchTest, RecolouringSparesFixedCellsAndDrawsOncePerBlock) {
    Build(Picture({"r r r .", ". . . .", "b b b ."}) + "colours: r g\n");
    ASSERT_TRUE(Search(true));
    const std::vector<Vector2Int> fixed = {{1, 0}};
    // What the draws will be, in order: one per block of every group, the fixed one included.
    engine::Random::InitState(7);
    std::vector<EColor> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(stage->GetBlockInfo().color);
    engine::Random::InitState(7);
    blocks->BlockManager::ChangeColorToMapSetting(fixed);
    EXPECT_TRUE(blocks->popList.empty());
    // The blocks in drawing order, the upper group before the lower one. The fixed cell 1,0 uses
    // up draws[1] without taking it. If it were skipped before drawing, 2,0 would get draws[1] in
    // place of draws[2] and every later block would be shifted too.
    const Vector2Int order[] = {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}};
    for (int i = 0; i < 6; ++i) {
        const Vector2Int m = order[i];
        const EColor before = m.y == 0 ? EColor::RED : EColor::BLUE;
        const EColor expected = m == fixed[0] ? before : draws[static_cast<size_t>(i)];
        EXPECT_EQ(At(m.x, m.y)->color, expected) << m.x << "," << m.y;
    }
    // A draw of no colour leaves every block as it is.
    boardtest::SetSpawn(*stage, {{10, BlockInfo{EID::NORMAL, EColor::NONE, 1, 0}}});
    // The draws above may have broken up the row, so the red match is laid again for the second
    // search.
    for (int i = 0; i < 3; ++i) At(i, 0)->Setting(EColor::RED, EID::NORMAL, 1, 0);
    ASSERT_TRUE(Search(true));
    blocks->BlockManager::ChangeColorToMapSetting({});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i, 0)->color, EColor::RED);
}

// ---------------------------------------------------------------- colour-bomb lightning

TEST_F(BlockManagerTest, TheMostFrequentVisibleColourWinsAndTiesGoToTheEarlierColour) {
    // Two sections across; the blues beyond the window do not count.
    std::string row = ".g .b .g .b .r . . . .";
    for (int x = 9; x < 18; ++x) row += " .b";
    Build("colours: p\n" + row);
    // Inside the window stand 2 greens, 2 blues, 1 red and 4 purples. The nine blues from column 9
    // on would win if they counted.
    EXPECT_EQ(blocks->GetMostColor(), EColor::PURPLE);  // the four filled cells
    for (int x = 5; x < 9; ++x) Cell(x, 0)->NormalBlock()->color = EColor::NONE;
    // With the purples blanked, green and blue tie at two each and green is taken.
    EXPECT_EQ(blocks->GetMostColor(), EColor::GREEN);
    for (int x = 0; x < 5; ++x) Cell(x, 0)->NormalBlock()->color = EColor::NONE;
    // No colour is left in the window. The blues beyond it still do not count, so the answer is
    // NONE.
    EXPECT_EQ(blocks->GetMostColor(), EColor::NONE);
}

TEST_F(BlockManagerTest, LightningTargetsAreVisibleColourPoppableBlocksOfTheColour) {
    std::string row = ".r .r .r .g ._ .r .r . .";
    for (int x = 9; x < 18; ++x) row += " .r";
    Build("colours: b\n" + row + "\n@ 4,0 BOX r\n@ 6,0 ICE");
    GameBlock* firing = Cell(0, 0)->NormalBlock();
    Cell(2, 0)->NormalBlock()->isMoving = true;  // its cell cannot pop now
    // Of the reds in the window, 0 is the firing block, 2 is moving and 4 is a BOX, which leaves
    // 1, 5 and 6. The ice over 6 does not keep it out.
    const std::vector<GameBlock*> expected = {Cell(1, 0)->NormalBlock(), Cell(5, 0)->NormalBlock(),
                                              Cell(6, 0)->NormalBlock()};
    EXPECT_EQ(blocks->GetBlocksToUsingColor(EColor::RED, firing), expected);
    // With no firing block named, the one at 0,0 counts as a target too: 3 + 1 = 4.
    EXPECT_EQ(blocks->GetBlocksToUsingColor(EColor::RED).size(), 4u);
}

// ---------------------------------------------------------------- special creation

class SpecialCreationTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // Each clip the board plays is written down by name, so a test can count sounds or check
        // that there were none.
        BoardSound::SetPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    }
    // Finds the groups and carries them out, as the pop state does on entry.
    void MatchAndPop() {
        ASSERT_TRUE(Search());
        blocks->Pop();
    }
    int Count(const char* clip) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip)); }
    // Replaces the whole mission list and returns the shared mission, so the test can watch its
    // count go down while the stage holds the same object.
    std::shared_ptr<MissionKind> RedMission(int count) {
        auto m = std::make_shared<MissionKind>(EID::NORMAL, EColor::RED, count);
        stage->preMissions = {m};
        return m;
    }
    std::vector<std::string> sounds;
};

TEST_F(SpecialCreationTest, ServantsFlyOntoTheMasterAndScoreOnArrival) {
    Build(Picture({". r r r r .", ". . . . . ."}));
    const auto mission = RedMission(10);
    GameBlock* master = At(2, 0);
    const std::vector<GameBlock*> servants = {At(1, 0), At(3, 0), At(4, 0)};
    MatchAndPop();
    EXPECT_TRUE(blocks->popList.empty());
    EXPECT_TRUE(master->IsMasterBlock());
    EXPECT_EQ(master->MasterItemKind(), EID::VERTICAL);
    ASSERT_EQ(blocks->itemList.size(), 1u);
    EXPECT_EQ(master->serventBlocks.size(), 3u);
    // The servants have left their cells in name only: they are on their way to the master, and
    // nothing is scored for them until they arrive.
    for (GameBlock* s : servants) {
        EXPECT_TRUE(s->IsMoving());
        EXPECT_EQ(s->myMasterBlock.get(), master);
    }
    EXPECT_EQ(stage->PreScore, 0);
    EXPECT_EQ(mission->count, 9);  // the master counts once, and scores nothing

    // Next frame: the master takes its new kind while the servants are still on their way.
    rt().Step();
    blocks->CreateSpecialBlock();
    EXPECT_EQ(master->ID(), EID::VERTICAL);
    EXPECT_EQ(master->Color(), EColor::RED);
    EXPECT_TRUE(blocks->itemList.empty());
    EXPECT_TRUE(At(1, 0)->IsMoving());

    // 0.22 s after the match they arrive: 50 each, the missions, one creation sound.
    rt().RunFrames(12);  // 13 frames of 1/64 s: 0.203 s
    EXPECT_EQ(stage->PreScore, 0);
    // Frame 14 ends at 0.219 s and frame 15 at 0.234 s, so the arrival at 0.22 s falls within the
    // four frames allowed.
    EXPECT_TRUE(rt().RunUntil([&] { return blocks->IsMovingEnd(); }, 4));
    // Three servants at 50 each give 150, and the mission goes from 9 to 6. The master had already
    // counted when the match popped.
    EXPECT_EQ(stage->PreScore, 150);
    EXPECT_EQ(mission->count, 6);
    EXPECT_EQ(Count("BlockCreateItem"), 1);
    for (int x : {1, 3, 4}) EXPECT_EQ(Cell(x, 0)->NormalBlock(), nullptr) << x;
    EXPECT_EQ(At(2, 0), master);
    EXPECT_TRUE(master->serventBlocks.empty());
    // The master role outlasts the arrival of the servants. It ends with this sweep and not by
    // itself.
    blocks->SetNotMasterBlock();
    EXPECT_FALSE(master->IsMasterBlock());
}

TEST_F(SpecialCreationTest, ASwappedSpecialIsNoMasterAndFires) {
    Build(Picture({". r r r r .", ". . . . . ."}) + "@ 4,0 HORIZONTAL r\n");
    GameBlock* bomb = nullptr;
    for (const auto& h : blocks->blockList)
        if (h->ID() == EID::HORIZONTAL) bomb = h.get();
    ASSERT_NE(bomb, nullptr);
    // Naming the bomb as first block is enough to make it count as swapped, with no partner and no
    // real swap. A master would stay on its cell to be turned, but this one has to fire and go, so
    // 2,0 takes the role.
    blocks->firstBlock = bomb;
    MatchAndPop();
    EXPECT_FALSE(bomb->IsMasterBlock());
    EXPECT_EQ(Cell(4, 0)->NormalBlock(), nullptr);  // popped with its own pop at once
    EXPECT_TRUE(At(2, 0)->IsMasterBlock());
}

TEST_F(SpecialCreationTest, ASpecialChosenAsMasterFiresThenTurns) {
    // The corner of the L is a red line bomb: it sets off its own blast and stays to become
    // the rhombus.
    Build(Picture({"- r r .", "r . . .", "r . . .", ". . . ."}) + "@ 0,0 HORIZONTAL r\n");
    GameBlock* corner = At(0, 0);
    ASSERT_EQ(corner->ID(), EID::HORIZONTAL);
    // The corner does two jobs in one pop: its cell is already bombing while the block itself
    // stays as master. CreateSpecialBlock then turns that same object, which the pointer
    // comparison below confirms.
    MatchAndPop();
    EXPECT_TRUE(corner->IsMasterBlock());
    EXPECT_TRUE(Cell(0, 0)->IsBombing());
    rt().Step();
    blocks->CreateSpecialBlock();
    EXPECT_EQ(At(0, 0), corner);
    EXPECT_EQ(corner->ID(), EID::RHOMBUS);
}

TEST_F(SpecialCreationTest, AJailedBlockOnlyHitsItsJail) {
    data.blockData[EID::JAIL].popProperty.ColorPop = true;  // a jail that a match can hit
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int masterX;  // -1: a plain pop
    };
    const Case cases[] = {
        {"line of four", {". r r r r .", ". . . . . ."}, 1},
        {"three in a line", {". r r r . .", ". . . . . ."}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocks->Clear();
        board->Clear();
        Build(Picture(c.picture) + "@ 2,0 JAIL\n");
        // Without the jail a line of four here picks column 2 as its master, as the servants test
        // shows. The jail sits on that very column, so the role has to move on to column 1.
        GameBlock* jailed = At(2, 0);
        ASSERT_NE(Cell(2, 0)->GetTopBlockOrNull(), nullptr);
        // The stage is kept from one case to the next, so its score has to start from 0 again.
        stage->PreScore = 0;
        MatchAndPop();
        // Twenty frames of 1/64 s make about 0.31 s, longer than the 0.22 s flight, so the
        // servants have arrived and scored.
        rt().RunFrames(20);
        EXPECT_EQ(At(2, 0), jailed);  // still on its cell
        EXPECT_FALSE(jailed->IsMoving());
        EXPECT_EQ(Cell(2, 0)->GetTopBlockOrNull(), nullptr);  // the jail took the hit
        // Each hit is worth 50. The line of four gives 2 servants + 1 jail = 150, and the line of
        // three gives 3 blocks + 1 jail = 200.
        if (c.masterX >= 0) {
            EXPECT_TRUE(At(c.masterX, 0)->IsMasterBlock());
            EXPECT_FALSE(jailed->IsMasterBlock());
            EXPECT_EQ(stage->PreScore, 150);  // two servants and the jail; the jailed block no pop of its own
        } else {
            EXPECT_TRUE(blocks->itemList.empty());
            EXPECT_EQ(stage->PreScore, 200);  // the jailed block scores like the others, and so does the jail
        }
    }
}

TEST_F(SpecialCreationTest, TwoGroupsTwoSpecialsAndOneSpecialPerCell) {
    Build(Picture({"r r r r .", ". . . . .", "b b b b b"}));
    MatchAndPop();
    ASSERT_EQ(blocks->itemList.size(), 2u);
    // Four in a line make a VERTICAL and five make a COLOR_BOMB. The queue follows the groups, the
    // upper row first.
    EXPECT_EQ(blocks->itemList[0].ID, EID::VERTICAL);
    EXPECT_EQ(blocks->itemList[1].ID, EID::COLOR_BOMB);
    EXPECT_EQ(blocks->itemList[1].block.get(), At(0, 2));
    // A second special queued for a cell already waiting is dropped.
    blocks->AddCreateItem(ItemInfo(At(0, 2)));
    EXPECT_EQ(blocks->itemList.size(), 2u);
    blocks->CreateSpecialBlock();
    EXPECT_EQ(At(0, 2)->ID(), EID::COLOR_BOMB);
    // The bomb was made from blue blocks but gives up their colour, unlike the line bomb in the
    // servants test, which keeps its red.
    EXPECT_EQ(At(0, 2)->Color(), EColor::NONE);
    EXPECT_NE(At(0, 2)->gameObject()->GetComponentInChildren<DummyObject>(true), nullptr);
}

// ---------------------------------------------------------------- swap and combinations

class SwapTest : public SpecialCreationTest {
protected:
    // The pair (0,0) and (1,0), both turned into the given kinds.
    void Pair(EID first, EID second) {
        // The kinds are written onto the blocks where they stand, and the pair is then handed over
        // as if swapped. The combination rules can be tried this way without any swap running, and
        // the different colours show later whose colour was taken.
        At(0, 0)->Setting(EColor::RED, first, 1, 0);
        At(1, 0)->Setting(EColor::GREEN, second, 1, 0);
        blocks->InputSwapBlock(At(0, 0), At(1, 0));
    }
};

TEST_F(SwapTest, TwentyFourPairsCombine) {
    Build(".r .g\n. .");
    const EID kinds[] = {EID::NORMAL,     EID::HORIZONTAL, EID::VERTICAL,         EID::RHOMBUS,          EID::X,
                         EID::COLOR_BOMB, EID::FISH,       EID::BOOSTER_ASTERISK, EID::BOOSTER_GREATBOMB};
    int combining = 0;
    // Starting j at i visits each unordered pair once, a kind with itself included: 9 * 10 / 2 =
    // 45 pairs, of which 24 must combine. Each pair is also tried the other way round.
    for (size_t i = 0; i < std::size(kinds); ++i)
        for (size_t j = i; j < std::size(kinds); ++j) {
            Pair(kinds[i], kinds[j]);
            const bool one = blocks->IsCombineBlocks();
            Pair(kinds[j], kinds[i]);
            EXPECT_EQ(blocks->IsCombineBlocks(), one) << i << " " << j;  // the order plays no part
            combining += one;
        }
    EXPECT_EQ(combining, 24);

    struct Case {
        EID a, b;
        ECombine expected;  // NONE: no combination
    };
    const Case cases[] = {
        {EID::HORIZONTAL, EID::VERTICAL, ECombine::CROSS},
        {EID::VERTICAL, EID::VERTICAL, ECombine::CROSS},
        {EID::X, EID::HORIZONTAL, ECombine::ASTERISK},
        {EID::RHOMBUS, EID::X, ECombine::BIG_X},
        {EID::X, EID::X, ECombine::X_X},
        {EID::COLOR_BOMB, EID::NORMAL, ECombine::RAINBOW_NORMAL},
        {EID::VERTICAL, EID::COLOR_BOMB, ECombine::RAINBOW_DIRECTION},
        {EID::NORMAL, EID::BOOSTER_ASTERISK, ECombine::ACTIVE_ASTERISK},
        {EID::BOOSTER_GREATBOMB, EID::NORMAL, ECombine::ACTIVE_GREATBOMB},
        {EID::HORIZONTAL, EID::NORMAL, ECombine::NONE},
        {EID::FISH, EID::NORMAL, ECombine::NONE},
        {EID::NORMAL, EID::NORMAL, ECombine::NONE},
        {EID::BOOSTER_ASTERISK, EID::HORIZONTAL, ECombine::NONE},
        {EID::BOOSTER_ASTERISK, EID::BOOSTER_GREATBOMB, ECombine::NONE},
        {EID::CHAMELEON, EID::COLOR_BOMB, ECombine::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.a) << "+" << static_cast<int>(c.b));
        // Reset first, so that a case without a combination cannot pass or fail on the value an
        // earlier case left.
        blocks->combine = ECombine::NONE;
        Pair(c.a, c.b);
        EXPECT_EQ(blocks->IsCombineBlocks(), c.expected != ECombine::NONE);
        EXPECT_EQ(blocks->combine, c.expected);
    }
    blocks->ClearSwapBlock();
    EXPECT_FALSE(blocks->IsCombineBlocks());
}

TEST_F(SwapTest, NoMatchSwapsBackWithoutAMove) {
    // The second time an input lock begins while the pair is out: the way back still runs.
    for (bool lockedBeforeTheWayBack : {false, true}) {
        SCOPED_TRACE(lockedBeforeTheWayBack ? "locked" : "free");
        blocks->Clear();
        board->Clear();
        // Trading red and green at the top gives green, red, blue over yellow, purple, orange over
        // red, green, blue. No three alike line up, so the swap has to be undone.
        Build(".r .g .b\n.y .p .o\n.r .g .b");
        blocks->IsSwapAble = true;
        stage->PreMoveCount = 5;
        stage->isTurnDuring = false;
        GameBlock* red = At(0, 0);
        GameBlock* green = At(1, 0);
        Cell(0, 0)->Swap(EDirection::RIGHT);
        EXPECT_TRUE(stage->isTurnDuring);
        EXPECT_FALSE(blocks->IsSwapEnd());
        ASSERT_TRUE(rt().RunUntil([&] { return blocks->IsSwapEnd(); }, 64));
        EXPECT_EQ(At(1, 0), red);
        // What the waiting state decides: no combination, no match, so back.
        EXPECT_FALSE(blocks->IsCombineBlocks());
        EXPECT_FALSE(Search());
        StageManager::isAnimOn = lockedBeforeTheWayBack;
        // Forget the sound of the way out, so that the single BlockSwap expected belongs to the
        // way back.
        sounds.clear();
        blocks->ReverseSwap();
        EXPECT_EQ(sounds, std::vector<std::string>{"BlockSwap"});
        // The turn is given back as soon as the return starts, while the two pieces are still
        // moving. That is why IsSwapEnd is still false on the next check.
        EXPECT_FALSE(stage->isTurnDuring);
        EXPECT_FALSE(blocks->IsSwapEnd());
        ASSERT_TRUE(rt().RunUntil([&] { return blocks->swapCount == 0; }, 64));
        rt().Step();
        EXPECT_EQ(At(0, 0), red);
        EXPECT_EQ(At(1, 0), green);
        // The count is read after the full round trip: a swap that came to nothing costs no move.
        EXPECT_EQ(stage->PreMoveCount, 5);
        // The lock is static and would stay on for whatever runs next, so it is released here.
        StageManager::isAnimOn = false;
    }
}

TEST_F(SwapTest, ColourBombPlaysOnItsCellWithThePartnersColour) {
    Build(".r .g\n. .");
    for (bool bombFirst : {true, false}) {
        SCOPED_TRACE(bombFirst ? "bomb dragged" : "bomb second");
        At(0, 0)->Setting(EColor::RED, bombFirst ? EID::COLOR_BOMB : EID::NORMAL, 1, 0);
        At(1, 0)->Setting(EColor::GREEN, bombFirst ? EID::NORMAL : EID::COLOR_BOMB, 1, 0);
        blocks->InputSwapBlock(At(0, 0), At(1, 0));
        ASSERT_TRUE(blocks->IsCombineBlocks());
        // The same manager serves both rounds, so the count of runs starts again at 0.
        blocks->rainbowRuns = 0;
        blocks->ActiveCombine();
        EXPECT_EQ(blocks->rainbowRuns, 1);
        EXPECT_EQ(blocks->rainbowBomb, bombFirst ? At(0, 0) : At(1, 0));
        // The bomb has a colour of its own here, and the run must not take it. With the bomb at
        // 0,0 the partner is the green block, and with the bomb at 1,0 it is the red one.
        EXPECT_EQ(blocks->rainbowColour, bombFirst ? EColor::GREEN : EColor::RED);
        // Both stay, out of the match search while the run lasts.
        EXPECT_TRUE(At(0, 0)->IsCombine && At(1, 0)->IsCombine);
    }
}

TEST_F(SwapTest, OtherCombinationsTakeThePairOff) {
    Build(".r .g .b\n.y .p .o");
    Pair(EID::HORIZONTAL, EID::VERTICAL);
    // The pointers are taken now because the cells will be empty after the combination, and the
    // blocks can then no longer be reached through them.
    GameBlock* first = At(0, 0);
    GameBlock* second = At(1, 0);
    ASSERT_TRUE(blocks->IsCombineBlocks());
    // Raised by hand although no jam is on this board. A combination other than a colour-bomb run
    // must leave it lowered, or the next one would start with jam it does not have.
    blocks->hasJamInCombine = true;
    blocks->ActiveCombine();
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), nullptr);
    EXPECT_EQ(Cell(1, 0)->NormalBlock(), nullptr);
    EXPECT_EQ(first->ID(), EID::NONE);
    EXPECT_EQ(second->ID(), EID::NONE);
    EXPECT_TRUE(Cell(0, 0)->IsBombing());  // the cross runs from the dragged block's cell
    EXPECT_FALSE(blocks->hasJamInCombine);
}

TEST_F(SwapTest, TwoColourBombsRecordWhereTheFloodShows) {
    struct Case {
        Vector2Int second;
        bool horizontal;
    };
    for (const Case& c : {Case{{1, 0}, true}, Case{{0, 1}, false}}) {
        SCOPED_TRACE(c.horizontal ? "side by side" : "one above the other");
        blocks->Clear();
        board->Clear();
        Build(".r .g\n.b .y");
        GameTile* a = Cell(0, 0);
        GameTile* b = Cell(c.second.x, c.second.y);
        const engine::Vec3 pa = a->GetWorldPosition(), pb = b->GetWorldPosition();
        a->NormalBlock()->Setting(EColor::RED, EID::COLOR_BOMB, 1, 0);
        b->NormalBlock()->Setting(EColor::RED, EID::COLOR_BOMB, 1, 0);
        blocks->InputSwapBlock(a->NormalBlock(), b->NormalBlock());
        ASSERT_TRUE(blocks->IsCombineBlocks());
        EXPECT_EQ(blocks->combine, ECombine::RAINBOW_RAINBOW);
        blocks->ActiveCombine();
        EXPECT_EQ(blocks->IsSwapHorizontal, c.horizontal);
        // The place is the mean of the two cells' world positions: halfway across for 0,0 and 1,0,
        // halfway down for 0,0 and 0,1. The positions were read before the bombs went.
        EXPECT_FLOAT_EQ(blocks->SwapPosition.x, (pa.x + pb.x) / 2);
        EXPECT_FLOAT_EQ(blocks->SwapPosition.y, (pa.y + pb.y) / 2);
        EXPECT_EQ(a->NormalBlock(), nullptr);
        EXPECT_EQ(b->NormalBlock(), nullptr);
    }
}

TEST_F(SwapTest, FreeJamSpreadsIntoBothCellsFirst) {
    Build(".r .g\n. .\n@ 0,0 JAM");
    ASSERT_TRUE(Cell(0, 0)->IsFreeJam());
    ASSERT_FALSE(Cell(1, 0)->IsFreeJam());
    Pair(EID::COLOR_BOMB, EID::NORMAL);
    ASSERT_TRUE(blocks->IsCombineBlocks());
    // No frame runs between this call and the checks, so the jam has to reach the second cell
    // within the call itself.
    blocks->ActiveCombine();
    EXPECT_TRUE(blocks->hasJamInCombine);  // a colour-bomb run keeps it for its run
    EXPECT_TRUE(Cell(1, 0)->IsFreeJam());
}

TEST_F(SwapTest, APairWithABlockMissingDoesNothing) {
    Build(".r .g");
    // Half a pair: the second block stays unset. Each call below has to notice that before it
    // touches the first one, plays a sound or clears anything.
    blocks->firstBlock = At(0, 0);
    sounds.clear();
    EXPECT_FALSE(blocks->IsSwapEnd());
    EXPECT_FALSE(blocks->IsCombineBlocks());
    blocks->ActiveCombine();
    blocks->ReverseSwap();
    EXPECT_FALSE(At(0, 0)->IsCombine);
    EXPECT_TRUE(sounds.empty());
    // The half pair is left as it was, since neither ActiveCombine nor ReverseSwap may drop it
    // when they have nothing to do.
    EXPECT_EQ(blocks->firstBlock.get(), At(0, 0));
}

}  // namespace
