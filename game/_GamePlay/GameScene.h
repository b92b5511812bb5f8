#pragma once
// The stage scene, built in code: camera, sprite catalogue, object pool and the board's
// managers. Registered under "GameScene", and under "BonusGameScene" for the timed bonus stage
// (the same scene with the bonus clock's display, its pause popup on the back key).

namespace game {

class GameScene {
public:
    static constexpr const char* kName = "GameScene";
    static constexpr const char* kBonusName = "BonusGameScene";
    static void Register();
};

}  // namespace game
