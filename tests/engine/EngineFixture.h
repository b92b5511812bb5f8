#pragma once
// Gives each test a fresh runtime: no objects, frame 0, seed 1, 1/64 s frames.
//
// Every test of the program, fixture or not, also starts with no object templates: the
// registry lives as long as the process, and a template one test registered would otherwise
// change what the next one finds (a popup opened where a test expects none).

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Templates.h"

namespace engine_test {
class FreshTemplates : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Templates::Clear(); }
};
inline const bool kFreshTemplatesInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshTemplates);
    return true;
}();
}  // namespace engine_test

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
