#include "_GamePlay/_GameBlock/GameBlock.h"

#include <gtest/gtest.h>

#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class GameBlockTest : public BoardTest {
protected:
    // A plain GameBlock (base behaviour) standing in a cell.
    GameBlock* BaseBlockIn(GameTile* cell, EID id, EDepth depth) {
        engine::GameObject* g = engine::GameObject::Create("base", boardRoot);
        g->AddComponent<engine::SpriteRenderer>();
        auto* b = g->AddComponent<GameBlock>();
        b->Init();
        b->Setting(EColor::BLUE, id, 1, 0);
        BlockProperty p;
        p.depth = depth;
        b->SetProperty(&p);
        b->SetTile(cell);
        cell->AddBlock(b);
        return b;
    }
};

TEST_F(GameBlockTest, PropertyDefaultsWithoutBlockData) {
    Build(".r");
    GameBlock* b = Cell(0, 0)->NormalBlock();
    b->SetProperty(nullptr);
    const BlockProperty& p = b->Property();
    EXPECT_EQ(p.depth, EDepth::NORMAL);
    EXPECT_EQ(p.moveProperty, (BlockMoveProperty{true, true, true, true}));
    EXPECT_TRUE(p.popProperty.ColorPop && p.popProperty.BombPop && p.popProperty.Break && p.popProperty.AnotherPop);
    EXPECT_FALSE(p.popProperty.SidePop || p.popProperty.SideBombPop || p.popProperty.SideColorPop || p.popProperty.AntiBomb);
    EXPECT_TRUE(b->collider->enabled());

    BlockProperty floor;
    floor.depth = EDepth::FLOOR;
    b->SetProperty(&floor);
    EXPECT_FALSE(b->collider->enabled());
    BlockProperty top;
    top.depth = EDepth::TOP;
    b->SetProperty(&top);
    EXPECT_TRUE(b->collider->enabled());
}

TEST_F(GameBlockTest, InitClearsTheFlagsButKeepsTheLayer) {
    Build(".r");
    GameBlock* b = Cell(0, 0)->NormalBlock();
    b->Init();
    EXPECT_EQ(b->Property().depth, EDepth::NORMAL);
    EXPECT_EQ(b->Property().moveProperty, BlockMoveProperty{});
    EXPECT_EQ(b->Property().popProperty, BlockPopProperty{});
}

TEST_F(GameBlockTest, SettingAColourBombDropsTheColourAndResetsTheLook) {
    Build(".r");
    GameBlock* b = Cell(0, 0)->NormalBlock();
    b->IsMatchMark = b->IsDropped = b->IsCombine = true;
    b->Renderer()->color.a = 0.5f;
    b->Setting(EColor::GREEN, EID::COLOR_BOMB, 3, 7);
    EXPECT_EQ(b->Color(), EColor::NONE);
    EXPECT_EQ(b->HP(), 3);
    EXPECT_EQ(b->ETC(), 7);
    EXPECT_FALSE(b->IsMatchMark || b->IsDropped || b->IsCombine);
    EXPECT_EQ(b->Renderer()->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(GameBlockTest, AttackedNeverGoesNegativeAndSomeKindsLeaveTheCellUnmarked) {
    Build(". . .");
    struct Case {
        EID id;
        bool marks;
    };
    int x = 0;
    for (Case c : {Case{EID::BOX, true}, Case{EID::GOLD, false}, Case{EID::TABLET_FLOOR, false}}) {
        GameTile* cell = Cell(x++, 0);
        GameBlock* b = BaseBlockIn(cell, c.id, EDepth::FLOOR);
        b->hp = 2;
        b->Attacked(3, false);
        EXPECT_EQ(b->HP(), 0);
        EXPECT_EQ(cell->IsDamagedThisTurn, c.marks) << static_cast<int>(c.id);
    }
}

TEST_F(GameBlockTest, BlastDamageOncePerPopStateAndFloorsThroughDamagedCells) {
    Build(". .");
    GameBlock* floor = BaseBlockIn(Cell(0, 0), EID::BOX, EDepth::FLOOR);
    GameBlock* top = BaseBlockIn(Cell(1, 0), EID::BOX, EDepth::TOP);
    floor->hp = top->hp = 5;
    Cell(0, 0)->IsDamagedThisTurn = Cell(1, 0)->IsDamagedThisTurn = true;
    floor->BombPop();
    top->BombPop();
    EXPECT_EQ(floor->HP(), 4);
    EXPECT_EQ(top->HP(), 5);
    floor->BombPop();  // IsBombed
    EXPECT_EQ(floor->HP(), 4);
    floor->IsBombed = false;
    floor->isMasterBlock = true;
    floor->BombPop();
    EXPECT_EQ(floor->HP(), 4);
}

TEST_F(GameBlockTest, PopScoresFiftyUnlessItsCellWasDamagedThisTurn) {
    Build(". .");
    GameBlock* a = BaseBlockIn(Cell(0, 0), EID::BOX, EDepth::NORMAL);
    GameBlock* b = BaseBlockIn(Cell(1, 0), EID::BOX, EDepth::TOP);
    a->Pop(true);
    EXPECT_EQ(stage->PreScore, 50);
    b->Pop(false);
    EXPECT_EQ(stage->PreScore, 100);
    Cell(0, 0)->IsDamagedThisTurn = true;
    a->Pop(true);
    EXPECT_EQ(stage->PreScore, 100);
}

TEST_F(GameBlockTest, ClearSendsTheBlockBackToThePoolWithoutItsCell) {
    Build(".r");
    GameTile* cell = Cell(0, 0);
    GameBlock* b = cell->NormalBlock();
    b->destination.push_back({1, 2, 0});
    b->IsBombed = b->isMasterBlock = true;
    const size_t registered = blocks->blockList.size();
    b->Clear();
    EXPECT_EQ(b->ID(), EID::NONE);
    EXPECT_EQ(b->Tile(), nullptr);
    EXPECT_TRUE(b->destination.empty());
    EXPECT_FALSE(b->IsBombed || b->isMasterBlock);
    EXPECT_EQ(blocks->blockList.size(), registered - 1);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(cell->NormalBlock(), b);  // leaving the stack is the caller's step
}

TEST_F(GameBlockTest, HighlightOnThenOffRestoresBlockAndDecoration) {
    Build(".\n@ 0,0 RHOMBUS r");
    GameBlock* b = Cell(0, 0)->NormalBlock();
    ASSERT_EQ(b->ID(), EID::RHOMBUS);
    auto* dummy = b->gameObject()->GetComponentInChildren<DummyObject>(true);
    ASSERT_NE(dummy, nullptr);
    auto* dummyRenderer = dummy->gameObject()->GetComponent<engine::SpriteRenderer>();
    b->SetHighlight(true);
    EXPECT_EQ(b->Renderer()->sortingOrder, 1400);
    EXPECT_EQ(b->gameObject()->layer(), 5);
    EXPECT_EQ(dummyRenderer->sortingOrder, 1400);
    EXPECT_EQ(dummy->gameObject()->layer(), 5);
    b->SetHighlight(false);
    EXPECT_EQ(b->Renderer()->sortingOrder, 400);
    EXPECT_EQ(b->Renderer()->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(b->gameObject()->layer(), 0);
    EXPECT_EQ(dummyRenderer->sortingOrder, 400);
    EXPECT_EQ(dummy->gameObject()->layer(), 0);
}

TEST_F(GameBlockTest, ABlockJoinsItsCellOnTheLayerOfItsNewKind) {
    // A pooled block keeps the layer of its last life until SetProperty; it must not use
    // that layer to join a cell (it would push out the jail standing there).
    Build(". .");
    GameBlock* reused = blocks->GetGameBlockOrNull(EID::NORMAL);
    reused->SetProperty(data.GetObstacleDataOrNULL(EID::JAIL));
    reused->Clear();
    blocks->Clear();
    board->Clear();
    Build(".\n@ 0,0 JAIL\n@ 0,0 NORMAL r");
    GameTile* cell = Cell(0, 0);
    ASSERT_NE(cell->GetTopBlockOrNull(), nullptr);
    EXPECT_EQ(cell->GetTopBlockOrNull()->ID(), EID::JAIL);
    ASSERT_NE(cell->NormalBlock(), nullptr);
    EXPECT_EQ(cell->NormalBlock(), reused);
    EXPECT_EQ(cell->NormalBlock()->Color(), EColor::RED);
    EXPECT_EQ(cell->blocks.size(), 2u);
}

TEST_F(GameBlockTest, TwoPiecesOfOneLayerInTheRecordLeaveOne) {
    Build(".\n@ 0,0 JAIL\n@ 0,0 ICE");
    GameTile* cell = Cell(0, 0);
    int tops = 0;
    for (const auto& h : cell->blocks)
        if (h && h->Property().depth == EDepth::TOP) ++tops;
    EXPECT_EQ(tops, 1);
    EXPECT_EQ(cell->GetTopBlockOrNull()->ID(), EID::ICE);
}

// ---------------------------------------------------------------- special creation

class ServantTest : public GameBlockTest {
protected:
    // The red line of four across is matched and carried out; (2,0) is its master.
    void MatchAndPop() {
        blocks->ClearPopCondition();
        ASSERT_TRUE(blocks->BlockManager::PopCheck(false));
        blocks->Pop();
    }
};

TEST_F(ServantTest, ServantOfAClearedMasterIsNotPopped) {
    Build(boardtest::Picture({". r r r r .", ". . . . . ."}));
    GameBlock* master = Cell(2, 0)->NormalBlock();
    GameBlock* servant = Cell(1, 0)->NormalBlock();
    MatchAndPop();
    ASSERT_TRUE(servant->IsMoving());
    Cell(2, 0)->RemoveBlock(master);
    master->Clear();
    rt().RunFrames(20);
    EXPECT_EQ(Cell(1, 0)->NormalBlock(), servant);
    EXPECT_FALSE(servant->IsMoving());
    EXPECT_EQ(stage->PreScore, 0);
}

TEST_F(ServantTest, MasterLosesItsCountdown) {
    BlockProperty bomb;
    bomb.depth = EDepth::NORMAL;
    bomb.moveProperty = {true, true, true, true};
    bomb.popProperty.ColorPop = bomb.popProperty.BombPop = bomb.popProperty.Break = bomb.popProperty.AnotherPop = true;
    data.blockData[EID::TIMEBOMB_ICE] = bomb;
    Build(boardtest::Picture({". r - r r .", ". . . . . ."}) + "@ 2,0 TIMEBOMB_ICE r 1 5\n");
    GameBlock* master = Cell(2, 0)->NormalBlock();
    ASSERT_EQ(master->ID(), EID::TIMEBOMB_ICE);
    ASSERT_NE(master->gameObject()->GetComponentInChildren<BombTimer>(true), nullptr);
    MatchAndPop();
    EXPECT_TRUE(master->IsMasterBlock());
    EXPECT_EQ(master->gameObject()->GetComponentInChildren<BombTimer>(true), nullptr);
    blocks->CreateSpecialBlock();
    EXPECT_EQ(master->ID(), EID::VERTICAL);
    EXPECT_EQ(master->HP(), 1);
    EXPECT_EQ(master->ETC(), 0);
}

}  // namespace
