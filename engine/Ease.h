#pragma once
// Easing curves for tweens: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; Back and
// Elastic overshoot in between).

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// The ease tweens get when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]; the ends are exact.
float EaseValue(Ease ease, float t);

}  // namespace engine
