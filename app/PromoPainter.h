#pragma once
// Paints the pictures of the lobby's cross promotion from their names: "promo:game:WORD_LANTERN"
// and "promo:game:PEBBLE_SORT" (the promoted games' cards: the game's motif over its name) and
// "promo:store" (the world map's banner row: a shopping bag with a star) and "promo:ourgame"
// (another game of ours, in a native-advertisement slot without an advertisement).

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class PromoPainter {
public:
    static void Register();
    static void Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
