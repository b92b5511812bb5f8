#include "_UI/ShopParticleControl.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace game;

namespace {

class ShopParticleControlTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        control = engine::GameObject::Create("Content")->AddComponent<ShopParticleControl>();
        control->RectYSize = 500;
        for (int r = 0; r < 3; ++r) {
            control->ableLists.emplace_back();
            for (int i = 0; i < 2; ++i)
                control->ableLists.back().emplace_back(engine::GameObject::Create("P" + std::to_string(r) + std::to_string(i)));
        }
    }
    std::string Shown() const {
        std::string s;
        for (const auto& row : control->ableLists) {
            for (const auto& h : row) s += h->activeSelf() ? '1' : '0';
            s += ' ';
        }
        return s;
    }
    ShopParticleControl* control = nullptr;
};

TEST_F(ShopParticleControlTest, ParticlesFollowTheirRowsThroughTheViewport) {
    const std::pair<float, const char*> cases[] = {
        {0, "11 11 00 "},    // row 2 starts 600 down: out of a 500 viewport
        {100, "01 11 00 "},  // row 0's first particle above the top, row 2 still below
        {300, "00 11 11 "},  // exactly one row: the first row is hidden
        {-50, "11 10 00 "},  // pulled down: nothing above the top
    };
    for (const auto& [scrolled, shown] : cases) {
        control->Place(scrolled);
        EXPECT_EQ(Shown(), shown) << scrolled;
    }
}

TEST_F(ShopParticleControlTest, ARowHeightBelowOneUnitDividesNothing) {
    control->PackageRectY = 0.5f;
    control->Place(120);
    // No row counts as scrolled out; the first row's upper particle is above the top.
    EXPECT_EQ(Shown(), "01 11 11 ");
}

}  // namespace
