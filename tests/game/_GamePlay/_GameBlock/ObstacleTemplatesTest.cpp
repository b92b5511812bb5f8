/*
 * Compares the obstacles that the block manager and the board create with a table of expected
 * classes and with the shipped stage maps. One test requests a block of each listed kind, another
 * builds the stages one after the other and looks up each decoded piece in its cell, and the last
 * reads animation controllers without a board. In the stage loop, blocks and board are cleared
 * before each rebuild, so that what is found in a cell belongs to the current stage.
 */
#include "_GamePlay/ObstacleTemplates.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "_GamePlay/_GameBlock/Actiniaria.h"
#include "_GamePlay/_GameBlock/ChameleonBlock.h"
#include "_GamePlay/_GameBlock/Clam.h"
#include "_GamePlay/_GameBlock/Cloud.h"
#include "_GamePlay/_GameBlock/CoinBox.h"
#include "_GamePlay/_GameBlock/Dice.h"
#include "_GamePlay/_GameBlock/DoubleBlock.h"
#include "_GamePlay/_GameBlock/DuckPond.h"
#include "_GamePlay/_GameBlock/Fizz.h"
#include "_GamePlay/_GameBlock/GiftBox.h"
#include "_GamePlay/_GameBlock/ObstacleFaction.h"
#include "_GamePlay/_GameBlock/TurnBox.h"
#include "_Module/StageMapCodec.h"
#include "engine/LogCapture.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST_F(ObstacleTest, EachKindIsMadeWithItsOwnClass) {
    blocks->Init();
    struct Case {
        EID id;
        const std::type_info& type;
        const char* templateName;
    };
    // The template name is the created object's name and need not resemble the class: a DuckPond
    // is called "bckIce" and a Fizz "bckBombBox". BOX and METAL_OAK have no class of their own and
    // share the plain ObstacleBlock.
    const Case cases[] = {
        {EID::OAK, typeid(Dice), "Dice"},
        {EID::BANDAGE, typeid(Cloud), "Cloud"},
        {EID::GIFTBOX, typeid(GiftBox), "GiftBox"},
        {EID::CHAMELEON, typeid(ChameleonBlock), "ChameleonBlock"},
        {EID::RELIC_IN_INVISIBLE_BOX, typeid(DuckPond), "bckIce"},
        {EID::ACTINIARIA, typeid(Actiniaria), "Actiniaria"},
        {EID::CLAM, typeid(Clam), "Clam"},
        {EID::TURN_BOX, typeid(TurnBox), "TurnBox"},
        {EID::FIZZ, typeid(Fizz), "bckBombBox"},
        {EID::DOUBLE, typeid(DoubleBlock), "bckDouble"},
        {EID::FACTION, typeid(ObstacleFaction), "Faction"},
        {EID::COIN_BOX, typeid(CoinBox), "bckCoinBox"},
        {EID::BOX, typeid(ObstacleBlock), "bckObstacle"},
        {EID::METAL_OAK, typeid(ObstacleBlock), "bckObstacle"},
    };
    for (const Case& c : cases) {
        GameBlock* b = blocks->GetGameBlockOrNull(c.id);
        ASSERT_NE(b, nullptr) << c.templateName;
        // typeid on the dereferenced pointer gives the runtime class and demands an exact match,
        // so a derived class does not pass for ObstacleBlock.
        EXPECT_EQ(typeid(*b), c.type) << c.templateName;
        EXPECT_EQ(b->gameObject()->name(), c.templateName);
        EXPECT_NE(b->Renderer(), nullptr) << c.templateName;
        // Plain obstacles are left out of the animator checks; the other classes must have one.
        if (c.type == typeid(ObstacleBlock)) continue;
        ASSERT_NE(b->animator.get(), nullptr) << c.templateName;
        EXPECT_FALSE(b->animator->controller()->Validate()) << c.templateName;
    }
}

TEST_F(ObstacleTest, EveryShippedStageStandsItsPiecesOnTheirCells) {
    const StageMapData* base = obstacletest::Shipped().GetMapDataOrNULL(-2);
    int built = 0;
    for (int n = 1; n <= 341; ++n) {
        const StageMapData* record = obstacletest::Shipped().GetMapDataOrNULL(n);
        // Pointers are compared, not contents: a stage that gets the very record of -2 has none of
        // its own. It is skipped, and the count after the loop then falls short of 341.
        if (!record || record == base) continue;
        SCOPED_TRACE(n);
        // The board reads from the fixture's own data, not from the shipped container, so the
        // record is copied there before the stage is built.
        data.maps[n] = *record;
        ++built;
        // One capture per stage, opened before the clearing, so messages from tearing down the
        // previous stage count as well as those from building this one.
        engine::LogCapture log;
        blocks->Clear();
        board->Clear();
        StageManager::StageNumber = n;
        stage->Init();
        stage->GameStart();
        blocks->Init();
        board->GameStart();
        board->SettingTile();
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        for (const auto& o : StageMapCodec::DecodeObjects(*record)) {
            // Relic targets and special spawn cells mark the cell; they are no pieces.
            if (!data.GetObstacleDataOrNULL(o.kind) || o.kind == EID::TARGET_RELIC || o.kind == EID::SPECIAL_TILE)
                continue;
            // The cell can hold several blocks, so the piece is picked by kind. The assertion
            // below ends the test on a missing piece, before its hit points are read.
            const GameBlock* piece = nullptr;
            for (const auto& h : Cell(o.cell.x, o.cell.y)->blocks)
                if (h && h->id == o.kind) piece = h.get();
            ASSERT_NE(piece, nullptr) << "kind " << static_cast<int>(o.kind) << " at " << o.cell.x << "," << o.cell.y;
            EXPECT_EQ(piece->hp, o.hp);
        }
        for (const auto& h : board->tileDictionary.Ordered()) {
            if (h && h->TileKind() != ETileKind::VOID && h->TileKind() != ETileKind::LADDER) {
                EXPECT_FALSE(h->blocks.empty()) << h->Matrix().x << "," << h->Matrix().y << " is empty";
            }
        }
    }
    EXPECT_EQ(built, 341);  // every stage has its own record
}

TEST(ObstacleTemplates, ControllersEndTheirAnimationsWithTheEventsTheBlocksWaitFor) {
    const auto fizz = ObstacleTemplates::Controller("ActiveBomb");
    const auto& destroy = fizz->states()[static_cast<size_t>(fizz->FindState("Destroy"))];
    ASSERT_EQ(destroy.events.size(), 1u);
    EXPECT_EQ(destroy.events[0].name, "ActiveBomb");
    // The event sits at the very end of the state, so a block waiting for it is not released while
    // the animation still plays.
    EXPECT_FLOAT_EQ(destroy.events[0].time, destroy.length);

    const auto chameleon = ObstacleTemplates::ChameleonController();
    const auto& change = chameleon->states()[static_cast<size_t>(chameleon->FindState("Change"))];
    ASSERT_EQ(change.events.size(), 1u);
    EXPECT_EQ(change.events[0].name, "ChameleonAnimEnd");
    EXPECT_FALSE(chameleon->Validate());
}

}  // namespace
