#pragma once
// The in-stage popup scene with the stage-end popups between the door and the recording
// stand-in, as the game scene wires them; stage 5 of 3 missions unless a test says otherwise.

#include <memory>

#include "_GamePlay/MissionKind.h"
#include "_UI/Popup/StageEndPopups.h"
#include "game/_UI/Popup/InStageFixture.h"

class StageEndTest : public InStageTest {
protected:
    void SetUp() override {
        InStageTest::SetUp();
        game::StageEndPopups::Register();
        stageEnd = manager->gameObject()->AddComponent<game::StageEndPopups>();
        stageEnd->rest = recorder;
        door->rest = stageEnd;
        game::StageManager::StageNumber = 5;
        rt().Step();
    }
    // The scene changes asked for so far.
    int Loads() const { return recorder->Count("CallLoadingTutorialPop("); }
    template <class T>
    T* Open() const {
        for (game::PopupSetting* p : manager->Popups())
            if (auto* t = dynamic_cast<T*>(p); t && !t->IsClosing()) return t;
        return nullptr;
    }

    game::StageEndPopups* stageEnd = nullptr;
};
