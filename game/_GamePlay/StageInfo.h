#pragma once
// What the stage being played spawns and asks for: the spawn table (weights by BlockInfo,
// kept in insertion order and keyed by identity) and the missions in stage-record order.
// Filled from the stage record's packed entries; the board draws every new piece from it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/MissionKind.h"

namespace game {

class StageInfo {
public:
    struct SpawnEntry {
        std::shared_ptr<BlockInfo> info;
        float weight = 0;
    };

    int stageNumber = 0;  // not set by the game
    int moveCount = 0;    // the move budget; time bombs take their turns from it
    std::vector<SpawnEntry> basicBlocks;
    std::vector<std::shared_ptr<MissionKind>> missions;

    // Adds the entry unless this very object is already in the table. A missing record or a
    // weight that is negative or not a number is refused (logged).
    void AddBasicBlock(std::shared_ptr<BlockInfo> info, float percent);
    // Appends unless this very object is already listed.
    void AddMissions(std::shared_ptr<MissionKind> mission);

    // A new piece drawn by weight, or nothing from an empty table. Kinds that take a stage
    // colour get one of the NORMAL entries' colours; time bombs get their turns.
    std::optional<BlockInfo> GetRandomBlock() const;
    // Distinct colours among the NORMAL entries.
    int GetColorCount() const;

    std::vector<SpawnEntry>& GetBlocks() { return basicBlocks; }
    const std::vector<SpawnEntry>& GetBlocks() const { return basicBlocks; }
    // The list itself: callers lower the counts in place.
    std::vector<std::shared_ptr<MissionKind>>& GetMissions() { return missions; }
    const std::vector<std::shared_ptr<MissionKind>>& GetMissions() const { return missions; }
    void ClearBasicBlock() { basicBlocks.clear(); }

    // Stage-record entries: weight * 10000 + kind * 10 + colour, and count * 10000 + kind * 10
    // + colour, where a mission entry of -1 is a mission already done. An entry that names no
    // piece kind or colour is logged and skipped (false).
    bool AddSpawnEntry(std::int32_t value);
    bool AddMissionEntry(std::int32_t value);

    // Turns before a spawned time bomb goes off, from the move budget.
    static int TimeBombTurns(int moveCount);
    // Kinds whose spawned colour is drawn from the stage's NORMAL colours.
    static bool TakesStageColour(EID id);

private:
    // The stage's distinct NORMAL colours, in table order; valid until the next call.
    const std::vector<EColor>& NormalColours() const;

    // Room for NormalColours, kept by each stage's info so one stage's answer is never
    // overwritten by another's.
    mutable std::vector<EColor> normalColours_;
};

}  // namespace game
