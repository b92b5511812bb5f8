#pragma once
// Checks a stage record read from outside before anything builds a board from it. The board
// trusts the record (indexes tiles by mapSize, follows tunnel partners, covers big-object
// areas, redraws spawns until it gets a NORMAL block), so a record that would make it read out
// of range or loop forever is refused here instead; so is one whose lists are longer than a
// board can use (a section order of 100,000 entries) or whose play could never end.

#include <cstddef>
#include <optional>
#include <string>

namespace game {

class StageMapData;

class StageMapValidator {
  public:
    // Largest board the packed fields describe unambiguously: one digit per section count.
    static constexpr int kMaxSections = 9;
    // The move budget: at least one move, and no more than the moves counter shows.
    static constexpr int kMaxMoveCount = 999;
    // Fewer NORMAL colours than this and a board can never come to rest: every fill matches.
    static constexpr int kMinNormalColours = 3;
    // Spawn and mission entries: one per distinct piece (kind and colour) is all a board can
    // use, so a longer list is refused before anything is built from it.
    static std::size_t MaxKindEntries();

    // The first problem found, naming the field, its index and value; empty when the record
    // is sound.
    static std::optional<std::string> Check(const StageMapData& data);
};

}  // namespace game
