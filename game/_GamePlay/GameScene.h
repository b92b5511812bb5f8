#pragma once
// The stage scene, built in code: camera, sprite catalogue, object pool and the board's
// managers. Registered under "GameScene".

namespace game {

class GameScene {
public:
    static constexpr const char* kName = "GameScene";
    static void Register();
};

}  // namespace game
