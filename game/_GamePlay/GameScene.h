#pragma once
// The stage scene, built in code: camera, sprite catalogue, object pool and the board's
// managers. Registered under "GameScene".

namespace game {

class GameScene {
public:
    static constexpr const char* kName = "GameScene";
    // The camera's child whose offset is the board shake of the drawn view.
    static constexpr const char* kBoardShakeName = "BoardShake";
    static void Register();
};

}  // namespace game
