#pragma once
// The scenes of a run from its start: "StartScene" (hands over to the loading scene),
// "LoadScene" (the boot with its gauge), "MainScene" and "GameScene".

namespace game {

class BootScenes {
public:
    static constexpr const char* kStartScene = "StartScene";
    static constexpr const char* kLoadScene = "LoadScene";

    // Registers every scene of the game.
    static void Register();
    // Registers them and opens the start scene now.
    static void Launch();
};

}  // namespace game
