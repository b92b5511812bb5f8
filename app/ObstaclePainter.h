#pragma once
// Pictures of the obstacle kinds ("block:KIND:COLOUR:HP" for every kind that is not a normal
// or special block): each kind its own shape and pattern, not only its own hue, so kinds are
// told apart without colour vision; coloured kinds carry their colour's shape; hit points show
// in the picture itself (cracks, straps, rings, an opened shell) as well as in pips.
//
// Sections: woods and metals; floors and covers; coloured pieces; sea and fruit pieces;
// relics and markers; the big-object and rope pieces; the list of looks.

#include <string>
#include <vector>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class ObstaclePainter {
public:
    // False when the kind is none this painter draws.
    static bool Paint(engine::Draw2D& d, const std::string& kind, const std::string& colour, int hp,
                      const engine::PaintArgs& a);

    struct Look {
        std::string kind;
        std::string colour;
        int hp;
    };
    // Every kind with the colours and hit points that have a picture of their own, in kind
    // order (the contact sheet's rows).
    static std::vector<Look> Looks();
};

}  // namespace app
