#pragma once
// Vibration: only the player's on/off flag so far. On until the player data says otherwise.

namespace engine {

class Haptics {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace engine
