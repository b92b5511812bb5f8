#pragma once
// The main scene's own rules: the stage-2 bonus-box tutorial (the map dimmed around the box,
// its popup shown once, after the second stage's first clear) and the package button from
// stage 50 on.

#include <vector>

#include "_Module/Singleton.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

namespace game {

class MainSceneController : public Singleton<MainSceneController> {
public:
    static constexpr int kTutorialLevel = 2;
    static constexpr int kPackageLevel = 50;

    std::vector<engine::Handle<engine::GameObject>> tutorial_bonus_disableObjects;
    engine::Handle<engine::ui::Image> ImageFade;
    engine::Handle<engine::GameObject> mainTutoPopup;
    engine::Handle<engine::GameObject> packageButton;

    void Start() override;
    // Called at the end of the star fly-in.
    void ShowTutorialPopup();
    void SetTutorial(bool value);
};

}  // namespace game
