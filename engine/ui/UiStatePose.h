#pragma once
// Gives a node the look of its animator's state: per state, a scale (of `scaleTarget`, or of
// this object) and an alpha (of this object's canvas group), each a list of (normalised time,
// value) keys joined by straight lines. The poses are read from the "poses" object of the
// same timeline asset as the animator's controller:
//
//   "poses": { "Open": {"scale": [[0, 0.6], [1, 1]], "alpha": [[0, 0], [1, 1]]}, ... }
//
// A state without a pose leaves the node as it is.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UiStatePose : public Component {
public:
    struct Pose {
        std::vector<std::pair<float, float>> scale, alpha;
    };
    using Poses = std::map<std::string, Pose>;

    std::shared_ptr<const Poses> poses;
    Handle<GameObject> scaleTarget;

    // A timeline asset ("Animations/<name>"): its controller and its poses, read once and
    // shared. Nothing (logged) when the asset is missing or broken.
    struct Timeline {
        std::shared_ptr<const AnimatorController> controller;
        std::shared_ptr<const Poses> poses;
    };
    static std::optional<Timeline> Load(const std::string& name);
    // Adds an Animator running the timeline and this pose to `g`; false when it cannot load.
    static bool Attach(GameObject& g, const std::string& timeline, GameObject* scaleTarget = nullptr);

    static float Sample(const std::vector<std::pair<float, float>>& keys, float t, float fallback);

    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};

}  // namespace engine::ui
