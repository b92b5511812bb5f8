#pragma once
// The main PLAY button: "PLAY " and the next stage, or "MAX LEVEL" once every stage is cleared;
// a press starts that stage (the last one again at the end). In automatic mode a press starts
// the first stage listed for the listed run instead (nothing when none is listed). The edit
// form starts the stage typed into its field (a test switch).

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class MainStageButton : public engine::Component {
public:
    engine::Handle<engine::ui::Text> stageText;
    engine::Handle<engine::ui::InputField> editText;
    int testStageValue = 1;

    void Start() override;
    // The label for a furthest stage reached of `presentLevel`.
    static std::string Label(int presentLevel);
    // The stage a press starts.
    static int NextStage(int presentLevel);

    void GameStart();
    void GameStartEditMode();
    void ChangeEditValue();
};

}  // namespace game
