/*
 * Exercises GameBlock on small boards built from text: properties and damage, the return to the
 * pool, special creation, colour-bomb lightning, falling, tunnels, swaps and pointer drags. Build
 * lays out cells and blocks; the tests then call a block directly or go through the board and
 * BlockManager, and run frames until a move or effect has ended. Blocks are pooled, so a recurring
 * concern is what one life leaves behind for the next. Running effects are tracked by shared
 * counts such as AnimationManager::RainbowCount and the swap count, which have to return to zero.
 */
#include "_GamePlay/_GameBlock/GameBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/TurnLoopSeam.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/SpriteRenderer.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class GameBlockTest : public BoardTest {
protected:
    // A plain GameBlock (base behaviour) standing in a cell.
    GameBlock* BaseBlockIn(GameTile* cell, EID id, EDepth depth) {
        // The order matters: the renderer is there before Setting resets its colour, and
        // SetProperty gives the depth before the block joins the cell, because Init leaves the
        // layer as it was.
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

    // Movement tests: frames of one 0.02 s fixed step each, and the sounds played.
    std::vector<std::string> sounds;
    void StepInFiftieths() {
        // With both deltas at 0.02 s a Step carries one fixed update, so 5 frames are 0.1 s and 10
        // are 0.2 s.
        rt().SetFrameDelta(0.02f);
        rt().SetFixedDelta(0.02f);
        BoardSound::SetPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    }
    void GravityStep() {
        // One call moves a falling block's cell on by one. The object itself only gets a new
        // waypoint and travels there during later steps.
        board->DropCheck();
        board->Drop();
    }
    static bool Near(engine::Vec3 a, engine::Vec3 b) {
        // Allows 0.0001 per axis, for positions reached by adding float offsets. Landings are
        // compared exactly instead.
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
    }
};

TEST_F(GameBlockTest, PropertyDefaultsWithoutBlockData) {
    Build(".r");
    GameBlock* b = Cell(0, 0)->NormalBlock();
    // Null stands for a kind without block data and still has to give a full set of values: the
    // normal layer, all four move flags and the pops of a plain coloured block.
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
    // The collider follows the layer: FLOOR switches it off, and TOP has to switch it on again
    // because one object can be given several layers in turn.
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
    // The flags go back to their defaults but the depth stays, so a block from the pool carries
    // its last layer until SetProperty runs.
    EXPECT_EQ(b->Property().depth, EDepth::NORMAL);
    EXPECT_EQ(b->Property().moveProperty, BlockMoveProperty{});
    EXPECT_EQ(b->Property().popProperty, BlockPopProperty{});
}

TEST_F(GameBlockTest, SettingAColourBombDropsTheColourAndResetsTheLook) {
    Build(".r");
    GameBlock* b = Cell(0, 0)->NormalBlock();
    // These are set first so the checks below prove a reset and not merely an untouched block.
    // GREEN goes in and NONE comes out, as a COLOR_BOMB holds no colour.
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
        // Three points off a block with two stops at 0, not -1. The cell's damage mark is set for
        // BOX but not for GOLD or TABLET_FLOOR, which matters because the mark affects later
        // blasts and scoring in that cell.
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
    // With both cells already marked, the FLOOR block goes from 5 to 4 while the TOP block stays
    // at 5: the mark stops a blast on TOP but not on FLOOR.
    floor->BombPop();
    top->BombPop();
    EXPECT_EQ(floor->HP(), 4);
    EXPECT_EQ(top->HP(), 5);
    floor->BombPop();  // IsBombed
    EXPECT_EQ(floor->HP(), 4);
    floor->IsBombed = false;
    // IsBombed is taken off first, so the master flag is what refuses this blast.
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
    // The score has gone from 0 to 50 to 100, with either argument to Pop. Once the cell is
    // marked, popping the first block again adds nothing.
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
    // Clear wipes the block and its registration but not the cell's own reference to it. It also
    // nulls Tile, so a caller that needs the cell has to fetch it beforehand.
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
    // The decoration has its own renderer and layer, so both objects are moved: order 400 becomes
    // 1400 and layer 0 becomes 5. Switching off has to put both back.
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
    // Leaves the TOP layer on a parked block. The second Build takes the same object for its
    // NORMAL piece, which the comparison with reused confirms; without that match the test would
    // say nothing about a stale layer.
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
    // JAIL and ICE both sit on TOP. The later line wins, so the order in the text decides which
    // one stays.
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
        // Conditions of an earlier check are cleared before the new one. The qualified call runs
        // BlockManager's own PopCheck even if the object's class overrides it.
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
    // The master goes while its servants are still gliding to it. They finish the move and stay
    // unpopped; the score of 0 covers the whole line, since a pop would add 50.
    Cell(2, 0)->RemoveBlock(master);
    master->Clear();
    rt().RunFrames(20);
    EXPECT_EQ(Cell(1, 0)->NormalBlock(), servant);
    EXPECT_FALSE(servant->IsMoving());
    EXPECT_EQ(stage->PreScore, 0);
}

TEST_F(ServantTest, MasterLosesItsCountdown) {
    // The same layer, move flags and pops that a null property gives, so the TIMEBOMB_ICE can be
    // matched by colour like its neighbours. The entry is made before Build creates the piece.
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
    // The search includes inactive children, so null means the timer has left the block and is not
    // merely hidden. It is gone before CreateSpecialBlock turns the master into VERTICAL.
    EXPECT_EQ(master->gameObject()->GetComponentInChildren<BombTimer>(true), nullptr);
    blocks->CreateSpecialBlock();
    EXPECT_EQ(master->ID(), EID::VERTICAL);
    EXPECT_EQ(master->HP(), 1);
    EXPECT_EQ(master->ETC(), 0);
}

// ---------------------------------------------------------------- colour-bomb lightning

TEST_F(GameBlockTest, LightningWithoutTargetsStillHoldsAndReleasesTheCount) {
    Build("._ .r\n@ 0,0 COLOR_BOMB");
    blocks->realRainbow = true;
    GameBlock* bomb = Cell(0, 0)->NormalBlock();
    // No blue block is on the board. The run still takes its hold on RainbowCount and keeps the
    // bomb in place for a moment, so the count is balanced as it is with targets.
    blocks->RegisterRainbow(EColor::BLUE, EID::NORMAL, bomb, false);
    EXPECT_EQ(AnimationManager::RainbowCount, 1);
    EXPECT_TRUE(bomb->isRainbowActive);
    // A pop leaves a block on the board while Break is off, so it does not take the bomb away
    // under its own lightning.
    EXPECT_FALSE(bomb->Property().popProperty.Break);
    rt().RunFrames(12);  // 0.19 s
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), bomb);
    ASSERT_TRUE(RunUntilSettled(10));
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), nullptr);
    EXPECT_EQ(bomb->ID(), EID::NONE);
    EXPECT_EQ(Dump(2, 1), ".- .r\n");
}

TEST_F(GameBlockTest, LightningReachesEachTargetInTurnThenPopsThemAll) {
    Build("._ .r .g .r .r\n@ 0,0 COLOR_BOMB");
    blocks->realRainbow = true;
    GameBlock* bomb = Cell(0, 0)->NormalBlock();
    blocks->RegisterRainbow(EColor::RED, EID::NORMAL, bomb, false);
    EXPECT_EQ(bomb->RainbowLightningCount, 1);  // the first line at once, one every 0.05 s
    // A frame is about 0.016 s here, so 4 frames are 0.064 s, past the mark at 0.05 s, and 8 are
    // 0.128 s, past the one at 0.10 s.
    rt().RunFrames(4);
    EXPECT_EQ(bomb->RainbowLightningCount, 2);
    rt().RunFrames(4);
    EXPECT_EQ(bomb->RainbowLightningCount, 3);
    EXPECT_EQ(AnimationManager::RainbowCount, 1);
    EXPECT_EQ(Dump(5, 1), ".* .r .g .r .r\n");
    EXPECT_EQ(bomb->gameObject()->childCount(), 4);  // the effect and three bolts
    ASSERT_TRUE(RunUntilSettled(400));
    EXPECT_EQ(Dump(5, 1), ".- .- .g .- .-\n");
    // Three reds at 50 each; the bomb's own removal adds nothing.
    EXPECT_EQ(stage->PreScore, 150);
}

TEST_F(GameBlockTest, ReachedBlocksTakeTheKindOfTheCombination) {
    Build("._ .r .r .b .g .g\n@ 0,0 COLOR_BOMB\n@ 3,0 X r");
    blocks->realRainbow = true;
    GameBlock* bomb = Cell(0, 0)->NormalBlock();
    GameBlock* plain = Cell(1, 0)->NormalBlock();
    GameBlock* special = Cell(3, 0)->NormalBlock();
    blocks->RegisterRainbow(EColor::RED, EID::FISH, bomb, false);
    // The first line is drawn inside RegisterRainbow, so the count is above 0 already and this
    // wait cannot end early. Back at 0, the kinds have changed but the blocks are not yet cleared,
    // so their IDs can still be read.
    ASSERT_TRUE(rt().RunUntil([&] { return bomb->RainbowLightningCount == 0; }, 400));
    EXPECT_EQ(plain->ID(), EID::FISH);
    EXPECT_EQ(Cell(2, 0)->NormalBlock()->ID(), EID::FISH);
    EXPECT_EQ(special->ID(), EID::X);  // specials keep their kind
    // Popped, the fish fly off.
    EXPECT_TRUE(rt().RunUntil([] { return AnimationManager::AutoTargetBombCount > 0; }, 30));
    ASSERT_TRUE(RunUntilSettled(400));
}

TEST_F(GameBlockTest, ALineBombRunDrawsTheDirectionPerTarget) {
    Build(".r .r .r .r .r .r .r .r .r");
    std::set<EID> seen;
    // Asking for HORIZONTAL gives one of two directions per block, and the set gathers what came
    // out. With an even draw, nine alike would turn up 2 times in 512.
    for (int x = 0; x < 9; ++x) {
        GameBlock* b = Cell(x, 0)->NormalBlock();
        b->SetIDWhenActiveRainbow(EID::HORIZONTAL);
        seen.insert(b->ID());
        b->SetIDWhenActiveRainbow(EID::RHOMBUS);  // no longer a normal block: kept
        EXPECT_NE(b->ID(), EID::RHOMBUS);
    }
    EXPECT_EQ(seen, (std::set<EID>{EID::HORIZONTAL, EID::VERTICAL}));
}

TEST_F(GameBlockTest, ATargetReusedFromThePoolIsNeverStruck) {
    data.blockData[EID::JAM].popProperty.Break = false;  // as shipped: a pop leaves the jam
    Build("._ .r .r .g ._\n@ 0,0 COLOR_BOMB");
    blocks->realRainbow = true;
    GameBlock* bomb = Cell(0, 0)->NormalBlock();
    GameBlock* target = Cell(1, 0)->NormalBlock();
    blocks->RegisterRainbow(EColor::RED, EID::NORMAL, bomb, true);
    rt().RunFrames(2);
    // Another effect takes the target away and the pool hands the same object out again.
    Cell(1, 0)->RemoveBlock(target);
    target->Clear();
    GameBlock* reused = blocks->GetGameBlockOrNull(EID::NORMAL);
    ASSERT_EQ(reused, target);
    // The new life has the same address, colour and kind as the planned target, so a pointer kept
    // by the lightning looks right again. The run has to tell the two lives apart by something
    // else, or the block at (4,0) would be popped.
    reused->Setting(EColor::RED, EID::NORMAL, 1, 0);
    reused->SetProperty(nullptr);
    reused->SetTile(Cell(4, 0));
    ASSERT_TRUE(RunUntilSettled(400));
    EXPECT_EQ(Dump(5, 1), ".- .- .- .g .r\n");
    EXPECT_EQ(reused->ID(), EID::NORMAL);
    EXPECT_EQ(reused->Tile(), Cell(4, 0));
    // The jam run spread jam only where it struck.
    EXPECT_NE(Cell(2, 0)->GetBlockOrNULL(EDepth::FLOOR), nullptr);
    EXPECT_EQ(Cell(4, 0)->GetBlockOrNULL(EDepth::FLOOR), nullptr);
}

TEST_F(GameBlockTest, ALightningStartsOnceAndABombClearedMidRunReleasesItsCount) {
    Build("._ .r .r\n@ 0,0 COLOR_BOMB");
    blocks->realRainbow = true;
    GameBlock* bomb = Cell(0, 0)->NormalBlock();
    blocks->RegisterRainbow(EColor::RED, EID::NORMAL, bomb, false);
    // The bomb is already active, so the second call is ignored; another hold would put
    // RainbowCount at 2.
    blocks->RegisterRainbow(EColor::RED, EID::NORMAL, bomb, false);
    EXPECT_EQ(AnimationManager::RainbowCount, 1);
    rt().RunFrames(3);
    Cell(0, 0)->RemoveBlock(bomb);
    // Clearing the bomb ends its run and gives back the hold at once. The 60 frames further down
    // show that no pending strike fires later.
    bomb->Clear();
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
    EXPECT_EQ(bomb->RainbowLightningCount, 0);
    rt().RunFrames(60);
    EXPECT_EQ(Dump(3, 1), ".- .r .r\n");  // nothing was struck
}

}  // namespace

// ---------------------------------------------------------------- movement

namespace {

TEST_F(GameBlockTest, AOneCellFallLandsOnTheFifthStep) {
    Build("colours: r\n.y\n._\nEg\n");
    StepInFiftieths();
    GameBlock* block = Cell(0, 0)->NormalBlock();
    GravityStep();
    ASSERT_EQ(block->Tile(), Cell(0, 1));
    // The tile changed at once in GravityStep, while the object needs 5 steps of 0.02 s, 0.1 s in
    // all. After four of them neither the flag nor the sound has changed; the landing on the fifth
    // does everything together.
    rt().RunFrames(4);
    EXPECT_TRUE(block->isDropMoving);
    EXPECT_TRUE(sounds.empty());
    rt().Step();
    EXPECT_FALSE(block->isDropMoving);
    EXPECT_FLOAT_EQ(block->speed, 0);
    EXPECT_TRUE(block->destination.empty());
    // Compared exactly, so the last step has to set the block onto the cell's position instead of
    // stopping near it.
    EXPECT_EQ(block->gameObject()->localPosition(), Cell(0, 1)->GetPosition());
    EXPECT_EQ(sounds, std::vector<std::string>{"BlockDrop"});
}

// A block at rest leaves the engine's fixed step. Its two fields bring it back, however they
// are set: a waypoint without the fall flag is dropped at the next step, as at rest, and a
// resting block set falling by hand lands there.
TEST_F(GameBlockTest, ABlockAtRestLeavesTheFixedStepUntilItsFieldsGiveItWork) {
    Build("colours: r\n.y\n._\nEg\n");
    StepInFiftieths();
    GameBlock* resting = Cell(0, 2)->NormalBlock();
    rt().Step();
    ASSERT_TRUE(resting->fixedUpdatePaused());
    resting->destination.push_back({1, 2, 0});
    // No step has run since the push, so changing the field itself lifts the pause. Code that sets
    // these fields needs no separate wake-up call.
    EXPECT_FALSE(resting->fixedUpdatePaused());
    rt().Step();
    EXPECT_TRUE(resting->destination.empty());
    EXPECT_TRUE(resting->fixedUpdatePaused());
    resting->isDropMoving = true;
    rt().Step();
    EXPECT_FALSE(resting->isDropMoving);
    // One sound for the whole test: it belongs to this landing, and the waypoint dropped earlier
    // made none.
    EXPECT_EQ(sounds, std::vector<std::string>{"BlockDrop"});
    EXPECT_TRUE(resting->fixedUpdatePaused());
}

TEST_F(GameBlockTest, ATwoCellFallKeepsItsSpeedAndLandsOnce) {
    Build("colours: r\n.y\n._\n._\nEg\n");
    StepInFiftieths();
    GameBlock* block = Cell(0, 0)->NormalBlock();
    GravityStep();
    rt().RunFrames(2);
    GravityStep();  // the next waypoint arrives while the block is on its way
    ASSERT_EQ(block->Tile(), Cell(0, 2));
    EXPECT_EQ(block->destination.size(), 2u);
    // The steps add up to 2 + 6 + 1 = 9. Two separate falls of one cell would take 5 each, 10
    // together, so arriving on the ninth shows the speed carried over the middle cell.
    rt().RunFrames(6);
    EXPECT_TRUE(block->isDropMoving);
    EXPECT_GT(block->speed, 6.0f);  // no slowing down at the first cell
    rt().Step();
    EXPECT_FALSE(block->isDropMoving);
    EXPECT_EQ(block->gameObject()->localPosition(), Cell(0, 2)->GetPosition());
    EXPECT_EQ(sounds, std::vector<std::string>{"BlockDrop"});
}

TEST_F(GameBlockTest, ABlockWithRoomBelowWaitsInFallForItsNextCell) {
    Build("colours: r\n.y\n._\n._\nEg\n");
    StepInFiftieths();
    GameBlock* block = Cell(0, 0)->NormalBlock();
    GravityStep();
    // One gravity step leads only to the middle cell, and 20 frames are more than enough to get
    // there. With a free cell below, arriving is not landing: flag and speed stay and no sound is
    // played until a second gravity step supplies the last waypoint.
    rt().RunFrames(20);
    EXPECT_TRUE(block->destination.empty());
    EXPECT_TRUE(block->isDropMoving);
    EXPECT_GT(block->speed, 0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(blocks->IsDropMoving());
    GravityStep();
    rt().RunFrames(20);
    EXPECT_FALSE(block->isDropMoving);
    EXPECT_FALSE(blocks->IsDropMoving());
    EXPECT_EQ(block->gameObject()->localPosition(), Cell(0, 2)->GetPosition());
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(GameBlockTest, NewBlocksEnterFromUpstreamOfTheirStartCell) {
    Build("colours: r\nS_ S<_ S>_ S^_\n");
    StepInFiftieths();
    const struct {
        int x;
        engine::Vec3 offset;
    } cases[] = {{0, {0, 0.64f, 0}}, {1, {0.64f, 0, 0}}, {2, {-0.64f, 0, 0}}, {3, {0, -0.64f, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        GameTile* start = Cell(c.x, 0);
        GameBlock* block = blocks->GetGameBlockOrNull(EID::NORMAL);
        block->Setting(EColor::RED, EID::NORMAL, 1, 0);
        block->SetProperty(nullptr);
        block->SetStartTile(start);
        EXPECT_EQ(start->NormalBlock(), block);
        EXPECT_TRUE(Near(block->gameObject()->localPosition(), start->GetPosition() + c.offset));
        ASSERT_EQ(block->destination.size(), 1u);
        EXPECT_EQ(block->destination[0], start->GetPosition());
        EXPECT_TRUE(block->isDropMoving);
        EXPECT_FLOAT_EQ(block->speed, 5);
    }
}

TEST_F(GameBlockTest, ATunnelCarriesTheBlockToHalfACellBeforeItsExit) {
    Build("colours: r\nSy ._\n._ E_\n@ 0,0 TUNNEL_ENTRANCE n 1 101\n@ 1,1 TUNNEL_EXIT n 1 0\n");
    StepInFiftieths();
    GameTile* exit = Cell(1, 1);
    GameBlock* block = Cell(0, 0)->NormalBlock();
    GravityStep();
    // The exit holds the block as soon as the drop step is done, before the object gets there.
    // While isTunnel is set Drop returns false, so gravity cannot move the block on in the middle
    // of its passage.
    EXPECT_EQ(block->Tile(), exit);
    EXPECT_EQ(exit->NormalBlock(), block);
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), nullptr);
    EXPECT_TRUE(block->isTunnel);
    EXPECT_FALSE(block->Drop(Cell(0, 1)));  // no re-homing during the passage

    // This point is 0.4 above the exit's centre. It is looked for after each of the 5 steps,
    // because the block falls on from there and a single check at the end could miss it.
    const engine::Vec3 entry = exit->GetPosition() + engine::Vec3{0, 0.4f, 0};
    bool enteredAbove = false;
    for (int i = 0; i < 5; ++i) {
        rt().Step();
        enteredAbove = enteredAbove || Near(block->gameObject()->localPosition(), entry);
    }
    EXPECT_TRUE(enteredAbove);
    EXPECT_FALSE(block->isTunnel);
    rt().RunFrames(30);
    EXPECT_FALSE(block->isDropMoving);
    EXPECT_EQ(block->gameObject()->localPosition(), exit->GetPosition());
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(GameBlockTest, TunnelRefusals) {
    Build("colours: r\n.y .g ._\n");
    StepInFiftieths();
    GameBlock* block = Cell(0, 0)->NormalBlock();
    block->IsDropped = true;
    EXPECT_FALSE(block->EnterTunnel(Cell(1, 0), EDirection::NONE, EDirection::NONE));  // occupied
    EXPECT_FALSE(block->IsDropped);
    EXPECT_EQ(block->Tile(), Cell(0, 0));

    block->destination.push_back(Cell(0, 0)->GetPosition());  // still on its way in
    EXPECT_FALSE(block->EnterTunnel(Cell(2, 0), EDirection::NONE, EDirection::NONE));
    EXPECT_FALSE(block->isTunnel);
    // No step has run since the waypoint was queued, so the block stands where the refused call
    // found it. Giving directions instead of NONE is what lets it through.
    EXPECT_TRUE(block->EnterTunnel(Cell(2, 0), EDirection::RIGHT, EDirection::RIGHT));  // a rail's end
    EXPECT_EQ(block->Tile(), Cell(2, 0));
}

TEST_F(GameBlockTest, APooledBlockComesBackOutOfItsPassage) {
    Build("colours: r\n.y ._\n");
    StepInFiftieths();
    GameBlock* block = Cell(0, 0)->NormalBlock();
    ASSERT_TRUE(block->EnterTunnel(Cell(1, 0), EDirection::NONE, EDirection::NONE));
    // The passage is cut off before it ends. Clear has to drop it along with the waypoints;
    // otherwise the frames below could set a tile on a block that lies in the pool.
    Cell(1, 0)->RemoveBlock(block);
    block->Clear();
    EXPECT_FALSE(block->isTunnel);
    EXPECT_TRUE(block->destination.empty());
    rt().RunFrames(5);
    EXPECT_EQ(block->Tile(), nullptr);
}

TEST_F(GameBlockTest, SwapMovesInTwoTenthsAndHandsTheCellOverAtTheEnd) {
    Build("colours: r\n.r .g\n");
    StepInFiftieths();
    GameBlock* block = Cell(0, 0)->NormalBlock();
    // The caller sets the swap marks; the move takes the mark off its starting cell when it ends.
    // One block of the pair is moved here, so the count is 1, where a dragged swap has 2.
    Cell(0, 0)->IsSwap = Cell(1, 0)->IsSwap = true;
    block->Swap(Cell(1, 0));
    EXPECT_EQ(blocks->SwapCount(), 1);
    engine::GameObject* particle = block->gameObject()->GetChild(block->gameObject()->childCount() - 1);
    EXPECT_EQ(particle->name(), "Particle_JewelMove");
    rt().RunFrames(5);  // 0.1 s
    EXPECT_EQ(block->Tile(), Cell(0, 0));
    // 5 + 6 frames are 0.22 s, one step beyond the 0.2 s move, so the result does not hang on
    // rounding at the boundary.
    rt().RunFrames(6);
    EXPECT_EQ(block->Tile(), Cell(1, 0));
    EXPECT_EQ(Cell(1, 0)->NormalBlock(), block);
    EXPECT_EQ(blocks->SwapCount(), 0);
    EXPECT_FALSE(Cell(0, 0)->IsSwap);
    EXPECT_TRUE(Near(block->gameObject()->localPosition(), Cell(1, 0)->GetPosition()));
    EXPECT_FALSE(particle->activeSelf());  // back in the pool

    // With the input lock on, Swap must not raise the count, since no move would end to lower it
    // again.
    StageManager::isAnimOn = true;
    block->Swap(Cell(0, 0));
    EXPECT_EQ(blocks->SwapCount(), 0);
}

// The swap's particle goes back to the pool off the block, so a block destroyed later (a
// relic taken out at its exit) does not take the idle particle with it.
TEST_F(GameBlockTest, TheSwapParticleOutlivesTheBlockThatWasSwapped) {
    Build("colours: r\n.r .g\n");
    StepInFiftieths();
    GameBlock* block = Cell(0, 0)->NormalBlock();
    Cell(0, 0)->IsSwap = Cell(1, 0)->IsSwap = true;
    block->Swap(Cell(1, 0));
    // A handle can be asked after Destroy whether the object still exists; a raw pointer cannot.
    const engine::Handle<engine::GameObject> particle(
        block->gameObject()->GetChild(block->gameObject()->childCount() - 1));
    ASSERT_EQ(particle->name(), "Particle_JewelMove");
    rt().RunFrames(11);
    ASSERT_FALSE(particle->activeSelf());

    engine::GameObject::Destroy(block->gameObject());
    rt().Step();
    ASSERT_TRUE(particle) << "the idle particle went with the block";
    engine::LogCapture log;
    EXPECT_EQ(DynamicObjectPool::GetInstance()->GetObjectForType("Particle_JewelMove", true), particle.get());
    EXPECT_FALSE(log.Contains("destroyed while pooled"));
}

TEST_F(GameBlockTest, ShuffleGlideHoldsTheMovingFlag) {
    Build("colours: r\n.r .g\n");
    StepInFiftieths();
    GameBlock* block = Cell(0, 0)->NormalBlock();
    block->MoveShuffle(Cell(1, 0));
    EXPECT_FALSE(blocks->IsMovingEnd());
    rt().RunFrames(10);  // 0.2 s
    EXPECT_FALSE(blocks->IsMovingEnd());
    // The glide is tracked apart from falling: it holds IsMovingEnd at false but does not count as
    // a drop. It is still running at 0.2 s and over by 0.24 s.
    EXPECT_FALSE(blocks->IsDropMoving());
    rt().RunFrames(2);
    EXPECT_TRUE(blocks->IsMovingEnd());
    EXPECT_TRUE(Near(block->gameObject()->localPosition(), Cell(1, 0)->GetPosition()));
    EXPECT_EQ(block->Tile(), Cell(0, 0));  // the shuffle sets the cell itself
}

// ---------------------------------------------------------------- pointer input

class DragTest : public GameBlockTest {
protected:
    void SetUp() override {
        GameBlockTest::SetUp();
        // The lambda reads stateName at each call, so a test changes the state by assigning the
        // field after SetUp. An empty optional plays the part of a missing turn loop.
        TurnLoopSeam::Install({[this] { return stateName; }, nullptr});
    }
    // A 3 x 3 board without a match; the player may swap.
    void BuildReady() {
        Build(".r .g .b\n.y .p .o\n.r .g .b");
        blocks->IsSwapAble = true;
        blocks->dragRange = 5;
        stage->PreMoveCount = 5;
    }
    static engine::Vec2 ScreenOf(const GameBlock* b) {
        const engine::Vec3 p = b->gameObject()->position();
        return {p.x, p.y};  // the screen maps onto the world one to one here
    }
    // Presses on the block and moves the pointer by (dx, dy) screen pixels, a frame each.
    void PressAndDrag(GameBlock* b, float dx, float dy) {
        const engine::Vec2 at = ScreenOf(b);
        engine::Input::InjectPointerDown(at);
        rt().Step();
        engine::Input::InjectPointerMove({at.x + dx, at.y + dy});
        rt().Step();
    }
    void Release() {
        engine::Input::InjectPointerUp({0, 0});
        rt().Step();
    }
    std::optional<std::string> stateName = std::string("WAITUSERINPUT");
};

TEST_F(DragTest, DirectionIsDecidedSidewaysFirst) {
    struct Case {
        float dx, dy;
        EDirection expected;  // NONE: no swap
    };
    // The sideways offset is tested first, so (10, 40) is RIGHT although its upward part is
    // larger. With (3, 40) the 3 is within the dragRange of 5 and the vertical part decides; (5,
    // 5) decides nothing because 5 has to be exceeded.
    const Case cases[] = {
        {10, 40, EDirection::RIGHT}, {-10, 40, EDirection::LEFT}, {3, 40, EDirection::UP},
        {3, -40, EDirection::DOWN},  {5, 5, EDirection::NONE},    {-4, -5, EDirection::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // A decided drag leaves firstBlock, secondBlock and swapCount set, so the next case needs
        // a cleared and newly initialised manager as well as a new board.
        blocks->Clear();
        board->Clear();
        blocks->Init();
        BuildReady();
        GameBlock* centre = Cell(1, 1)->NormalBlock();
        stage->isTurnDuring = false;
        PressAndDrag(centre, c.dx, c.dy);
        if (c.expected == EDirection::NONE) {
            EXPECT_EQ(blocks->firstBlock.get(), nullptr);
            EXPECT_TRUE(centre->isMouseDown);
        } else {
            EXPECT_EQ(blocks->firstBlock.get(), centre);
            EXPECT_EQ(blocks->secondBlock.get(), Cell(1, 1)->GetConnectTileOrNull(c.expected)->NormalBlock());
            EXPECT_FALSE(centre->isMouseDown);
            EXPECT_EQ(blocks->swapCount, 2);
        }
        Release();
    }
}

TEST_F(DragTest, DragTowardABarricadeStaysArmed) {
    BuildReady();
    board->barricadesVerticalObjs[{2, 1}] = engine::GameObject::Create("wall", boardRoot);  // right of (1,1)
    GameBlock* centre = Cell(1, 1)->NormalBlock();
    // The direction is decided but the wall blocks it. isMouseDown stays set, so the press can
    // still serve for another direction.
    PressAndDrag(centre, 10, 0);
    EXPECT_EQ(blocks->firstBlock.get(), nullptr);
    EXPECT_TRUE(centre->isMouseDown);
    // The same press, later dragged up instead.
    const engine::Vec2 at = ScreenOf(centre);
    // Offsets count from the press point: x is back at 0 and y is 40, so this reads as UP without
    // a new press.
    engine::Input::InjectPointerMove({at.x, at.y + 40});
    rt().Step();
    EXPECT_EQ(blocks->firstBlock.get(), centre);
    EXPECT_EQ(blocks->secondBlock.get(), Cell(1, 0)->NormalBlock());
}

TEST_F(DragTest, NothingSwapsWhileTheGateIsShut) {
    struct Case {
        const char* name;
        std::function<void()> shut;
    };
    // Each entry breaks one condition on a board that is otherwise ready. A sideways drag of 10
    // swaps on such a board, as the direction test shows, so a missing swap is down to that
    // condition.
    const Case cases[] = {
        {"a block in a timed move", [this] { Cell(0, 0)->NormalBlock()->isMoving = true; }},
        {"a counted effect", [] { AnimationManager::AnimCount = 1; }},
        {"an input lock", [] { StageManager::isAnimOn = true; }},
        {"a blast", [this] { Cell(2, 2)->SetBombing(true); }},
        {"swapping not allowed", [this] { blocks->IsSwapAble = false; }},
        {"a turn running", [this] { stage->isTurnDuring = true; }},
        {"another state", [this] { stateName = "POP"; }},
        {"no turn loop", [this] { stateName.reset(); }},
        {"a swap move running", [this] { blocks->swapCount = 1; }},
        {"a booster armed", [this] { stage->SelectItem = EUseItem::HAMMER; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocks->Clear();
        board->Clear();
        blocks->Init();
        BuildReady();
        stateName = "WAITUSERINPUT";
        // Runs after BuildReady, which would otherwise set IsSwapAble back to true and replace the
        // blocks and cells that some cases mark.
        c.shut();
        PressAndDrag(Cell(1, 1)->NormalBlock(), 10, 0);
        EXPECT_EQ(blocks->firstBlock.get(), nullptr);
        EXPECT_FALSE(Cell(1, 1)->IsSwap);
        Release();
        // These values are not reset by rebuilding the board. Left set, they would keep the gate
        // shut in the next case, which would then pass for the wrong reason.
        AnimationManager::AnimCount = 0;
        StageManager::isAnimOn = false;
        stage->SelectItem = EUseItem::NONE;
        stage->isTurnDuring = false;
    }
}

TEST_F(DragTest, ReleaseHandsAShownBlockToTheArmedBooster) {
    // Two sections across; the window shows the left one.
    std::string row;
    // The colours cycle through r, g and b, so no two neighbours are alike and the row holds no
    // match.
    for (int x = 0; x < 18; ++x) row += std::string(x ? " ." : ".") + "rgb"[x % 3];
    Build(row);
    stage->SelectItem = EUseItem::HAMMER;
    // Column 9 is the first of the hidden right section and goes first: the release at column 1
    // starts a turn, and isTurnDuring would still be set for a case after it.
    for (int x : {9, 1}) {
        SCOPED_TRACE(x);
        GameBlock* b = Cell(x, 0)->NormalBlock();
        PressAndDrag(b, 0, 0);
        EXPECT_FALSE(b->isMouseDown);  // a press is ignored while a booster is armed
        EXPECT_FALSE(stage->isTurnDuring);
        engine::Input::InjectPointerUp(ScreenOf(b));
        rt().Step();
        EXPECT_EQ(stage->isTurnDuring, x == 1);  // the hammer's turn starts only inside the window
    }
}

TEST_F(GameBlockTest, ASecondClearLeavesThePoolAlone) {
    Build(".r .g");
    GameBlock* block = Cell(0, 0)->NormalBlock();
    Cell(0, 0)->RemoveBlock(block);
    block->Clear();
    block->Clear();
    std::size_t parked = 0;
    // Adds 1 for each pool entry that points to this object. A second entry would let the pool
    // hand one block out twice.
    for (const auto& list : pool->pooledObjects())
        for (const auto& h : list) parked += h.get() == block->gameObject();
    EXPECT_EQ(parked, 1u);
    // Handed out again, it is one block, and it can go back again.
    GameBlock* again = blocks->GetGameBlockOrNull(EID::NORMAL);
    EXPECT_EQ(again, block);
    // While the block is out, another request must give a different one. The Clear that follows
    // has to park it again, so the guard against double clearing lasts only until the block is
    // reused.
    EXPECT_NE(blocks->GetGameBlockOrNull(EID::NORMAL), again);
    again->Clear();
    parked = 0;
    for (const auto& list : pool->pooledObjects())
        for (const auto& h : list) parked += h.get() == block->gameObject();
    EXPECT_EQ(parked, 1u);
}

}  // namespace

