#pragma once
// Gives each test a fresh runtime: no objects, frame 0, seed 1, 1/64 s frames.

#include <gtest/gtest.h>

#include "engine/Runtime.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Runtime::Get().SetFrameDelta(1.0f / 64.0f);
        engine::Runtime::Get().SetFixedDelta(1.0f / 64.0f);
    }
    void TearDown() override { engine::Runtime::Reset(); }
    engine::Runtime& rt() { return engine::Runtime::Get(); }
};
