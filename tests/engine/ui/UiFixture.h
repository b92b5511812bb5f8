#pragma once
// A fresh runtime with a 1080 x 1920 screen, all of it safe, so one reference unit of a
// canvas is one pixel; the input and the language start fresh too.

#include "engine/EngineFixture.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Screen.h"
#include "engine/ui/UiEvents.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::Localization::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Localization::Reset();
        EngineTest::TearDown();
    }
};
