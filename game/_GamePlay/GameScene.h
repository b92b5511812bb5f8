#pragma once
// The stage scene, built in code: camera, sprite catalogue, object pool and the board's
// managers. Registered under "GameScene", and under "BonusGameScene" for the timed bonus stage
// (the same scene with the bonus clock's display, its pause popup on the back key).

namespace engine {
class GameObject;
}

namespace game {

class StageManager;

class GameScene {
public:
    static constexpr const char* kName = "GameScene";
    // The camera's child whose offset is the board shake of the drawn view.
    static constexpr const char* kBoardShakeName = "BoardShake";
    static constexpr const char* kBonusName = "BonusGameScene";
    static void Register();

    // What a scene that plays a board needs, built into the scene being loaded: the main
    // camera, the board's picture catalogue, the object pool with the board's and effects'
    // templates, the board, blocks, stage state, effects, particles, shake and the turn loop
    // (not started). The stage scene adds its display and popups; the editor plays its test
    // record on the same parts.
    struct Board {
        engine::GameObject* camera = nullptr;
        engine::GameObject* managers = nullptr;
        StageManager* stage = nullptr;
    };
    static Board BuildBoard();
};

}  // namespace game
