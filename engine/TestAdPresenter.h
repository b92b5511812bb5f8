#pragma once
// What the advertising stand-in looks like on screen: a full-screen panel labelled as a test
// advertisement while one "plays" (a few seconds of real time, with a close button; closing
// before the end earns no reward), and a thin test banner at the top while a banner is
// visible. It draws on a canvas above every popup and lives for the whole run; the panel
// takes the pointer, so nothing beneath it can be pressed while it is up.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class GameObject;

class TestAdPresenter : public Component {
public:
    static constexpr int kCanvasOrder = 1000;
    static constexpr float kDefaultSeconds = 5;

    // Makes the presenter (once per run) and gives every full-screen advertisement `seconds`.
    static TestAdPresenter* Install(float seconds = kDefaultSeconds);

    void Awake() override;
    void Update() override;

private:
    void Build();
    void SetText(const std::string& child, const std::string& text);

    Handle<GameObject> panel_;
    Handle<GameObject> banner_;
};

}  // namespace engine
