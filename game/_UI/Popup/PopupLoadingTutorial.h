#pragma once
// The loading screen: it covers the leaving scene with a picture or black and loads the next
// scene behind it (FadeIn); made again by the arriving scene's popup manager, it uncovers the
// new scene (FadeOut). In a stage scene it holds the board while it uncovers: swaps refused
// every frame and one running effect counted, so the first board state waits; then swaps
// come back and the mission guide shows. Both halves end on the timeline's "SceneChange"
// event. The back key does nothing while it is on top.

#include <string>
#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class PopupLoadingTutorial : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_LoadingTutorial";
    static constexpr const char* kTimeline = "LoadingScreen";
    static constexpr const char* kSceneChangeEvent = "SceneChange";

    std::vector<engine::SpritePtr> LoadingImageList;
    engine::Handle<engine::ui::Image> TutorialImage;
    engine::Handle<engine::GameObject> _missionGuid;
    bool _isSceneChange = false;

    // Registers the template (ten pictures "loading:0" ... "loading:9").
    static void Register();

    void FadeIn(float time, int imageNum, const std::string& sceneName);
    void FadeOut(float time, int imageNum);

    // The cover is up and the scene load asked for; false while covering or uncovering.
    bool covering() const { return covering_; }
    // The scene this cover leaves for (FadeIn); empty for an uncovering.
    const std::string& targetScene() const { return targetScene_; }

    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override;
    void OnButtonClick() override {}
    void Start() override;
    void OnEvent(const std::string& event, const std::string& arg) override;
    void OnDestroy() override;

private:
    engine::Routine Cover(std::string sceneName);
    engine::Routine Uncover();
    bool ShowPicture(int imageNum);
    void Trigger(const char* name);
    bool covering_ = false;
    std::string targetScene_;
    bool holdsEffect_ = false;  // one running effect counted while a stage uncovers
};

}  // namespace game
