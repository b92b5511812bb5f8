#pragma once
// A trail behind its moving object: the object's world positions of the last `time` seconds,
// drawn as a band from `startWidth` at the object down to `endWidth` at the oldest point,
// fading out along it.

#include <deque>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class TrailRenderer final : public Component {
public:
    float time = 0.3f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color color{};
    int sortingOrder = 0;

    struct Point {
        Vec3 position;
        double at;  // game time when recorded
    };
    const std::deque<Point>& points() const { return points_; }

    void LateUpdate() override;
    void OnEnable() override { points_.clear(); }

private:
    std::deque<Point> points_;
};

}  // namespace engine
