#pragma once
// Draws an outline around a world-space text: eight copies of the text in the outline colour,
// offset around it on the screen, as children of the text's object (which carries no other
// children). The copies follow the text after every frame's updates.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TextMesh.h"
#include "engine/Vector.h"

namespace game {

class TextOutline : public engine::Component {
public:
    static constexpr int kCopies = 8;
    static constexpr int kOrderAboveText = 401;

    float pixelSize = 0.2f;
    engine::Color outlineColor{0, 0, 0, 1};
    bool resolutionDependant = false;
    int doubleResolution = 1024;  // pixels
    int correctionValue = 0;
    // The text; here the text component is its own renderer too.
    engine::Handle<engine::TextMesh> textMesh;
    bool isDead = false;

    // Removes the outline for good: the copies and this component.
    void Dead();

    void Start() override;
    void LateUpdate() override;

    // Screen direction of copy i (modulo 8), clockwise from straight up.
    static engine::Vec3 Offset(int i);
};

}  // namespace game
