#pragma once
// Stand-ins for two services that other modules provide: the player's stored settings (music,
// effects, language) and the stage's skip flag. Sound, language and the flight helper read
// them only through here, so wiring the real services in touches this class alone.
// With nothing installed there is no player data and the stage is not skipping.

#include <functional>

namespace game {

class ServiceSeams {
public:
    // The slice of the player data that sound and language use.
    struct PlayerSettings {
        bool IsPlayBGM = true;
        bool IsPlaySFX = true;
        int NumLanguage = 0;  // 0 = never chosen
    };

    // The player's settings, or null when there is no player data.
    static PlayerSettings* PlayerData();
    static void SetPlayerData(PlayerSettings* settings);

    // The stage's skip mode; off when no stage is running.
    static bool IsStageSkipOn();
    static void SetStageSkipProbe(std::function<bool()> probe);

    // Back to nothing installed (tests).
    static void Reset();

private:
    static PlayerSettings*& PlayerSlot();
    static std::function<bool()>& SkipSlot();
};

}  // namespace game
