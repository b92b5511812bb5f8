#pragma once
// Sprites are drawn by painters chosen by the prefix of the sprite's id ("block:..." goes to
// the painter registered for "block"). The game registers its painters; an id no painter
// knows is drawn as a small tinted mark, an empty id as nothing.

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Draw2D.h"
#include "engine/Vector.h"

namespace engine {

struct PaintArgs {
    Vec2 center;     // pixels, y down
    Vec2 size;       // pixels
    float rotation;  // degrees, counter-clockwise
    Color tint;
};

class SpritePainters {
public:
    using Painter = std::function<void(Draw2D&, const std::string& id, const PaintArgs&)>;
    static void Register(const std::string& prefix, Painter p);
    static void Paint(Draw2D& d, const std::string& id, const PaintArgs& a);

private:
    static std::unordered_map<std::string, Painter>& Registry();
};

}  // namespace engine
