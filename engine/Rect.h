#pragma once
// An axis-aligned rectangle: corner (x, y) and size, in whatever unit its user states.

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
