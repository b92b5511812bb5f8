#pragma once
// Shows the particles of a scrolling shop list only inside the visible viewport: each row is
// PackageRectY high and carries two particle objects, 65 and 155 units below its top.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class ShopParticleControl : public engine::Component {
public:
    static constexpr float kFirstOffset = 65;
    static constexpr float kSecondOffset = 155;

    std::vector<std::vector<engine::Handle<engine::GameObject>>> ableLists;
    float PackageRectY = 300;
    float StartYPosition = 0;
    float YPosition = 0;
    float RectYSize = 0;  // the viewport's height

    void Start() override;
    void Update() override;
    // One placement for a list scrolled up by `scrolled` (the frame's work; Update feeds it).
    void Place(float scrolled);
};

}  // namespace game
