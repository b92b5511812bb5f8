#pragma once
// Draws every live SpriteRenderer and TextMesh of the loaded scenes through a view, ordered by
// sorting layer, then sorting order, then depth (larger z further back), then creation.

#include <limits>
#include <string>
#include <vector>

#include "engine/Draw2D.h"
#include "engine/RenderView.h"

namespace engine {

class RenderSystem {
public:
    // Layer names from back to front; unknown names sort with "Default".
    static void SetSortingLayers(std::vector<std::string> names);
    static int LayerIndex(const std::string& name);
    // Only what has a sorting order in [fromOrder, toOrder) when given (of any layer), so that
    // screen overlays can go between two parts of the world.
    static void DrawWorld(Draw2D& d, const RenderView& view, int fromOrder = std::numeric_limits<int>::min(),
                          int toOrder = std::numeric_limits<int>::max());
};

}  // namespace engine
