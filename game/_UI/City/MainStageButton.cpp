/*
 * Turns the player's stored progress into the button's caption and into the stage a press starts.
 * Both make the same comparison with the total stage count, so caption and started stage agree.
 * The caption is written once in Start, while a press reads the progress afresh.
 */
#include "_UI/City/MainStageButton.h"

#include <charconv>

#include "07. Settings/StaticGameSettings.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_Module/FirebaseManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/StageStart.h"

namespace game {

namespace {
// Without a player the progress counts as level 0, which leads to stage 1.
int Present() {
    const PlayerData* player = PlayerData::GetInstance();
    return player ? player->PresentLevel() : 0;
}
}  // namespace

std::string MainStageButton::Label(int presentLevel) {
    if (presentLevel == StaticGameSettings::TotalStage) return "MAX LEVEL";
    return "PLAY " + std::to_string(presentLevel + 1);
}

int MainStageButton::NextStage(int presentLevel) {
    return presentLevel == StaticGameSettings::TotalStage ? presentLevel : presentLevel + 1;
}

void MainStageButton::Start() {
    if (engine::ui::Text* t = stageText.get()) t->SetText(Label(Present()));
}

void MainStageButton::GameStart() {
    if (EditorAutoModeControll::_isAutoMode) {
        // The listed run starts at its first stage; with nothing listed there is nothing to play.
        const auto& list = EditorAutoModeControll::TestStageList;
        if (!list.empty()) StageStart::Play(list.front());
        return;
    }
    FirebaseManager::FirebaseLogEvent("Play_button");
    StageStart::Play(NextStage(Present()));
}

void MainStageButton::GameStartEditMode() { StageStart::Play(testStageValue); }

void MainStageButton::ChangeEditValue() {
    const engine::ui::InputField* field = editText.get();
    if (!field) return;
    const std::string& text = field->text();
    int v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole field must be one number: "12" is taken, while "12a", an empty field or a number
    // too large for an int leaves the previous value in place.
    if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) testStageValue = v;
}

}  // namespace game
