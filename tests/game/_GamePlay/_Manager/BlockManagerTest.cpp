#include "_GamePlay/_Manager/BlockManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/ItemInfo.h"
#include "_GamePlay/RewardAdsGetItem.h"
#include "_Module/SpriteCatalogueDefaults.h"
#include "_Module/SpriteContainer.h"
#include "engine/LogCapture.h"
#include "engine/Runtime.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "game/_GamePlay/BoardFixture.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class BlockManagerTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        blocks->Init();
    }
};

TEST_F(BlockManagerTest, KindsWithoutDataReuseTheNormalTemplate) {
    GameBlock* first = blocks->GetGameBlockOrNull(EID::HORIZONTAL);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "bckNormal");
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
    data.blockData[EID::OAK] = data.blockData[EID::BOX];
    data.blockData[EID::FIZZ] = data.blockData[EID::BOX];
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::OAK)->gameObject()->name(), "Dice");
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::FIZZ)->gameObject()->name(), "bckBombBox");
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::GEAR_CORE)->gameObject()->name(), "GearCore");
}

TEST_F(BlockManagerTest, UnknownTemplateGivesNoBlock) {
    pool->_objectPrefabs[1] = "elsewhere";  // "bckNormal" is no longer known to the pool
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::NORMAL), nullptr);
    EXPECT_TRUE(blocks->blockList.empty());
}

TEST_F(BlockManagerTest, TimeBombsGetATurnCounter) {
    data.blockData[EID::TIMEBOMB_ICE] = data.blockData[EID::BOX];
    GameBlock* bomb = blocks->GetGameBlockOrNull(EID::TIMEBOMB_ICE);
    ASSERT_NE(bomb, nullptr);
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
    EXPECT_EQ(blocks->GetBigObjSize(EID::TABLET), (Vector2Int{0, 0}));
    engine::GameObject* tablet = blocks->GetBigObject(EID::TABLET);
    ASSERT_NE(tablet, nullptr);
    EXPECT_EQ(tablet->name(), "Tablet22");
    EXPECT_NE(tablet->GetComponent<Tablet>(), nullptr);
    EXPECT_EQ(blocks->GetBigObject(EID::NORMAL), nullptr);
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
    blocks->AddBlock(a);
    ASSERT_EQ(blocks->blockList.size(), 2u);
    EXPECT_EQ(blocks->blockList[0].get(), a);
    EXPECT_EQ(blocks->blockList[1].get(), b);
    a->Setting(EColor::RED, EID::X, 1, 0);
    b->Setting(EColor::RED, EID::X, 1, 0);
    EXPECT_EQ(blocks->GetBlocksToUseID(EID::X), (std::vector<GameBlock*>{a, b}));
    blocks->RemoveBlockFromList(a);
    blocks->RemoveBlockFromList(a);
    EXPECT_EQ(blocks->GetBlocksToUseID(EID::X), (std::vector<GameBlock*>{b}));
}

TEST_F(BlockManagerTest, RandomNormalBlockSkipsCoveredAndHiddenCells) {
    // Two sections across: only the left one is shown. One red block under a jail.
    std::string row = ".r";
    for (int x = 1; x < 18; ++x) row += x < 9 ? " ._" : " .g";
    Build(row + "\n@ 0,0 JAIL");
    EXPECT_EQ(blocks->GetRandomNormalBlockOrNull(), nullptr);
    EXPECT_EQ(blocks->GetCountToUseIDandPreview(EID::NORMAL), 1);  // the covered one counts here
    EXPECT_EQ(blocks->GetBlocksToUseID(EID::NORMAL).size(), 10u);
    board->SetPreViewLeftTopTileMatrix({9, 0});
    GameBlock* pick = blocks->GetRandomNormalBlockOrNull();
    ASSERT_NE(pick, nullptr);
    EXPECT_GE(pick->Tile()->Matrix().x, 9);
}

TEST_F(BlockManagerTest, ClearReturnsEveryBlockAndInitRebuilds) {
    Build(".r .g .b\n. . .");
    std::vector<GameBlock*> former;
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
             outside->IsMatchMark = true;
             blocks->ClearPopCondition();
             blocks->AddBlock(outside);
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        blocks->ClearPopCondition();
        blocks->ClearPopCondition();
        c.mark();
        blocks->popList.push_back({});
        blocks->ClearPopCondition();
        EXPECT_TRUE(blocks->popList.empty());
        for (const auto& h : blocks->blockList) EXPECT_FALSE(h->IsMatchMark || h->isPopConditionClear) << h->Tile()->Matrix().x;
    }
}

// The two end-of-step sweeps one after the other, and the pop step's single walk that does
// both: the same marks go, and no other.
TEST_F(BlockManagerTest, EndOfAStepClearsTheBombAndMasterMarksOfEveryBlock) {
    Build(".r .g .b");
    ASSERT_EQ(blocks->blockList.size(), 3u);
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "EndBombStep" : "BombEnd, SetNotMasterBlock");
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
    Build("colours: r\n.y\nSg\n.b\n._\nE_\n");
    GameBlock* y = Cell(0, 0)->NormalBlock();
    GameBlock* g = Cell(0, 1)->NormalBlock();
    GameBlock* b = Cell(0, 2)->NormalBlock();
    y->IsDropped = b->IsDropped = true;  // stale marks of the last step
    blocks->EndDrop();
    EXPECT_FALSE(y->IsDropped);  // the cell below is a START cell
    EXPECT_TRUE(g->IsDropped);   // the block below can fall on
    EXPECT_FALSE(b->IsDropped);  // nothing below to hand on
}

TEST_F(BlockManagerTest, MovingAndFallingQueriesLookAtEveryBlock) {
    Build("colours: r\n.r .g\n");
    EXPECT_TRUE(blocks->IsMovingEnd());
    EXPECT_FALSE(blocks->IsDropMoving());
    GameBlock* second = Cell(1, 0)->NormalBlock();
    second->isDropMoving = true;
    EXPECT_TRUE(blocks->IsDropMoving());
    EXPECT_TRUE(blocks->IsMovingEnd());
    second->isMoving = true;
    EXPECT_FALSE(blocks->IsMovingEnd());
}

}  // namespace

// ---------------------------------------------------------------- match finding

namespace {

using boardtest::ColourLetter;

using boardtest::Picture;

std::string Cells(const std::vector<engine::Handle<GameBlock>>& group) {
    std::string out;
    for (const auto& h : group) {
        const Vector2Int m = h->Tile()->Matrix();
        out += (out.empty() ? "" : " ") + std::to_string(m.x) + "," + std::to_string(m.y);
    }
    return out;
}

class MatchTest : public BlockManagerTest {
protected:
    bool Search(bool isFirst = false) {
        blocks->ClearPopCondition();
        return blocks->BlockManager::PopCheck(isFirst);
    }
    std::vector<std::string> Groups() const {
        std::vector<std::string> out;
        for (const auto& g : blocks->popList) out.push_back(Cells(g));
        return out;
    }
    GameBlock* At(int x, int y) const { return Cell(x, y)->NormalBlock(); }
    // Column x as one drop path, bottom first, so that IsDropAbleMaybe can see a hole below.
    void PathDownColumn(int x, int rows) {
        std::vector<engine::Handle<GameTile>> path;
        for (int y = rows - 1; y >= 0; --y) path.emplace_back(Cell(x, y));
        board->endToStartTiles.push_back(path);
    }
};

TEST_F(MatchTest, GroupsNeedARunOfThreeOrASquare) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::vector<std::string> groups;  // cells in flood order
    };
    const Case cases[] = {
        {"three across", {". r r r .", ". . . . ."}, {"1,0 2,0 3,0"}},
        {"three down", {". r .", ". r .", ". r .", ". . ."}, {"1,0 1,1 1,2"}},
        {"two only", {". r r . .", ". . . . ."}, {}},
        {"L of five", {"r r r .", "r . . .", "r . . ."}, {"0,0 1,0 0,1 2,0 0,2"}},
        {"square", {". . . .", ". r r .", ". r r .", ". . . ."}, {"1,1 2,1 1,2 2,2"}},
        {"zig-zag of four", {"r r . .", ". r r .", ". . . ."}, {}},
        {"two groups", {"r r r .", ". . . .", "b b b ."}, {"0,0 1,0 2,0", "0,2 1,2 2,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocks->Clear();
        board->Clear();
        blocks->Init();
        Build(Picture(c.picture));
        EXPECT_EQ(Search(), !c.groups.empty());
        EXPECT_EQ(Groups(), c.groups);
    }
}

TEST_F(MatchTest, RejectedGroupStaysMarkedForTheRestOfTheSearch) {
    Build(Picture({"r r . .", ". r r .", ". . . ."}));
    EXPECT_FALSE(Search());
    EXPECT_TRUE(blocks->popList.empty());
    for (Vector2Int m : {Vector2Int{0, 0}, {1, 0}, {1, 1}, {2, 1}}) EXPECT_TRUE(At(m.x, m.y)->IsMatchMark);
}

TEST_F(MatchTest, BlockAboutToFallBesideARun) {
    // The green block at one end of the red run has a hole below it. Looking LEFT comes before
    // RIGHT, so only the block on the left stops the run.
    struct Case {
        const char* name;
        int column;
        bool found;
    };
    for (const Case& c : {Case{"on the left", 0, false}, Case{"on the right", 4, true}}) {
        SCOPED_TRACE(c.name);
        blocks->Clear();
        board->Clear();
        std::vector<std::string> picture = {". . . . .", ". r r r .", ". . . . ."};
        picture[2][static_cast<size_t>(c.column) * 2] = '_';
        Build(Picture(picture));
        PathDownColumn(c.column, 3);
        ASSERT_TRUE(At(c.column, 1)->IsDropAbleMaybe());
        EXPECT_EQ(Search(), c.found);
        EXPECT_EQ(Groups(), c.found ? std::vector<std::string>{"1,1 2,1 3,1"} : std::vector<std::string>{});
    }
    // Once the left block has landed the run counts.
    GameBlock* faller = At(0, 1);
    Cell(0, 1)->RemoveBlock(faller);
    faller->tile.reset();
    faller->SetTile(Cell(0, 2));
    EXPECT_TRUE(Search());
}

TEST_F(MatchTest, ColourBombsAndCombiningPairsNeverMatch) {
    Build(".y .r .r .- .r .r .y\n"
          ".g .y .g .y .g .y .g\n"
          ".y .g .r .r .r .g .y\n"
          ".g .y .g .y .g .y .g\n"
          "@ 3,0 COLOR_BOMB");
    At(3, 2)->IsCombine = true;
    EXPECT_FALSE(Search());
    EXPECT_FALSE(At(3, 0)->IsMatchMark);
    EXPECT_FALSE(At(3, 2)->IsMatchMark);
    At(3, 2)->IsCombine = false;
    EXPECT_TRUE(Search());
    EXPECT_EQ(Groups(), std::vector<std::string>{"2,2 3,2 4,2"});
}

TEST_F(MatchTest, OnlyTheWindowCountsUnlessTheStartBoardIsBuilt) {
    // Two sections across; the window shows columns 0-8. A red run of five over columns 6-10.
    std::vector<std::string> picture(2);
    for (int x = 0; x < 18; ++x) {
        picture[0] += x ? " " : "";
        picture[0] += x >= 6 && x <= 10 ? "r" : ".";
        picture[1] += x ? " ." : ".";
    }
    Build(Picture(picture));
    EXPECT_TRUE(Search(false));
    EXPECT_EQ(Groups(), std::vector<std::string>{"6,0 7,0 8,0"});
    EXPECT_TRUE(Search(true));
    EXPECT_EQ(Groups(), std::vector<std::string>{"6,0 7,0 8,0 9,0 10,0"});
    board->SetPreViewLeftTopTileMatrix({9, 0});
    EXPECT_FALSE(Search(false));  // 9 and 10 only
}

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
    const Vector2Int order[] = {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}};
    for (int i = 0; i < 6; ++i) {
        const Vector2Int m = order[i];
        const EColor before = m.y == 0 ? EColor::RED : EColor::BLUE;
        const EColor expected = m == fixed[0] ? before : draws[static_cast<size_t>(i)];
        EXPECT_EQ(At(m.x, m.y)->color, expected) << m.x << "," << m.y;
    }
    // A draw of no colour leaves every block as it is.
    boardtest::SetSpawn(*stage, {{10, BlockInfo{EID::NORMAL, EColor::NONE, 1, 0}}});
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
    EXPECT_EQ(blocks->GetMostColor(), EColor::PURPLE);  // the four filled cells
    for (int x = 5; x < 9; ++x) Cell(x, 0)->NormalBlock()->color = EColor::NONE;
    EXPECT_EQ(blocks->GetMostColor(), EColor::GREEN);
    for (int x = 0; x < 5; ++x) Cell(x, 0)->NormalBlock()->color = EColor::NONE;
    EXPECT_EQ(blocks->GetMostColor(), EColor::NONE);
}

TEST_F(BlockManagerTest, LightningTargetsAreVisibleColourPoppableBlocksOfTheColour) {
    std::string row = ".r .r .r .g ._ .r .r . .";
    for (int x = 9; x < 18; ++x) row += " .r";
    Build("colours: b\n" + row + "\n@ 4,0 BOX r\n@ 6,0 ICE");
    GameBlock* firing = Cell(0, 0)->NormalBlock();
    Cell(2, 0)->NormalBlock()->isMoving = true;  // its cell cannot pop now
    const std::vector<GameBlock*> expected = {Cell(1, 0)->NormalBlock(), Cell(5, 0)->NormalBlock(),
                                              Cell(6, 0)->NormalBlock()};
    EXPECT_EQ(blocks->GetBlocksToUsingColor(EColor::RED, firing), expected);
    EXPECT_EQ(blocks->GetBlocksToUsingColor(EColor::RED).size(), 4u);
}

// ---------------------------------------------------------------- hint search

// A board text whose '.' cells are fillers in four colours laid out so that no swap among
// them makes a match; other letters as in Picture.
std::string InertPicture(const std::vector<std::string>& rows) {
    static const char kFill[] = {'y', 'g', 'b', 'o'};
    std::string out;
    for (size_t y = 0; y < rows.size(); ++y) {
        std::istringstream in(rows[y]);
        size_t x = 0;
        for (std::string t; in >> t; ++x) {
            out += x ? " ." : ".";
            out += t == "." ? kFill[(x + 2 * y) % 4] : t[0];
        }
        out += '\n';
    }
    return out;
}

std::string Where(const GameBlock* b) {
    if (!b || !b->Tile()) return "none";
    const Vector2Int m = b->Tile()->Matrix();
    return std::to_string(m.x) + "," + std::to_string(m.y);
}

class HintTest : public MatchTest {
protected:
    std::shared_ptr<HintInfo> Hint() { return blocks->BlockManager::HintCheck(); }
    GameBlock* Mover(const std::shared_ptr<HintInfo>& h) const { return h ? h->moveBlock.get() : nullptr; }
    static std::string Listed(const HintInfo& h) {
        std::string out;
        for (const auto& b : h.blocks) out += (out.empty() ? "" : " ") + Where(b.get());
        return out;
    }
    void Rebuild(const std::string& text) {
        blocks->Clear();
        board->Clear();
        blocks->Init();
        Build(text);
    }
    // Exchanges the colours of two plain blocks, as their swap would, and searches for a match.
    bool MatchesAfterSwap(GameBlock* a, GameBlock* b) {
        std::swap(a->color, b->color);
        const bool found = Search();
        std::swap(a->color, b->color);
        blocks->ClearPopCondition();
        return found;
    }
    // Brute force: every swap the player could make in the window.
    std::string foundSwap;
    bool SomeSwapWorks() {
        for (const auto& h : board->tileDictionary.Ordered()) {
            GameTile* a = h.get();
            for (EDirection d : {EDirection::RIGHT, EDirection::DOWN}) {
                GameTile* b = a->GetConnectTileOrNull(d);
                if (!b || !board->IsPreViewTile(a) || !board->IsPreViewTile(b)) continue;
                if (!a->IsSwapAble(EDirection::NONE) || !b->IsSwapAble(EDirection::NONE)) continue;
                if (!a->IsSwapAble(d) || !b->IsSwapAble(ReverseOf(d))) continue;
                GameBlock* x = a->NormalBlock();
                GameBlock* y = b->NormalBlock();
                if (x && y && MatchesAfterSwap(x, y)) {
                    foundSwap = Where(x) + " with " + Where(y);
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(HintTest, AgreesWithTryingEverySwapOnSeededBoards) {
    // Plain blocks in three to six colours, with void cells, boxes and jailed blocks.
    blocks->popAnswer = [this](bool isFirst) { return blocks->BlockManager::PopCheck(isFirst); };
    static const char kColours[] = {'r', 'y', 'g', 'b', 'p', 'o'};
    int withMove = 0;
    int withoutMove = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        engine::SeededRandom rng(seed);
        engine::Random::InitState(seed);
        const int colours = rng.Range(3, 7);
        const int holes = rng.Range(0, 75);
        std::string text = "colours:";
        for (int c = 0; c < colours; ++c) text += std::string(" ") + kColours[c];
        text += "\n";
        std::string objects;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const int roll = rng.Range(0, 100);
                const std::string at = std::to_string(x) + "," + std::to_string(y);
                text += x ? " " : "";
                if (roll < holes / 3) {
                    text += "#";
                } else {
                    text += ".-";
                    if (roll < holes * 2 / 3) objects += "@ " + at + " BOX\n";
                    else if (roll < holes) objects += "@ " + at + " JAIL\n";
                }
            }
            text += "\n";
        }
        blocks->Clear();
        board->Clear();
        blocks->Init();
        Build(text + objects);
        if (Search()) continue;  // the recolouring gave up; not a board play can show
        blocks->ClearPopCondition();

        const auto hint = Hint();
        const bool expected = SomeSwapWorks();
        ASSERT_EQ(hint != nullptr, expected) << Dump() << foundSwap;
        if (!hint) {
            ++withoutMove;
            continue;
        }
        ++withMove;
        // The suggested swap itself works, and the two blocks are neighbours.
        GameBlock* mover = hint->moveBlock.get();
        GameBlock* centre = hint->centerBlock.get();
        ASSERT_TRUE(mover && centre);
        EXPECT_EQ(mover->Tile()->GetConnectTileOrNull(hint->moveBlockDirection), centre->Tile());
        EXPECT_EQ(hint->centerBlockDirection, ReverseOf(hint->moveBlockDirection));
        EXPECT_TRUE(MatchesAfterSwap(mover, centre)) << Dump();
        EXPECT_EQ(std::find_if(hint->blocks.begin(), hint->blocks.end(), [&](const auto& b) { return b == centre; }),
                  hint->blocks.end());
    }
    // Both answers were met often enough to mean something.
    EXPECT_GT(withMove, 20);
    EXPECT_GT(withoutMove, 20);
}

TEST_F(HintTest, CombinationsRankAboveOrBelowPatterns) {
    struct Case {
        const char* name;
        std::string text;
        ECombine combine;
        EItem item;
        std::string centre, mover;
    };
    const std::string colourBombPair = "@ 0,0 COLOR_BOMB\n";
    const std::string plainMatch = InertPicture({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
                                                 ". . . . .", "p p . p ."});
    const std::string lShape = InertPicture({". . . . .", ". . . . .", ". . . . .", "r . r r .", ". r . . .",
                                             ". r . . .", ". . . . ."});
    const Case cases[] = {
        {"line bombs beat the colour bomb with a plain block",
         plainMatch + colourBombPair + "@ 1,2 HORIZONTAL p\n@ 2,2 VERTICAL p\n", ECombine::CROSS,
         static_cast<EItem>(0), "1,2", "2,2"},
        {"X with X ranks above two rhombus bombs found first",
         plainMatch + "@ 0,1 RHOMBUS p\n@ 1,1 RHOMBUS p\n@ 3,2 X p\n@ 3,3 X p\n", ECombine::X_X,
         static_cast<EItem>(0), "3,2", "3,3"},
        {"a colour bomb with a line bomb ranks above X with X",
         plainMatch + "@ 0,1 X p\n@ 1,1 X p\n@ 3,3 COLOR_BOMB\n@ 4,3 HORIZONTAL p\n", ECombine::RAINBOW_DIRECTION,
         static_cast<EItem>(0), "3,3", "4,3"},
        {"the colour bomb with a plain block beats a plain match", plainMatch + colourBombPair,
         ECombine::RAINBOW_NORMAL, static_cast<EItem>(0), "0,0", "1,0"},
        {"a special-making pattern beats the colour bomb with a plain block", lShape + colourBombPair,
         ECombine::NONE, EItem::RHOMBUS_BOMB, "1,3", "0,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.text);
        const auto hint = Hint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->combine, c.combine);
        EXPECT_EQ(hint->eItem, c.item);
        EXPECT_EQ(Where(hint->centerBlock.get()), c.centre);
        EXPECT_EQ(Where(hint->moveBlock.get()), c.mover);
        if (c.combine != ECombine::NONE) {
            EXPECT_EQ(Listed(*hint), c.centre + " " + c.mover);
            EXPECT_EQ(hint->centerBlockDirection, ReverseOf(hint->moveBlockDirection));
        }
    }
}

TEST_F(HintTest, PatternsMakingSpecialsBeatPlainMatches) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        EItem item;
        std::string centre, mover, listed;
        EDirection moveDirection;
    };
    const Case cases[] = {
        {"a square beats a line of three found first",
         {"p p . p", ". . . .", ". r r .", ". . r .", ". r . ."},
         EItem::FISH, "1,3", "1,4", "2,3 1,4 1,2 2,2", EDirection::UP},
        {"a line of five beats an L found first",
         {". . . . .", "p . p p .", ". p . . .", ". p . . .", ". . . . .", "r r . r r", ". . r . ."},
         EItem::COLOR_BOMB, "2,5", "2,6", "3,5 4,5 1,5 0,5 2,6", EDirection::UP},
        {"the L alone makes a rhombus bomb",
         {". . . . .", "p . p p .", ". p . . .", ". p . . .", ". . . . ."},
         EItem::RHOMBUS_BOMB, "1,1", "0,1", "2,1 3,1 1,2 1,3 0,1", EDirection::RIGHT},
        {"four in a row across makes a vertical bomb",
         {"r . r r", ". r . ."},
         EItem::VERTICAL_BOMB, "1,0", "1,1", "2,0 3,0 0,0 1,1", EDirection::UP},
        {"four in a column makes a horizontal bomb",
         {"r .", ". r", "r .", "r ."},
         EItem::HORIZONTAL_BOMB, "0,1", "1,1", "0,2 0,3 0,0 1,1", EDirection::LEFT},
        {"only plain matches: the first found stays",
         {"p p . p", ". . . .", "r r . r"},
         EItem::NONE, "2,0", "3,0", "1,0 0,0 3,0", EDirection::LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(InertPicture(c.picture));
        ASSERT_FALSE(Search());
        const auto hint = Hint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->combine, ECombine::NONE);
        EXPECT_EQ(hint->eItem, c.item);
        EXPECT_EQ(Where(hint->centerBlock.get()), c.centre);
        EXPECT_EQ(Where(hint->moveBlock.get()), c.mover);
        EXPECT_EQ(hint->moveBlockDirection, c.moveDirection);
        EXPECT_EQ(hint->centerBlockDirection, ReverseOf(c.moveDirection));
        EXPECT_EQ(Listed(*hint), c.listed);
    }
}

TEST_F(HintTest, PlainMatchesTouchingMoreToBreakScoreHigher) {
    // Two plain moves, the first found in row 0. A breakable floor or a side-damaged cover next
    // to the later one makes it the better suggestion; a cover next to the first keeps it.
    data.blockData[EID::ICE].popProperty.SidePop = true;
    data.blockData[EID::JAM].popProperty.Break = false;  // so that only the jam term counts
    const std::string plain = InertPicture({"p p . p", ". . . .", ". . . .", "r r . r", ". . . ."});
    struct Case {
        const char* name;
        std::string objects;
        std::string mover;
    };
    const Case cases[] = {
        {"equal scores", "", "3,0"},
        {"a breakable floor under the later one", "@ 0,3 GOLD\n", "3,3"},
        {"a side-damaged cover beside the later one", "@ 1,4 ICE\n", "3,3"},
        {"covers beside both", "@ 1,4 ICE\n@ 0,1 ICE\n", "3,0"},
        {"a jam floor under one of three listed blocks", "@ 0,3 JAM\n", "3,3"},
        {"jam floors under all three", "@ 0,3 JAM\n@ 1,3 JAM\n@ 2,3 JAM\n", "3,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(plain + c.objects);
        const auto hint = Hint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->eItem, EItem::NONE);
        EXPECT_EQ(Where(hint->moveBlock.get()), c.mover);
    }
}

TEST_F(HintTest, NothingOutsideTheWindowOrWithoutAMove) {
    Rebuild(InertPicture({". . . .", ". . . ."}));
    EXPECT_EQ(Hint(), nullptr);

    // Two sections across; the only move needs the red block in column 9.
    std::vector<std::string> rows(2);
    for (int x = 0; x < 18; ++x) {
        rows[0] += x ? " " : "";
        rows[0] += x == 6 || x == 7 || x == 9 ? "r" : ".";
        rows[1] += x ? " ." : ".";
    }
    Rebuild(InertPicture(rows));
    EXPECT_EQ(Hint(), nullptr);
    board->SetPreViewLeftTopTileMatrix({1, 0});
    const auto hint = Hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Where(hint->moveBlock.get()), "9,0");

    // A jailed block cannot be dragged.
    board->SetPreViewLeftTopTileMatrix({0, 0});
    Rebuild(InertPicture({"r r . r", ". . . ."}) + "@ 3,0 JAIL\n");
    EXPECT_EQ(Hint(), nullptr);
}


// ---------------------------------------------------------------- special creation

class SpecialCreationTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        BoardSound::SetPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    }
    // Finds the groups and carries them out, as the pop state does on entry.
    void MatchAndPop() {
        ASSERT_TRUE(Search());
        blocks->Pop();
    }
    int Count(const char* clip) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip)); }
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
    EXPECT_TRUE(rt().RunUntil([&] { return blocks->IsMovingEnd(); }, 4));
    EXPECT_EQ(stage->PreScore, 150);
    EXPECT_EQ(mission->count, 6);
    EXPECT_EQ(Count("BlockCreateItem"), 1);
    for (int x : {1, 3, 4}) EXPECT_EQ(Cell(x, 0)->NormalBlock(), nullptr) << x;
    EXPECT_EQ(At(2, 0), master);
    EXPECT_TRUE(master->serventBlocks.empty());
    blocks->SetNotMasterBlock();
    EXPECT_FALSE(master->IsMasterBlock());
}

TEST_F(SpecialCreationTest, ASwappedSpecialIsNoMasterAndFires) {
    Build(Picture({". r r r r .", ". . . . . ."}) + "@ 4,0 HORIZONTAL r\n");
    GameBlock* bomb = nullptr;
    for (const auto& h : blocks->blockList)
        if (h->ID() == EID::HORIZONTAL) bomb = h.get();
    ASSERT_NE(bomb, nullptr);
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
        GameBlock* jailed = At(2, 0);
        ASSERT_NE(Cell(2, 0)->GetTopBlockOrNull(), nullptr);
        stage->PreScore = 0;
        MatchAndPop();
        rt().RunFrames(20);
        EXPECT_EQ(At(2, 0), jailed);  // still on its cell
        EXPECT_FALSE(jailed->IsMoving());
        EXPECT_EQ(Cell(2, 0)->GetTopBlockOrNull(), nullptr);  // the jail took the hit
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
    EXPECT_EQ(blocks->itemList[0].ID, EID::VERTICAL);
    EXPECT_EQ(blocks->itemList[1].ID, EID::COLOR_BOMB);
    EXPECT_EQ(blocks->itemList[1].block.get(), At(0, 2));
    // A second special queued for a cell already waiting is dropped.
    blocks->AddCreateItem(ItemInfo(At(0, 2)));
    EXPECT_EQ(blocks->itemList.size(), 2u);
    blocks->CreateSpecialBlock();
    EXPECT_EQ(At(0, 2)->ID(), EID::COLOR_BOMB);
    EXPECT_EQ(At(0, 2)->Color(), EColor::NONE);
    EXPECT_NE(At(0, 2)->gameObject()->GetComponentInChildren<DummyObject>(true), nullptr);
}

// ---------------------------------------------------------------- swap and combinations

class SwapTest : public SpecialCreationTest {
protected:
    // The pair (0,0) and (1,0), both turned into the given kinds.
    void Pair(EID first, EID second) {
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
        sounds.clear();
        blocks->ReverseSwap();
        EXPECT_EQ(sounds, std::vector<std::string>{"BlockSwap"});
        EXPECT_FALSE(stage->isTurnDuring);
        EXPECT_FALSE(blocks->IsSwapEnd());
        ASSERT_TRUE(rt().RunUntil([&] { return blocks->swapCount == 0; }, 64));
        rt().Step();
        EXPECT_EQ(At(0, 0), red);
        EXPECT_EQ(At(1, 0), green);
        EXPECT_EQ(stage->PreMoveCount, 5);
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
        blocks->rainbowRuns = 0;
        blocks->ActiveCombine();
        EXPECT_EQ(blocks->rainbowRuns, 1);
        EXPECT_EQ(blocks->rainbowBomb, bombFirst ? At(0, 0) : At(1, 0));
        EXPECT_EQ(blocks->rainbowColour, bombFirst ? EColor::GREEN : EColor::RED);
        // Both stay, out of the match search while the run lasts.
        EXPECT_TRUE(At(0, 0)->IsCombine && At(1, 0)->IsCombine);
    }
}

TEST_F(SwapTest, OtherCombinationsTakeThePairOff) {
    Build(".r .g .b\n.y .p .o");
    Pair(EID::HORIZONTAL, EID::VERTICAL);
    GameBlock* first = At(0, 0);
    GameBlock* second = At(1, 0);
    ASSERT_TRUE(blocks->IsCombineBlocks());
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
    blocks->ActiveCombine();
    EXPECT_TRUE(blocks->hasJamInCombine);  // a colour-bomb run keeps it for its run
    EXPECT_TRUE(Cell(1, 0)->IsFreeJam());
}

TEST_F(SwapTest, APairWithABlockMissingDoesNothing) {
    Build(".r .g");
    blocks->firstBlock = At(0, 0);
    sounds.clear();
    EXPECT_FALSE(blocks->IsSwapEnd());
    EXPECT_FALSE(blocks->IsCombineBlocks());
    blocks->ActiveCombine();
    blocks->ReverseSwap();
    EXPECT_FALSE(At(0, 0)->IsCombine);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(blocks->firstBlock.get(), At(0, 0));
}

}  // namespace

// ---------------------------------------------------------------- obstacle state services

namespace {

class ObstaclePhaseTest : public obstacletest::ObstacleTest {
protected:
    bool RunPhaseToEnd(long frames = 600) {
        return rt().RunUntil([this] { return blocks->IsEndObstacleActive; }, frames);
    }
    int Count(EID id) const { return static_cast<int>(blocks->GetBlocksToUseID(id).size()); }
};

TEST_F(ObstaclePhaseTest, ThePhaseRunsAcrossFramesAndEnds) {
    Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON r\n@ 0,0 FACTION n 0 0\n");
    ASSERT_TRUE(blocks->IsEndObstacleActive) << "idle after Init";
    blocks->ActiveObstacle();
    EXPECT_FALSE(blocks->IsEndObstacleActive);
    EXPECT_GT(AnimationManager::AnimCount + AnimationManager::FactionCount, 0);
    ASSERT_TRUE(RunPhaseToEnd());
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_EQ(AnimationManager::FactionCount, 0);
    EXPECT_FALSE(Holds(0, 0, EID::FACTION));
}

TEST_F(ObstaclePhaseTest, ThePhaseEndsWhenAPieceItWaitsForGoes) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "object destroyed" : "piece cleared");
        Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON r\n@ 0,0 FACTION n 0 0\n@ 2,0 FACTION n 0 0\n");
        GameBlock* chameleon = Cell(1, 1)->NormalBlock();
        GameBlock* faction = Cell(0, 0)->NormalBlock();
        blocks->ActiveObstacle();
        ASSERT_FALSE(blocks->IsEndObstacleActive);
        for (GameBlock* b : {chameleon, faction}) {
            b->Tile()->RemoveBlock(b);
            if (destroy) engine::GameObject::Destroy(b->gameObject());
            else b->Clear();
        }
        EXPECT_TRUE(RunPhaseToEnd()) << "the phase must not wait for ever";
        EXPECT_EQ(AnimationManager::AnimCount, 0);
        EXPECT_EQ(AnimationManager::FactionCount, 0);
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(ObstaclePhaseTest, ABoardTakenDownMidPhaseLeavesTheStateIdle) {
    Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON r\n");
    blocks->ActiveObstacle();
    ASSERT_FALSE(blocks->IsEndObstacleActive);
    board->Clear();
    blocks->Clear();
    EXPECT_TRUE(blocks->IsEndObstacleActive);
}

TEST_F(ObstaclePhaseTest, OneRainbowBoxExplodesPerCall) {
    Build(". . . .\n. . . .\n. . . .\n. . . .\n@ 0,0 BIG_SIDE_DIRECTION r\n@ 2,2 BIG_SIDE_DIRECTION r\n");
    ASSERT_EQ(board->bigObjectDictionary.size(), 2u);
    EXPECT_FALSE(blocks->IsRainbowBoxBroken());
    for (auto& [big, pieces] : board->bigObjectDictionary) blocks->AddRainbowBox(big.get());
    ASSERT_TRUE(blocks->IsRainbowBoxBroken());
    blocks->ActiveRainbowBox();
    EXPECT_FALSE(blocks->IsEndObstacleActive);
    EXPECT_EQ(board->bigObjectDictionary.size(), 1u) << "the oldest went";
    ASSERT_TRUE(RunPhaseToEnd());
    EXPECT_TRUE(blocks->IsRainbowBoxBroken());
    ASSERT_TRUE(RunUntilSettled());
    blocks->ActiveRainbowBox();
    ASSERT_TRUE(RunPhaseToEnd());
    EXPECT_FALSE(blocks->IsRainbowBoxBroken());
    EXPECT_TRUE(board->bigObjectDictionary.empty());
}

TEST_F(ObstaclePhaseTest, RelicCoolDownsFollowTheRelicsOnTheBoard) {
    struct Case {
        int needed;
        int onBoard;
        bool lowers;
    };
    for (const Case& c : {Case{6, 2, true}, Case{6, 3, false}, Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.needed) + " needed, " + std::to_string(c.onBoard) + " on the board");
        std::string text = ". . .\n. . .\n. . .\n";
        for (int i = 0; i < c.onBoard; ++i) text += "@ " + std::to_string(i) + ",0 DROP_RELIC1\n";
        stage->preMissions.clear();
        if (c.needed) Mission(EID::DROP_RELIC1, c.needed);
        Build(text);
        blocks->RelicCoolTime1 = 2;
        blocks->RelicCoolTime2 = 2;
        blocks->RelicCountCheck();
        EXPECT_EQ(blocks->RelicCoolTime1, c.lowers ? 1 : 2);
        EXPECT_EQ(blocks->RelicCoolTime2, 1) << "no second-kind relic on the board";
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(ObstaclePhaseTest, GiftRewardsAppearOnTheirCellsOnce) {
    Build(". ._ ._\n. . .\n");
    blocks->AddOpenBox(Cell(1, 0), BlockInfo(EID::RHOMBUS, EColor::BLUE, 1, 0));
    blocks->AddOpenBox(Cell(1, 0), BlockInfo(EID::HORIZONTAL, EColor::RED, 1, 0));  // the first is kept
    blocks->AddOpenBox(Cell(2, 0), BlockInfo(EID::COLOR_BOMB, EColor::RED, 1, 0));
    blocks->AddOpenBox(Cell(0, 0), BlockInfo(EID::VERTICAL, EColor::RED, 1, 0));  // a block is there already
    GameBlock* standing = Cell(0, 0)->NormalBlock();
    blocks->CreateGiftBlock();
    GameBlock* rhombus = Cell(1, 0)->NormalBlock();
    ASSERT_NE(rhombus, nullptr);
    EXPECT_EQ(rhombus->id, EID::RHOMBUS);
    EXPECT_EQ(rhombus->color, EColor::BLUE);
    EXPECT_NE(rhombus->gameObject()->GetComponentInChildren<DummyObject>(true), nullptr);
    EXPECT_EQ(rhombus->Renderer()->sprite, nullptr) << "the decoration shows it";
    EXPECT_EQ(Cell(2, 0)->NormalBlock()->id, EID::COLOR_BOMB);
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), standing);
    EXPECT_TRUE(blocks->giftList.empty());
    blocks->CreateGiftBlock();
    EXPECT_EQ(Count(EID::RHOMBUS), 1);
}

TEST_F(ObstaclePhaseTest, OnlyTheInvisibleBoxesInTheWindowGo) {
    // Two sections across: the window is the left one.
    std::string text;
    for (int y = 0; y < 9; ++y) text += ". . . . . . . . . . . . . . . . . .\n";
    text += "order: 0 1\n@ 1,1 INVISIBLE_BOX\n@ 2,1 INVISIBLE_BOX\n@ 12,1 INVISIBLE_BOX\n";
    Build(text);
    ASSERT_EQ(Count(EID::INVISIBLE_BOX), 3);
    blocks->DestroyInvisibleBox();
    EXPECT_EQ(Count(EID::INVISIBLE_BOX), 1);
    EXPECT_TRUE(Holds(12, 1, EID::INVISIBLE_BOX));
    EXPECT_FALSE(Holds(1, 1, EID::INVISIBLE_BOX));
}

TEST_F(ObstaclePhaseTest, TheGrowthCountersStartFromTheNewBoard) {
    ObstacleLogic::LavaCount = ObstacleLogic::BandageCount = 50;
    Build(". . .\n. . .\n@ 0,0 LAVA n 2\n@ 1,0 LAVA n 1\n@ 2,1 BANDAGE n 2\n");
    EXPECT_EQ(ObstacleLogic::LavaCount, 3);
    EXPECT_EQ(ObstacleLogic::BandageCount, 2);
}

}  // namespace
