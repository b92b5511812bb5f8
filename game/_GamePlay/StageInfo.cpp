#include "_GamePlay/StageInfo.h"

#include <algorithm>
#include <cmath>

#include "_GamePlay/ColourKinds.h"
#include "_Module/EnumNames.h"
#include "_Module/StageMapCodec.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {

constexpr std::int32_t kDoneMission = StageMapCodec::kEndMarker;

// Why a packed entry names no piece, or nothing when it is usable.
const char* EntryFault(std::int32_t value, const StageMapCodec::KindEntry& e) {
    if (value < 0) return "negative entry";
    if (!EnumNames::IsMember<EID>(static_cast<std::int32_t>(e.kind))) return "kind is not a piece kind";
    if (!EnumNames::IsMember<EColor>(static_cast<std::int32_t>(e.color))) return "colour is outside 0-6";
    return nullptr;
}

}  // namespace

void StageInfo::AddBasicBlock(std::shared_ptr<BlockInfo> info, float percent) {
    if (!info) return;
    if (!(percent >= 0) || !std::isfinite(percent)) {
        engine::Log::Warn("Spawn table: weight {} refused", percent);
        return;
    }
    for (const auto& e : basicBlocks)
        if (e.info == info) return;
    basicBlocks.push_back({std::move(info), percent});
}

void StageInfo::AddMissions(std::shared_ptr<MissionKind> mission) {
    if (!mission) return;
    if (std::find(missions.begin(), missions.end(), mission) != missions.end()) return;
    missions.push_back(std::move(mission));
}

bool StageInfo::AddSpawnEntry(std::int32_t value) {
    const auto e = StageMapCodec::DecodeKindEntry(value);
    if (const char* fault = EntryFault(value, e)) {
        engine::Log::Warn("Stage record: spawn entry {} skipped: {}", value, fault);
        return false;
    }
    // A fresh object is in no table yet, so it is appended without the identity search: a
    // long record is read in linear time.
    basicBlocks.push_back({std::make_shared<BlockInfo>(e.kind, e.color, 1, 0), static_cast<float>(e.amount)});
    return true;
}

bool StageInfo::AddMissionEntry(std::int32_t value) {
    if (value == kDoneMission) {
        // The record's "no mission" marker: a mission that is already done. Its colour is
        // NONE rather than the -1 the arithmetic gives, so no reader indexes by it.
        missions.push_back(std::make_shared<MissionKind>(EID::NORMAL, EColor::NONE, 0));
        return true;
    }
    const auto e = StageMapCodec::DecodeKindEntry(value);
    if (const char* fault = EntryFault(value, e)) {
        engine::Log::Warn("Stage record: mission entry {} skipped: {}", value, fault);
        return false;
    }
    missions.push_back(std::make_shared<MissionKind>(e.kind, e.color, e.amount));  // fresh, as above
    return true;
}

const std::vector<EColor>& StageInfo::NormalColours() const {
    // Worked out afresh at every call (the table is open to its users), into room kept for it.
    std::vector<EColor>& colours = normalColours_;
    colours.clear();
    for (const auto& e : basicBlocks)
        if (e.info->ID == EID::NORMAL && std::find(colours.begin(), colours.end(), e.info->color) == colours.end())
            colours.push_back(e.info->color);
    return colours;
}

int StageInfo::GetColorCount() const { return static_cast<int>(NormalColours().size()); }

bool StageInfo::TakesStageColour(EID id) { return ColourKinds::DrawsStageColourWhenSpawned(id); }

int StageInfo::TimeBombTurns(int moves) {
    if (moves >= 5 && moves <= 9) return moves + 2;
    return (moves - 50) / 10 + 16;
}

std::optional<BlockInfo> StageInfo::GetRandomBlock() const {
    float total = 0;
    for (const auto& e : basicBlocks) total += e.weight;
    const std::vector<EColor>& colours = NormalColours();

    const float r = engine::Random::Range(0.0f, total);
    const BlockInfo* chosen = nullptr;
    float running = 0;
    for (const auto& e : basicBlocks) {
        running += e.weight;
        if (running >= r) {
            chosen = e.info.get();
            break;
        }
    }
    if (!chosen) return std::nullopt;

    BlockInfo block(chosen->ID, chosen->color, chosen->HP, chosen->ETC);
    // Without any NORMAL entry there is no stage colour to draw; the entry keeps its own.
    if (TakesStageColour(block.ID) && !colours.empty())
        block.color = colours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
    if (block.ID == EID::TIMEBOMB_ICE || block.ID == EID::TIMEBOMB_LAVA) block.ETC = TimeBombTurns(moveCount);
    return block;
}

}  // namespace game
