#include "_GamePlay/MissionItemRooting.h"

#include <gtest/gtest.h>

#include "_GamePlay/EffectTemplates.h"
#include "_GamePlay/StageManager.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

using namespace game;

namespace {

class MissionItemRootingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StageManager::CollectAnimCount = 0;
        EffectTemplates::Register();
    }
    void TearDown() override {
        StageManager::CollectAnimCount = 0;
        EngineTest::TearDown();
    }
    MissionItemRooting* Launch(int type, float seconds, engine::Vec2 from = {0, 0}, engine::Vec2 to = {3, 5}) {
        engine::GameObject* g = engine::Templates::Instantiate("MissionItemRootingOb");
        auto* flight = g->GetComponent<MissionItemRooting>();
        ++StageManager::CollectAnimCount;  // as the stage raises it
        flight->StartAnim(nullptr, from, to, 0, type, false, seconds);
        return flight;
    }
};

TEST_F(MissionItemRootingTest, TripLengthByKind) {
    const struct {
        int type;
        float asked;
        long frames;  // of 1/64 s, until the piece has landed
    } cases[] = {
        {0, 0.8f, 64},   // "Normal" flies at least a second
        {0, 1.5f, 96},
        {1, 0.8f, 52},   // "Oscillate": as asked (0.8 s is 51.2 frames)
        {2, 0.8f, 52},   // "Picture"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MissionItemRooting* flight = Launch(c.type, c.asked);
        engine::Handle<engine::GameObject> alive(flight->gameObject());
        rt().RunFrames(c.frames - 1);
        EXPECT_EQ(StageManager::CollectAnimCount, 1);
        rt().Step();
        EXPECT_EQ(StageManager::CollectAnimCount, 0);
        EXPECT_EQ(flight->gameObject()->position().xy(), (engine::Vec2{3, 5}));
        EXPECT_TRUE(!alive || !alive->activeSelf());
    }
}

TEST_F(MissionItemRootingTest, AFlightCutShortStillLowersTheCountOnce) {
    ++StageManager::CollectAnimCount;  // another piece in flight
    MissionItemRooting* flight = Launch(1, 0.8f);
    rt().RunFrames(10);
    engine::GameObject::Destroy(flight->gameObject());
    rt().Step();
    EXPECT_EQ(StageManager::CollectAnimCount, 1);
    rt().RunFrames(60);
    EXPECT_EQ(StageManager::CollectAnimCount, 1);
}

TEST_F(MissionItemRootingTest, UpLeftFlightDipsFirstAndArrivesMovingRight) {
    MissionItemRooting* flight = Launch(1, 1.3f, {4, 1}, {1, 6});  // 1 s of curved flight
    flight->BuildCurves({4, 1});
    const float T = flight->FlightSeconds();
    ASSERT_FLOAT_EQ(T, 1.0f);
    // A quarter in, 15 % of the height difference away from the slot.
    EXPECT_NEAR(flight->_ItemRootingPosition_Y.Evaluate(0.25f * T), 1 - 5 * 0.15f, 1e-5f);
    // It leaves toward the slot's side, overshoots and comes back moving right.
    const auto& x = flight->_ItemRootingPosition_X;
    EXPECT_LT(x.Evaluate(0.05f), 4);
    EXPECT_LT(x.Evaluate(0.9f * T), 1);
    EXPECT_GT(x.Evaluate(T) - x.Evaluate(T - 0.01f), 0);
    EXPECT_FLOAT_EQ(x.Evaluate(T), 1);
}

}  // namespace
