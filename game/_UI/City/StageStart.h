#pragma once
// How the lobby leaves for a stage and a stage leaves for the lobby: the stage number handed
// over, then the scene change. Every lobby button that starts a stage goes through here.

namespace game {

class StageStart {
public:
    static constexpr const char* kGameScene = "GameScene";
    static constexpr const char* kMainScene = "MainScene";

    // Plays stage `stage` (false when a scene change is already under way).
    static bool Play(int stage);
    // Back to the world map.
    static bool BackToMap();
};

}  // namespace game
