#pragma once

namespace game {

// How a safe-area controller fits the safe area: through canvases or through cameras.
enum class SafeAreaMethodType : int { CanvasBased = 0, CameraBased = 1 };

}  // namespace game
