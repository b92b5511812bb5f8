/*
 * Checks how a particle name is picked from a catalogue and how the hint arrow is placed. The
 * look-up test fills the catalogue by hand on a bare ParticleManager; the arrow test makes the
 * manager a component in a scene and registers an empty template under the name it spawns.
 */
#include "_GamePlay/_Manager/ParticleManager.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

using namespace game;

namespace {

TEST(ParticleManager, LookupFallsThroughShortListsInCatalogueOrder) {
    ParticleManager m;
    // hp indexes each list afresh. For RED 3 the lists of two and three names are too short, the
    // ICE entry does not match, and index 3 of the next RED list gives late3.
    m.particles = {
        {"first", EID::NORMAL, {{EColor::RED, {"red0", "red1"}}, {EColor::RED, {"redA", "redB", "redC"}}}},
        {"other", EID::ICE, {{EColor::NONE, {"ice0"}}}},
        {"second", EID::NORMAL, {{EColor::RED, {"x", "y", "z", "late3"}}, {EColor::BLUE, {"blue0"}}}},
    };
    // NONE is matched like any other colour: ICE with NONE finds ice0, but ICE with RED finds
    // nothing.
    const struct {
        EID id;
        EColor color;
        int hp;
        const char* expected;  // null: nothing shown
    } cases[] = {
        {EID::NORMAL, EColor::RED, 0, "red0"},     {EID::NORMAL, EColor::RED, 1, "red1"},
        {EID::NORMAL, EColor::RED, 2, "redC"},     // the first list is too short
        {EID::NORMAL, EColor::RED, 3, "late3"},    // on into the next catalogue entry
        {EID::NORMAL, EColor::BLUE, 0, "blue0"},   {EID::NORMAL, EColor::RED, 4, nullptr},
        {EID::NORMAL, EColor::GREEN, 0, nullptr},  {EID::ICE, EColor::NONE, 0, "ice0"},
        {EID::ICE, EColor::RED, 0, nullptr},       {EID::NORMAL, EColor::RED, -1, nullptr},
    };
    for (const auto& c : cases) {
        const std::string* found = m.FindParticle(c.id, c.color, c.hp);
        if (c.expected) {
            ASSERT_NE(found, nullptr) << c.hp;
            EXPECT_EQ(*found, c.expected);
        } else {
            EXPECT_EQ(found, nullptr) << c.hp;
        }
    }
}

class ParticleManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Templates::Register("TestArrow", [](engine::GameObject&) {});
        manager = engine::GameObject::Create("Managers")->AddComponent<ParticleManager>();
        manager->hintParticle = "TestArrow";
    }
    void TearDown() override {
        // Templates are registered by name through static calls, so the name is taken out again
        // for the tests that follow.
        engine::Templates::Unregister("TestArrow");
        EngineTest::TearDown();
    }
    ParticleManager* manager = nullptr;
};

TEST_F(ParticleManagerTest, HintArrowsSitBesideTheBlockPointingTheSwapWay) {
    const struct {
        EDirection direction;
        engine::Vec2 at;
        float turn;
    } cases[] = {
        {EDirection::UP, {2, 3.4f}, 0},     {EDirection::LEFT, {1.6f, 3}, 90}, {EDirection::RIGHT, {2.4f, 3}, -90},
        {EDirection::DOWN, {2, 2.6f}, 180}, {EDirection::NONE, {2, 3}, 0},
    };
    // Each arrow lies 0.4 from the block at 2,3, with y growing upward, so UP gives 3.4. Turns run
    // anticlockwise from UP: LEFT is 90 and RIGHT is -90. NONE stays on the block, unturned.
    for (const auto& c : cases) {
        engine::GameObject* arrow = manager->CreateParticles({2, 3, 0}, c.direction);
        ASSERT_NE(arrow, nullptr);
        EXPECT_NEAR(arrow->position().x, c.at.x, 1e-5f);
        EXPECT_NEAR(arrow->position().y, c.at.y, 1e-5f);
        EXPECT_FLOAT_EQ(arrow->localRotationZ(), c.turn);
    }
    manager->hintParticle = "NoSuchTemplate";
    EXPECT_EQ(manager->CreateParticles({0, 0, 0}, EDirection::UP), nullptr);
}

}  // namespace
