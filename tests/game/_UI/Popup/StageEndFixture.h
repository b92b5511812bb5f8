#pragma once
// The in-stage popup scene with the stage-end popups behind the door, as the game scene wires
// them (the recording stand-in behind them); stage 5 of 3 missions unless a test says otherwise.

#include <memory>

#include "_ControllerEvent/StageClearDelegate.h"
#include "_GamePlay/MissionKind.h"
#include "_UI/Popup/StageEndPopups.h"
#include "game/_UI/Popup/InStageFixture.h"

class StageEndTest : public InStageTest {
protected:
    void SetUp() override {
        InStageTest::SetUp();
        game::StageEndPopups::Register();
        gameUI->stageClearDelegate = gameUI->gameObject()->AddComponent<game::StageClearDelegate>();
        stageEnd = manager->gameObject()->AddComponent<game::StageEndPopups>();
        stageEnd->rest = recorder;
        door->rest = stageEnd;
        game::StageManager::StageNumber = 5;
        rt().Step();
    }
    // The scene changes under way.
    int Loads() const { return Leaving(); }
    template <class T>
    T* Open() const {
        for (game::PopupSetting* p : manager->Popups())
            if (auto* t = dynamic_cast<T*>(p); t && !t->IsClosing()) return t;
        return nullptr;
    }

    game::StageEndPopups* stageEnd = nullptr;
};
