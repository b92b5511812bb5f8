#include "_GamePlay/_Manager/StartItem.h"

#include <gtest/gtest.h>

#include <string>

#include "_GamePlay/BoosterController.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/RewardAdsGetItem.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/SpriteCatalogueDefaults.h"
#include "_Module/SpriteContainer.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class StartItemTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        blocks->Init();
    }
    void GiveSprites() {
        auto* sprites = engine::GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>();
        SpriteCatalogueDefaults::Fill(*sprites);
        blocks->spriteContainer = sprites;
    }
    static std::string Picture(const GameBlock& b) {
        const auto* r = b.gameObject()->GetComponent<engine::SpriteRenderer>();
        return r && r->sprite ? r->sprite->id() : std::string();
    }
    static BoosterController* Booster() { return engine::Runtime::Get().FindObjectOfType<BoosterController>(); }
};

TEST_F(StartItemTest, TurnsTheOnlyPlainUncoveredBlockWhenItsIconLands) {
    // A red under a jail, a plain green, an empty cell and a line bomb: only the green qualifies.
    Build(".r .g ._ ._\n@ 0,0 JAIL\n@ 3,0 HORIZONTAL b");
    GiveSprites();
    const std::string before = Dump(4, 1);
    ASSERT_EQ(before, ".r .g .- .*\n");

    for (int none : {4, -1}) {
        blocks->AddStartItem(none);
        EXPECT_EQ(engine::Runtime::Get().FindObjectOfType<RewardAdsGetItem>(), nullptr) << none;
    }
    blocks->AddStartItem(2);
    EXPECT_EQ(AnimationManager::AnimCount, 1) << "the board waits for the icon";
    EXPECT_FALSE(blocks->SwapOkay());
    rt().RunFrames(10);
    EXPECT_EQ(Dump(4, 1), before) << "nothing changes before the icon lands";
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(Dump(4, 1), ".r .* .- .*\n");
    const GameBlock* bomb = Cell(1, 0)->NormalBlock();
    EXPECT_EQ(bomb->id, EID::RHOMBUS);
    EXPECT_EQ(bomb->color, EColor::GREEN) << "the block keeps its colour";
    EXPECT_EQ(Cell(0, 0)->NormalBlock()->id, EID::NORMAL);
    EXPECT_EQ(engine::Runtime::Get().FindObjectOfType<RewardAdsGetItem>(), nullptr) << "the icon removed itself";

    // No plain block left: nothing flies, nothing waits.
    blocks->AddStartItem(0);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_EQ(Dump(4, 1), ".r .* .- .*\n");
}

// Two plain blocks: the one at 1,0 is made unfit in one way after another; the pick then always
// takes the one at 0,0, and an unfit block is never taken.
TEST_F(StartItemTest, ThePickTakesOnlyABlockStandingStillOnACellThatPopsAndSwaps) {
    struct Case {
        const char* name;
        void (*spoil)(GameBlock&);
    };
    const Case cases[] = {
        {"fit", [](GameBlock&) {}},
        {"moving", [](GameBlock& b) { b.isMoving = true; }},
        {"falling", [](GameBlock& b) { b.isDropMoving = true; }},
        {"marked for a match", [](GameBlock& b) { b.IsMatchMark = true; }},
        {"combining", [](GameBlock& b) { b.IsCombine = true; }},
        {"on a cell that cannot pop", [](GameBlock& b) { b.property.popProperty.AnotherPop = b.property.popProperty.ColorPop = false; }},
        {"on a cell that cannot swap", [](GameBlock& b) { b.property.moveProperty.Swap = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(".r .g");
        GameBlock* keep = Cell(0, 0)->NormalBlock();
        GameBlock* other = Cell(1, 0)->NormalBlock();
        c.spoil(*other);
        const bool fit = c.spoil == cases[0].spoil;
        EXPECT_EQ(StartItem::Qualifies(*other, other->Tile()), fit);
        bool tookOther = false;
        for (int i = 0; i < 40; ++i) {
            GameBlock* pick = StartItem::PickTarget(*blocks);
            ASSERT_TRUE(pick == keep || pick == other);
            tookOther = tookOther || pick == other;
        }
        EXPECT_EQ(tookOther, fit);
    }
}

TEST_F(StartItemTest, AnItemWhoseTargetChangedDuringTheFlightLandsOnAnotherPlainBlock) {
    GiveSprites();
    Build(".r .g");
    blocks->AddStartItem(2);
    auto* item = engine::Runtime::Get().FindObjectOfType<RewardAdsGetItem>();
    ASSERT_NE(item, nullptr);
    GameBlock* target = item->targetBlock.get();
    ASSERT_NE(target, nullptr);
    target->Setting(target->color, EID::HORIZONTAL, 1, 0);  // no longer plain when the icon lands
    ASSERT_TRUE(RunUntilSettled());
    GameBlock* other = Cell(0, 0)->NormalBlock() == target ? Cell(1, 0)->NormalBlock() : Cell(0, 0)->NormalBlock();
    EXPECT_EQ(target->id, EID::HORIZONTAL);
    EXPECT_EQ(other->id, EID::RHOMBUS) << "the reward is not lost";
}

// The block the icon flies to leaves its cell, out of the shown window, before the icon lands:
// the other one is turned instead.
TEST_F(StartItemTest, ABlockThatLeftItsCellIsNotTurnedOnLanding) {
    GiveSprites();
    Build("order: 0 1\n.r .g ._ ._ ._ ._ ._ ._ ._ ._");
    blocks->AddStartItem(3);
    auto* item = engine::Runtime::Get().FindObjectOfType<RewardAdsGetItem>();
    ASSERT_NE(item, nullptr);
    GameBlock* target = item->targetBlock.get();
    ASSERT_NE(target, nullptr);
    GameBlock* stays = (target->Tile() == Cell(0, 0) ? Cell(1, 0) : Cell(0, 0))->NormalBlock();
    GameTile* away = Cell(9, 0);
    ASSERT_NE(away, nullptr);
    target->Tile()->RemoveBlock(target);
    away->AddBlock(target);
    target->SetTile(away);
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(target->id, EID::NORMAL) << "moved off the cell it was taken on";
    EXPECT_EQ(stays->id, EID::COLOR_BOMB) << "taken on landing instead";
}

// --- the board boosters

// A red under a jail and a plain green: the green becomes the booster at once, keeps its picture
// while the booster's animation plays over it (swaps off, the board waiting), and shows the
// booster when it ends; then the board is the player's again.
TEST_F(StartItemTest, ABoardBoosterTurnsThePlainBlockAtOnceAndShowsItWhenItsAnimationEnds) {
    for (const EID kind : {EID::BOOSTER_GREATBOMB, EID::BOOSTER_ASTERISK}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TearDown();
        SetUp();
        GiveSprites();
        Build(".r .g\n@ 0,0 JAIL");
        blocks->IsSwapAble = true;
        GameBlock* green = Cell(1, 0)->NormalBlock();
        const std::string plainPicture = Picture(*green);

        blocks->AddBoosterItem(kind);
        EXPECT_EQ(green->id, kind) << "turned at once";
        EXPECT_EQ(green->color, EColor::GREEN);
        EXPECT_EQ(Cell(0, 0)->NormalBlock()->id, EID::NORMAL) << "the covered block is never taken";
        ASSERT_NE(Booster(), nullptr);
        EXPECT_EQ(Booster()->block.get(), green);
        EXPECT_FALSE(blocks->SwapOkay());
        rt().RunFrames(5);
        EXPECT_EQ(Picture(*green), plainPicture) << "the picture waits for the animation";

        ASSERT_TRUE(RunUntilSettled());
        EXPECT_EQ(Booster(), nullptr) << "the animation removed itself";
        EXPECT_EQ(green->id, kind);
        EXPECT_NE(Picture(*green), plainPicture);
        EXPECT_EQ(Picture(*green), blocks->GetBlockSprite(kind, EColor::GREEN, 1)->id());
        EXPECT_TRUE(blocks->SwapOkay());
    }
}

TEST_F(StartItemTest, ABoardBoosterOfAnotherKindOrWithoutAPlainBlockChangesNothing) {
    struct Case {
        const char* board;
        EID kind;
    };
    const Case cases[] = {
        {".r .g", EID::HORIZONTAL},
        {".r .g", EID::NONE},
        {".r .g", EID::COLOR_BOMB},
        {".r .g\n@ 0,0 JAIL\n@ 1,0 JAIL", EID::BOOSTER_GREATBOMB},  // every plain block covered
        {"._ ._\n@ 1,0 HORIZONTAL b", EID::BOOSTER_ASTERISK},        // no plain block at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        TearDown();
        SetUp();
        GiveSprites();
        Build(c.board);
        blocks->IsSwapAble = true;
        const std::string before = Dump(2, 1);
        blocks->AddBoosterItem(c.kind);
        EXPECT_EQ(Dump(2, 1), before);
        EXPECT_TRUE(blocks->GetBlocksToUseID(EID::BOOSTER_GREATBOMB).empty());
        EXPECT_TRUE(blocks->GetBlocksToUseID(EID::BOOSTER_ASTERISK).empty());
        EXPECT_EQ(Booster(), nullptr);
        EXPECT_EQ(AnimationManager::AnimCount, 0);
        EXPECT_TRUE(blocks->SwapOkay());
    }
}

// Without the booster's picture nothing can be shown flying: the block is the booster at once
// and shows whatever the catalogue has for it, and the board never waits.
TEST_F(StartItemTest, ABoardBoosterWithoutItsPictureIsPlacedWithoutTheAnimation) {
    Build(".g");
    blocks->IsSwapAble = true;
    blocks->AddBoosterItem(EID::BOOSTER_GREATBOMB);
    EXPECT_EQ(Cell(0, 0)->NormalBlock()->id, EID::BOOSTER_GREATBOMB);
    EXPECT_EQ(Booster(), nullptr);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_TRUE(blocks->SwapOkay());
}

}  // namespace
