#pragma once
// Checks a stage record read from outside before anything builds a board from it. The board
// trusts the record (indexes tiles by mapSize, follows tunnel partners, covers big-object
// areas, redraws spawns until it gets a NORMAL block), so a record that would make it read out
// of range or loop forever is refused here instead.

#include <optional>
#include <string>

namespace game {

class StageMapData;

class StageMapValidator {
  public:
    // Largest board the packed fields describe unambiguously: one digit per section count.
    static constexpr int kMaxSections = 9;

    // The first problem found, naming the field, its index and value; empty when the record
    // is sound.
    static std::optional<std::string> Check(const StageMapData& data);
};

}  // namespace game
