#include "_GamePlay/_Manager/BlockManager.h"

#include <gtest/gtest.h>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/BoardFixture.h"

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
    bomb->Clear();
    rt().Step();
    EXPECT_EQ(bomb->gameObject()->GetComponentInChildren<BombTimer>(true), nullptr);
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
