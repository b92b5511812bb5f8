#pragma once
// Fills a SpriteContainer with the game's pictures. There are no image files: each sprite is
// a name that the drawing back-end paints from its parts:
//   "block:<EID>:<EColor>:<hp>"   a piece of that kind, colour and hit points
//   "mission:<EID>"               a mission icon
//   "tile:<ETileKind>"            the editor's cell-kind pictures
//   "gravity:<EDirection>"        the editor's gravity arrows

#include "_Module/SpriteContainer.h"

namespace game {

class SpriteCatalogueDefaults {
public:
    static constexpr int kMaxHp = 5;
    static void Fill(SpriteContainer& container);
};

}  // namespace game
