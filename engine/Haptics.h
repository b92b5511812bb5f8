#pragma once
// Vibration: the player's on/off flag and the presets the game plays. No device vibrates here;
// each preset played while vibration is on is counted, so runs and tests can see it.

namespace engine {

class Haptics {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // The light impact that goes with a blast.
    static void PlaySoftImpact();
    static int SoftImpactsPlayed();
    static void ResetPlayed();
};

}  // namespace engine
