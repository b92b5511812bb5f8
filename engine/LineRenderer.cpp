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
        std::vector<GradientColorKey> sorted = colorKeys;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        const Rgb rgb = Interpolate(sorted, t, [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
        c = {rgb.r, rgb.g, rgb.b, 1};
    }
    if (!alphaKeys.empty()) {
        std::vector<GradientAlphaKey> sorted = alphaKeys;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        c.a = Interpolate(sorted, t, [](const GradientAlphaKey& k) { return k.alpha; });
    }
    return c;
}

}  // namespace engine
