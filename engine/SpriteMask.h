#pragma once
// A rectangle of the world that sprite masks are made of: sprites set to VisibleInsideMask
// show only where some mask lies, sprites set to VisibleOutsideMask only where none does.
// Centred on its object, at the object's scale (rotation is not used).

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class SpriteMask final : public Component {
public:
    Vec2 size{1, 1};  // world units at scale 1
};

}  // namespace engine
