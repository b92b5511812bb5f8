#pragma once
// A line through world-space points with a width at each end and a colour gradient along it.
// The colour at a point is the gradient's colour keys (linear between keys, held past the ends;
// white without keys) times its alpha keys. A material's "_MainTex" offset y scrolls the
// band pattern drawn along the line.

#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Vector.h"

namespace engine {

struct GradientColorKey {
    Color color{};
    float time = 0;  // 0..1 along the line
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class LineRenderer final : public Component {
public:
    std::vector<Vec3> positions{Vec3{}, Vec3{}};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    int sortingOrder = 0;
    MaterialPtr material;

    // The gradient's colour at t in 0..1 along the line.
    Color Evaluate(float t) const;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, Vec3 p) {
        if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
    }
    Vec3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vec3{};
    }
};

}  // namespace engine
