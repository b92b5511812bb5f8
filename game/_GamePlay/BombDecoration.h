#pragma once
// The decoration child that a rhombus bomb or a colour bomb carries (a DummyObject template,
// "CircleBombDummy" or "RainbowDummy"): a new one from the pool at the piece's own position.
// The rhombus's decoration takes over the piece's picture; the colour bomb's shows its own.
// Either way the piece itself then shows no picture. Used wherever such a piece is made: the
// stage record, the refill of special START cells, a match's special and a gift box's reward.

#include "_Module/EID.h"

namespace game {

class GameBlock;

class BombDecoration {
public:
    // The template a kind wears; null for every kind without a decoration.
    static const char* TemplateOf(EID kind);
    // Attaches the decoration the piece's kind wears; nothing for other kinds, or when the pool
    // has no such object.
    static void Attach(GameBlock& piece);
};

}  // namespace game
