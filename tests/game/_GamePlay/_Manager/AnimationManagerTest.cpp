/*
 * Checks which rockets and big effects a blast makes, and how AnimCount, one static count shared
 * by the effects, rises and falls with them. The rocket table is tested without a board; the other
 * tests run on a built board, show an effect at its centre cell, step frames and look for the made
 * objects by name. Big effects raise the count themselves, booster cursors expect the caller to
 * have raised it, and rockets leave it alone.
 */
#include "_GamePlay/_Manager/AnimationManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/_GamePlay/BoardFixture.h"
#include "_GamePlay/CountedEffect.h"
#include "_GamePlay/EffectTemplates.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "engine/Animator.h"
#include "engine/Templates.h"

using namespace game;

namespace {

using Rocket = AnimationManager::Rocket;
using At = AnimationManager::At;

class AnimationManagerTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Fixes a frame at 1/60 s, so the frame counts in the tests below stand for fixed times.
        rt().SetFrameDelta(1.0f / 60.0f);
        EffectTemplates::Register();
        effectsRoot = engine::GameObject::Create("Effects");
        for (const std::string& key : EffectTemplates::PooledKeys()) {
            // Each key gets its parent in the same pass, which keeps the two lists equally long.
            // Made searches this parent, so effects placed elsewhere would not be found.
            pool->_objectPrefabs.push_back(key);
            pool->_objectParents.emplace_back(effectsRoot);
        }
        effects = AnimationManager::GetInstance();
        effects->notShakingObj = effectsRoot;
        EffectTemplates::MakeCursors(*effects, effectsRoot);
        std::string rows = "colours: r g b\n";
        for (int y = 0; y < 9; ++y) rows += ". . . . . . . . .\n";
        Build(rows);
        cell = Cell(4, 4);
    }
    // Looks only at direct children and returns them in child order. An object already marked for
    // destruction is left out even before the next step removes it, while an inactive one is still
    // counted.
    std::vector<engine::GameObject*> Made(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < effectsRoot->childCount(); ++i) {
            engine::GameObject* g = effectsRoot->GetChild(i);
            if (g->name() == name && !g->IsPendingDestroy()) out.push_back(g);
        }
        return out;
    }
    engine::GameObject* effectsRoot = nullptr;
    AnimationManager* effects = nullptr;
    GameTile* cell = nullptr;
};

// The vectors are compared whole, so order and repeats matter as well as content. BIG_CROSS, for
// example, is the plain cross plus horizontal rockets above and below and vertical ones to the
// right and left.
TEST(AnimationManager, RocketTable) {
    const Rocket straightV{At::Cell, 90, "NotX"}, straightH{At::Cell, 0, "NotX"};
    EXPECT_EQ(AnimationManager::RocketsOf(EID::HORIZONTAL), (std::vector<Rocket>{straightH}));
    EXPECT_EQ(AnimationManager::RocketsOf(EID::VERTICAL), (std::vector<Rocket>{straightV}));
    EXPECT_EQ(AnimationManager::RocketsOf(EID::X), (std::vector<Rocket>{{At::Cell, 45, "X"}, {At::Cell, 135, "X"}}));
    EXPECT_TRUE(AnimationManager::RocketsOf(EID::RHOMBUS).empty());
    EXPECT_EQ(AnimationManager::RocketsOf(ECombine::CROSS), (std::vector<Rocket>{straightV, straightH}));
    EXPECT_EQ(AnimationManager::RocketsOf(ECombine::BIG_CROSS),
              (std::vector<Rocket>{straightV, straightH, {At::Up, 0, "NotX"}, {At::Down, 0, "NotX"},
                                   {At::Right, 90, "NotX"}, {At::Left, 90, "NotX"}}));
    const auto& bigX = AnimationManager::RocketsOf(ECombine::BIG_X);
    ASSERT_EQ(bigX.size(), 10u);
    // Even places hold 45 and odd ones 135, so the ten rockets form five diagonal pairs.
    for (std::size_t i = 0; i < bigX.size(); ++i) {
        EXPECT_EQ(bigX[i].trigger, "X");
        EXPECT_EQ(bigX[i].angle, i % 2 ? 135 : 45);
    }
    EXPECT_EQ(AnimationManager::RocketsOf(ECombine::X_X),
              (std::vector<Rocket>{straightV, straightH, {At::Cell, 45, "X"}, {At::Cell, 135, "X"}}));
    // The asterisk sends its diagonals with the straight trigger.
    EXPECT_EQ(AnimationManager::RocketsOf(ECombine::ACTIVE_ASTERISK),
              (std::vector<Rocket>{straightV, straightH, {At::Cell, 45, "NotX"}, {At::Cell, 135, "NotX"}}));
    for (ECombine none : {ECombine::ASTERISK, ECombine::RAINBOW_NORMAL, ECombine::FISH_FISH, ECombine::BIG_RHOMBUS})
        EXPECT_TRUE(AnimationManager::RocketsOf(none).empty());
}

TEST_F(AnimationManagerTest, RocketsArePlacedAroundTheCellInTheBlastColour) {
    effects->ShowBomb(ECombine::BIG_CROSS, EColor::NONE, cell);  // NONE draws orange
    // The colour shows in the object's name: RocketH5 here, RocketH3 for the blue blast further
    // down.
    const auto rockets = Made("RocketH5");
    ASSERT_EQ(rockets.size(), 6u);
    const engine::Vec3 at = cell->GetWorldPosition();
    // Offsets from the cell and angles, in the order of the rocket table. The loop pairs them by
    // index, so it relies on Made returning the rockets in the order they were created.
    const std::pair<engine::Vec2, float> expected[] = {{{0, 0}, 90},    {{0, 0}, 0},    {{0, 0.8f}, 0},
                                                       {{0, -0.8f}, 0}, {{0.8f, 0}, 90}, {{-0.8f, 0}, 90}};
    for (std::size_t i = 0; i < rockets.size(); ++i) {
        const engine::Vec3 p = rockets[i]->position();
        EXPECT_NEAR(p.x - at.x, expected[i].first.x, 1e-4f) << i;
        EXPECT_NEAR(p.y - at.y, expected[i].first.y, 1e-4f) << i;
        EXPECT_FLOAT_EQ(rockets[i]->localRotationZ(), expected[i].second) << i;
    }
    // The animator state is read only after a frame has run with the trigger set.
    rt().Step();
    for (auto* r : rockets) EXPECT_TRUE(r->GetComponent<engine::Animator>()->IsInState("NotX"));
    effects->ShowBomb(EID::X, EColor::BLUE, cell);
    rt().Step();
    const auto diagonal = Made("RocketH3");
    ASSERT_EQ(diagonal.size(), 2u);
    for (auto* r : diagonal) EXPECT_TRUE(r->GetComponent<engine::Animator>()->IsInState("X"));
    // Rockets count nothing and remove themselves.
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    rt().RunFrames(40);
    EXPECT_TRUE(Made("RocketH5").empty());
    EXPECT_TRUE(Made("RocketH3").empty());
}

TEST_F(AnimationManagerTest, BigEffectsHoldTheLoopUntilTheirEnd) {
    const std::pair<ECombine, const char*> cases[] = {{ECombine::BIG_RHOMBUS, "Bomb_Bomb"},
                                                      {ECombine::ACTIVE_GREATBOMB, "Bomb_Bomb(Great)"},
                                                      {ECombine::RAINBOW_RAINBOW, "DoubleRainbowActive"}};
    for (const auto& [combine, name] : cases) {
        SCOPED_TRACE(name);
        effects->ShowBomb(combine, EColor::RED, cell);
        EXPECT_EQ(AnimationManager::AnimCount, 1);
        ASSERT_EQ(Made(name).size(), 1u);
        // The end must fall between frames 47 and 49, about 0.78 to 0.82 s. The 40 frames after
        // that show that the count is not lowered a second time.
        rt().RunFrames(47);
        EXPECT_EQ(AnimationManager::AnimCount, 1);
        rt().RunFrames(2);
        EXPECT_EQ(AnimationManager::AnimCount, 0);
        EXPECT_TRUE(Made(name).empty());
        rt().RunFrames(40);
        EXPECT_EQ(AnimationManager::AnimCount, 0);
    }
    // Their climax left the explosion behind.
    effects->ShowBomb(ECombine::BIG_RHOMBUS, EColor::RED, cell);
    // By frame 25, about 0.42 s in, the climax has passed but the effect is still running. Finding
    // exactly one particle also means none remains from the loop above.
    rt().RunFrames(25);
    EXPECT_EQ(Made("BigBombParticle").size(), 1u);
}

TEST_F(AnimationManagerTest, AnEffectCutShortGivesItsCountBackOnce) {
    effects->ShowBomb(ECombine::BIG_RHOMBUS, EColor::RED, cell);
    effects->ShowBomb(ECombine::ACTIVE_GREATBOMB, EColor::RED, cell);
    EXPECT_EQ(AnimationManager::AnimCount, 2);
    rt().RunFrames(10);
    // Destroying the object early takes the count from 2 to 1 after a step; the other effect keeps
    // its own hold until it ends.
    engine::GameObject::Destroy(Made("Bomb_Bomb").front());
    rt().Step();
    EXPECT_EQ(AnimationManager::AnimCount, 1);
    rt().RunFrames(60);  // past both ends: the destroyed one is not given back again
    EXPECT_EQ(AnimationManager::AnimCount, 0);
}

TEST_F(AnimationManagerTest, ABigEffectThatCannotBeMadeRaisesNothing) {
    engine::Templates::Unregister("Bomb_Bomb");
    // A count raised here would never come down, since no object exists to give it back.
    effects->ShowBomb(ECombine::BIG_RHOMBUS, EColor::RED, cell);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EffectTemplates::Register();
}

TEST_F(AnimationManagerTest, HoldsFromBeforeAClearAreDropped) {
    effects->ShowBomb(ECombine::BIG_RHOMBUS, EColor::RED, cell);
    AnimationManager::Clear();  // a scene change
    AnimationManager::AnimCount = 1;  // something of the new scene
    // The old effect's hold was dropped by Clear. If its destruction still lowered the count, the
    // 1 set by hand would become 0 and the new scene's hold would be lost.
    engine::GameObject::Destroy(Made("Bomb_Bomb").front());
    rt().Step();
    EXPECT_EQ(AnimationManager::AnimCount, 1);
}

TEST_F(AnimationManagerTest, BoosterCursorsHoldUntilTheirAnimationEnds) {
    GameBlock* block = cell->NormalBlock();
    ASSERT_NE(block, nullptr);
    // ShowHammer does not raise the count, it only gives one back at the end, so without this line
    // there would be no hold to release.
    ++AnimationManager::AnimCount;  // as the booster raises it
    effects->ShowHammer(block);
    engine::GameObject* hammer = effects->hammerObj.get();
    EXPECT_TRUE(hammer->activeSelf());
    EXPECT_NEAR(hammer->position().x, cell->GetPosition().x, 1e-4f);
    // The hammer ends between frames 29 and 31, about half a second in.
    rt().RunFrames(29);
    EXPECT_EQ(AnimationManager::AnimCount, 1);
    rt().RunFrames(2);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_FALSE(hammer->activeSelf());

    // Used again before its end: the cut animation gives its count back at once.
    ++AnimationManager::AnimCount;
    effects->ShowCross(block);
    rt().RunFrames(10);
    // The count is now 2: one for the running animation, one for the new use. The second ShowCross
    // releases the first, leaving 1 until the restarted animation ends.
    ++AnimationManager::AnimCount;
    effects->ShowCross(block);
    EXPECT_EQ(AnimationManager::AnimCount, 1);
    rt().RunFrames(31);
    EXPECT_EQ(AnimationManager::AnimCount, 0);

    // A scene without that cursor does not keep the booster waiting.
    effects->circleObj = nullptr;
    ++AnimationManager::AnimCount;
    effects->ShowCircle(block);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
}

}  // namespace
