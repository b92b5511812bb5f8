#pragma once
// What the game-services stand-in's own screens look like: while one is open (GameServices::
// ShownScreen), a full-screen panel above every popup lists the account's achievements, each
// marked unlocked or locked, or says that no leaderboard scores are kept, with a close button.
// Like the advertising stand-in it lives for the whole run and takes the pointer while it is up.

#include <vector>

#include "engine/Component.h"
#include "engine/GameServices.h"
#include "engine/Handle.h"

namespace engine {

class GameObject;

class TestServicesPresenter : public Component {
public:
    static constexpr int kCanvasOrder = 1001;
    static constexpr int kRowsPerColumn = 11;

    // Makes the presenter once per run.
    static TestServicesPresenter* Install();

    void Awake() override;
    void Update() override;

private:
    void Build();
    // Fills the panel for the screen just opened.
    void Show(GameServices::Screen screen);

    Handle<GameObject> panel_;
    Handle<GameObject> list_;
    GameServices::Screen shown_ = GameServices::Screen::None;
};

}  // namespace engine
