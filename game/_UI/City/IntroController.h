#pragma once
// The title intro of the main scene. On the first arrival of a run (straight from the boot) it
// opens over the map; PLAY closes it and starts the lobby's start-up popups. On every later
// arrival it hides itself at once and the map music starts.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class PopupManager;

class IntroController : public engine::Component {
public:
    static constexpr const char* kTimeline = "Intro";
    static constexpr const char* kOffActiveEvent = "OffActive";
    static constexpr float kPlayDelay = 0.1f;

    engine::Handle<PopupManager> _popupManager;
    engine::Handle<engine::GameObject> _activeParnetObject;  // hidden when the start-up popups begin
    bool _isFirst = false;
    bool _openStart = false;
    bool _onClickButton = false;

    void Start() override;
    void Update() override;
    void OnEvent(const std::string& event, const std::string& arg) override;

    // The intro's PLAY button (acts once).
    void OnClickPlay();
    // The end of the closing animation.
    void OffActive();
    // After a clear: the star fly-in (and, at its end, the stage-2 tutorial).
    void StageClearCheck();

private:
    engine::Routine PlayPressed();
    void Trigger(const char* name);
};

}  // namespace game
