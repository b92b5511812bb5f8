#include "engine/LineRenderer.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key, class Get>
auto Interpolate(const std::vector<Key>& keys, float t, Get get) {
    if (keys.size() == 1 || t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        const float span = b.time - a.time;
        const float k = span > 0 ? (t - a.time) / span : 1.0f;
        return get(a) * (1 - k) + get(b) * k;
    }
    return get(keys.back());
}

// Interpolate over the keys in time order (equal times in their given order). Keys that are in
// order already, as every line's are, are used as they stand: a line is evaluated once per
// piece drawn, every frame.
template <class Key, class Get>
auto InTimeOrder(const std::vector<Key>& keys, float t, Get get) {
    const auto byTime = [](const Key& a, const Key& b) { return a.time < b.time; };
    if (std::is_sorted(keys.begin(), keys.end(), byTime)) return Interpolate(keys, t, get);
    std::vector<Key> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), byTime);
    return Interpolate(sorted, t, get);
}

struct Rgb {
    float r, g, b;
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
};
}  // namespace

Color LineRenderer::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    Color c{};
    if (!colorKeys.empty()) {
        const Rgb rgb =
            InTimeOrder(colorKeys, t, [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
        c = {rgb.r, rgb.g, rgb.b, 1};
    }
    if (!alphaKeys.empty()) c.a = InTimeOrder(alphaKeys, t, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine
