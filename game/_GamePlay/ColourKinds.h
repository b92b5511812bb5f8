#pragma once
// Which kinds take a colour of the stage instead of the one they carry. The two rules differ
// on purpose: a spawned piece (a spawn-table entry) of any coloured kind takes a stage colour,
// while a piece written into the stage record keeps its stored colour unless that colour is
// NONE, and only the block-like kinds may store NONE for a random colour; the coloured
// obstacles of a record (glass, time bombs, gift boxes) always carry their own.

#include "_Module/EID.h"

namespace game {

class ColourKinds {
public:
    // Spawned pieces of these kinds draw their colour from the stage's NORMAL colours.
    static bool DrawsStageColourWhenSpawned(EID id);
    // Record pieces of these kinds stored with colour NONE get a random stage colour.
    static bool TakesRandomColourWhenPlaced(EID id);
};

}  // namespace game
