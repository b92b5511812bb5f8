#pragma once
// The mission guide over the board when a stage begins: the missions with their pictures and
// counts. It holds the bonus clock and the board's swaps until closed; a tap closes it, but
// only after half a second, and only once. Its opening animation counts as a running effect,
// so the board's first state waits for it. In the automatic run it closes on its first frame.
// Its advertisement button earns extra start moves, granted when it closes.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class PopupMissionGuid : public PopupSetting {
public:
    static constexpr float kTouchDelay = 0.5f;
    static constexpr int kPictures = 4;
    static constexpr const char* kTimeline = "MissionGuid";  // the popup timeline with "IsRewarded"

    std::vector<engine::Handle<engine::ui::Image>> _mImages;
    std::vector<engine::Handle<engine::ui::Text>> _mTexts;
    engine::Handle<engine::GameObject> adsButton;
    bool _isTouchable = true;  // taps are ignored while set
    float delayTime = 0;
    bool isRewarded = false;  // the extra start moves are earned (also read from the animator's "IsRewarded")

    static void Register();

    void Start() override;
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void PressedBackKey() override { OffPopupSetting(); }
    void OnButtonClick() override {}
    void OnEvent(const std::string& event, const std::string& arg) override;
    void OnDestroy() override;

    void OnClickScreen();
    // Called as the closing animation ends: the practice tutorial, the swaps, the start moves.
    void SearchTutorial();
    void StartAnimation();
    void EndAnimation();

private:
    static engine::GameObject* BuildAdsButton(engine::GameObject& root);
    engine::Routine TouchGuard();
    bool counted_ = false;  // StartAnimation raised the effect counter
    bool swapsLocked_ = false;
};

}  // namespace game
