#pragma once
// A fresh runtime on a 1080 x 2400 screen whose safe area leaves 96 pixels at top and bottom.

#include "engine/EngineFixture.h"
#include "engine/Screen.h"

class SafeAreaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1080, 2400);
        engine::Screen::SetSafeArea({0, 96, 1080, 2208});
    }
    void TearDown() override {
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    // Builds components the way a scene does: fields set before the object wakes.
    template <class Fn>
    void Build(Fn fn) {
        rt().BeginConstruction();
        fn();
        rt().EndConstruction();
    }
};
