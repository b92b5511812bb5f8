#pragma once
// The moments at which a safe-area controller applies the area; a set of flags.

namespace game {

enum class AreaUpdateTiming : int {
    OnReciveMessage = 1,
    OnCreated = 2,
    OnEnabled = 4,
    OnFirstFrame = 8,
    EveryFrame = 16,
    EveryFixedStep = 32,
};

constexpr AreaUpdateTiming operator|(AreaUpdateTiming a, AreaUpdateTiming b) {
    return static_cast<AreaUpdateTiming>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(AreaUpdateTiming set, AreaUpdateTiming flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace game
