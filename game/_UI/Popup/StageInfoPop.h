#pragma once
// The stage information popup: one stage before it is played, with its number, the best stars
// already earned on it and its missions with their counts; its start button plays the stage,
// once however fast it is pressed. The booster slots it carries have no effect.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PopupManager;

class StageInfoPop : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_StageInfo";
    static constexpr int kMissionSlots = 4;

    // One stored mission value (count * 10000 + kind * 10 + colour) as the popup shows it.
    struct MissionSlot {
        enum class Picture { None, Block, MissionImage, Clam };
        bool shown = false;
        int count = 0;
        int code = 0;  // kind * 10 + colour
        Picture picture = Picture::None;
    };
    static MissionSlot DecodeMission(int value);

    engine::Handle<engine::ui::Text> stageText;
    std::vector<engine::Handle<engine::GameObject>> starImages;  // first to third
    std::vector<engine::Handle<engine::ui::Image>> missionImages;
    std::vector<engine::Handle<engine::ui::Text>> missionCounts;
    int selectStageNumber = 1;
    bool isStart = false;
    engine::Handle<PopupManager> popupManager;

    // Opens the popup for `stage` under the scene's popup manager; returns it or null.
    static StageInfoPop* OnStageInfo(int stage);
    static void Register();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }

    virtual void BoosterSelect(int BoosterNumber) {}
    virtual void SetStageNumber(int StageNumber);
    virtual void GameStart();
};

}  // namespace game
