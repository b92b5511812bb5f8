#pragma once
// A stage scene test's process: a fresh runtime and a preference store of its own, and at the
// end everything a stage session leaves process-wide put back (the automatic player included).

#include <gtest/gtest.h>

#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempDir.h"

class StageSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::PlayerPrefs::Open(dir.path());
    }
    void TearDown() override {
        engine::Runtime::Reset();
        game::ProcessWide::Reset();
        game::EditorAutoModeControll::Reset();  // a session begun with the automatic player sets it
        engine::PlayerPrefs::Close();
    }
    TempDir dir;
};
