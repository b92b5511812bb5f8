/*
 * Follows the fish bombs from launch to hit on small boards built from text. A launch raises a
 * shared count, the fish picks a mission cell, flies along two curves and hits, and the count must
 * come back to 0 on each way out: a hit, no target, early destruction or a fish that could not be
 * made. Other tests cover combined blasts, spreading jam, re-targeting and the trail. Time is
 * counted in frames of 1/64 second.
 */
#include "_GamePlay/AutoTargetBomb.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/MissileParticleCreater.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/AutoTargetGetter.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class AutoTargetBombTest : public BoardTest {
protected:
    // Makes red normal blocks the goal, which is what the fish then aim for.
    void RedMission(int count = 5) {
        stage->preMissions = {std::make_shared<MissionKind>(EID::NORMAL, EColor::RED, count)};
    }
    // Launches one fish the way a cell does: the count first.
    void Launch(GameTile* from, ECombine combine = ECombine::NONE) {
        // The count has to be raised first, because a fish without a target lowers it again within
        // the call below.
        ++AnimationManager::AutoTargetBombCount;
        blocks->ActiveAutoTargetBomb(from, EColor::BLUE, combine);
    }
    // Searches the runtime afresh on each call, so a fish whose object has been destroyed drops
    // out after the next step.
    std::vector<AutoTargetBomb*> Flying() { return rt().FindObjectsOfType<AutoTargetBomb>(); }
};

TEST_F(AutoTargetBombTest, AFishFliesToItsMissionCellAndHitsIt0Point1SecondsEarly) {
    Build("colours: g\n.g .g .g .g .r");
    RedMission();
    Launch(Cell(0, 0));
    ASSERT_EQ(Flying().size(), 1u);
    AutoTargetBomb* fish = Flying()[0];
    EXPECT_EQ(fish->targetTile.get(), Cell(4, 0));
    EXPECT_FLOAT_EQ(fish->moveTime, 1.3f);
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 1);
    // The flight takes 1.3 s and the hit comes at 1.2 s, so the two dumps lie just before and just
    // after it.
    rt().RunFrames(74);  // 1.16 s
    EXPECT_EQ(Dump(5, 1), ".g .g .g .g .r\n");
    rt().RunFrames(4);  // 1.22 s
    EXPECT_EQ(Dump(5, 1), ".g .g .g .g .-\n");
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 0);
    EXPECT_EQ(stage->preMissions[0]->count, 4);
    // The hit lowers the count at once, but the fish object and its reserved target are checked
    // one frame later.
    rt().Step();
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(blocks->autoTargetGetter->preAutoTargetVectorList.empty());
}

TEST_F(AutoTargetBombTest, WithoutATargetTheFishExplodesAtOnce) {
    Build("._ ._\n@ 1,0 GOLD");
    Launch(Cell(0, 0));
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 0);
    rt().Step();
    EXPECT_TRUE(Flying().empty());
    // The gold is untouched: with no mission set it is not a target, and the explosion does not
    // reach the next cell.
    EXPECT_EQ(Cell(1, 0)->GetBlockOrNULL(EDepth::FLOOR)->HP(), 1);
}

TEST_F(AutoTargetBombTest, ThreeFishOfAFishPairTakeThreeDifferentMissionCells) {
    Build("colours: g\n.r .g .r .g .r .g .g");
    RedMission();
    // Raises the count by itself, unlike Launch, which is why 3 is expected without any increment
    // here.
    Cell(6, 0)->RegisterCombinePop(ECombine::FISH_FISH, EColor::BLUE);
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 3);
    std::set<Vector2Int> targets;
    for (AutoTargetBomb* fish : Flying()) {
        EXPECT_EQ(fish->combine, ECombine::NONE);
        targets.insert(fish->targetTile->Matrix());
    }
    // A set drops duplicates, so three entries prove that no two fish share a cell.
    EXPECT_EQ(targets, (std::set<Vector2Int>{{0, 0}, {2, 0}, {4, 0}}));
    ASSERT_TRUE(RunUntilSettled(200));
    EXPECT_EQ(Dump(7, 1), ".- .g .- .g .- .g .g\n");
}

TEST_F(AutoTargetBombTest, ACombinedFishSetsOffItsBlastWhereItLands) {
    Build("colours: g\n.g .g .g .g .r .g .g\n.g .g .g .g .g .g .g");
    RedMission();
    Launch(Cell(0, 1), ECombine::FISH_VERTICAL);
    ASSERT_TRUE(RunUntilSettled(300));
    // The fish lands at column 4, and the vertical blast clears that column in both rows, not the
    // column it started from.
    EXPECT_EQ(Dump(7, 2), ".g .g .g .g .- .g .g\n.g .g .g .g .- .g .g\n");
}

TEST_F(AutoTargetBombTest, AFishFromJamSpreadsJamOnItsTarget) {
    data.blockData[EID::JAM].popProperty.Break = false;  // as shipped: a hit leaves the jam
    Build("colours: g\n.g .r\n@ 0,0 JAM");
    RedMission();
    Launch(Cell(0, 0));
    // The flag comes from the jam under the launching cell.
    ASSERT_TRUE(Flying().at(0)->isSpread);
    ASSERT_TRUE(RunUntilSettled(200));
    const GameBlock* jam = Cell(1, 0)->GetBlockOrNULL(EDepth::FLOOR);
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ(jam->ID(), EID::JAM);
    // The red block is popped as by any other fish, and the jam is left on the floor beneath.
    EXPECT_EQ(Cell(1, 0)->NormalBlock(), nullptr);
}

TEST_F(AutoTargetBombTest, ALostTargetSendsTheFishOnANewFlightFromWhereItIs) {
    Build("colours: g\n.r .g .g .r");
    RedMission();
    Launch(Cell(1, 0));
    AutoTargetBomb* fish = Flying().at(0);
    GameTile* first = fish->targetTile.get();
    // Either red cell may be chosen first, so the expected second target is worked out from the
    // first.
    GameTile* other = first == Cell(0, 0) ? Cell(3, 0) : Cell(0, 0);
    rt().RunFrames(32);
    GameBlock* gone = first->NormalBlock();
    // The block must be off its cell before ResetFishPosition runs, so that the fish finds its
    // target gone and cannot choose it again.
    first->RemoveBlock(gone);
    gone->Clear();
    blocks->ResetFishPosition();
    // Read before the step, as the new flight starts from the place the fish had reached.
    const engine::Vec3 at = fish->gameObject()->position();
    rt().Step();
    EXPECT_EQ(fish->targetTile.get(), other);
    EXPECT_NEAR(fish->startPosition.x, at.x, 1e-4f);
    // The flight clock has restarted; without that it would stand at about 0.5 s after the 32
    // frames.
    EXPECT_LT(fish->TotalTime, 0.05f);
    const double turned = engine::Time::time();
    ASSERT_TRUE(RunUntilSettled(200));
    // The new flight lasts its full length: 1.3 s less the early 0.1 s is 1.2 s, with a little
    // room for frame rounding.
    EXPECT_GE(engine::Time::time() - turned, 1.15);
    EXPECT_EQ(other->NormalBlock(), nullptr);
}

TEST_F(AutoTargetBombTest, PathKeysBendAcrossTheFlight) {
    Build(".r");
    Launch(Cell(0, 0));
    AutoTargetBomb* fish = Flying().at(0);
    struct Case {
        engine::Vec3 from, to;
        bool second;
        float moveTime;
        int xKeys, yKeys;
        float middle;     // value of the middle key
        float startSlope; // out-slope of the first x key
        float endSlope;   // in-slope of the last x key
    };
    // The axis with the larger distance runs straight with two keys and the other gets a third key
    // that bends it. In the last row the distance is the root of 20 * 20 + 1.5 * 1.5, about
    // 20.056, and at 10 units a second that takes 2.0056 s. The first two would need only 0.36 and
    // 0.54 s at that speed, but still get 1.3 s.
    const Case cases[] = {
        // Mainly sideways to the left and down: a vertical bend, first rising.
        {{0, 0, 0}, {-3, -2, 0}, false, 1.3f, 2, 3, 0.3f, -1.6f, 0.02f},
        // Mainly upward and to the right: a sideways bend toward the travel.
        {{0, 0, 0}, {2, 5, 0}, false, 1.3f, 3, 2, 0.3f, 1.6f, -0.02f},
        // A re-targeted flight halves the slopes; a long one takes distance / speed.
        {{0, 0, 0}, {20, 1.5f, 0}, true, 2.005617f, 2, 3, -0.3f, 0.8f, -0.01f},
    };
    for (const Case& c : cases) {
        fish->startPosition = c.from;
        fish->endPosition = c.to;
        fish->ResetMove();
        fish->SettingMove(c.second);
        EXPECT_NEAR(fish->moveTime, c.moveTime, 1e-3f);
        ASSERT_EQ(fish->curveX.length(), c.xKeys);
        ASSERT_EQ(fish->curveY.length(), c.yKeys);
        // The bent axis is the one with three keys; its middle key sits at half the flight time.
        const auto& bent = c.xKeys == 3 ? fish->curveX : fish->curveY;
        EXPECT_NEAR(bent.keys()[1].value, c.middle, 1e-4f);
        EXPECT_NEAR(bent.keys()[1].time, c.moveTime / 2, 1e-4f);
        EXPECT_NEAR(fish->curveX.keys().front().outTangent, c.startSlope, 1e-4f);
        EXPECT_NEAR(fish->curveX.keys().back().inTangent, c.endSlope, 1e-4f);
        EXPECT_NEAR(fish->curveX.Evaluate(c.moveTime), c.to.x, 1e-4f);
        EXPECT_NEAR(fish->curveY.Evaluate(0), c.from.y, 1e-4f);
    }
}

TEST_F(AutoTargetBombTest, AFishTakenDownBeforeItExplodesGivesItsCountBack) {
    Build("colours: g\n.r .g");
    RedMission();
    Launch(Cell(1, 0));
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 1);
    // Destruction takes effect in the following step, and it is the removal of the fish that
    // lowers the count. The red target is not hit.
    engine::GameObject::Destroy(Flying().at(0)->gameObject());
    rt().Step();
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 0);
    EXPECT_EQ(Dump(2, 1), ".r .g\n");
}

TEST_F(AutoTargetBombTest, AFishThatCannotBeMadeLowersItsCount) {
    Build(".r .g");
    // Without the template no fish can be created, so each count raised for the pair has to be
    // taken back, or the count would never reach 0.
    engine::Templates::Unregister("AutoTargetBomb");
    Cell(0, 0)->RegisterCombinePop(ECombine::FISH_FISH, EColor::RED);
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 0);
    EXPECT_EQ(Dump(2, 1), ".r .g\n");
}

TEST_F(AutoTargetBombTest, TheTrailLeavesAParticleBehindEveryTenthOfASecond) {
    Build(".r");
    engine::GameObject* g = engine::GameObject::Create("Missile");
    auto* trail = g->AddComponent<MissileParticleCreater>();
    trail->particle = "RainbowAnim";
    engine::GameObject* tail = engine::GameObject::Create("Tail", g);
    // The list may hold empty entries, which are passed over.
    trail->missileObject = {tail, nullptr};
    // Seven frames are just enough for one interval of 0.1 s.
    rt().RunFrames(7);  // 0.109 s
    EXPECT_EQ(tail->childCount(), 1);
    trail->isActive = false;
    rt().RunFrames(7);
    EXPECT_EQ(tail->childCount(), 1);
    trail->isActive = true;
    rt().RunFrames(7);
    // Time spent switched off does not count: 14 active frames are 0.219 s and give two particles,
    // while all 21 would be 0.328 s, enough for a third.
    EXPECT_EQ(tail->childCount(), 2);
}

}  // namespace
