#include "_Module/ServiceSeams.h"

namespace game {

ServiceSeams::PlayerSettings*& ServiceSeams::PlayerSlot() {
    static PlayerSettings* settings = nullptr;
    return settings;
}

std::function<bool()>& ServiceSeams::SkipSlot() {
    static std::function<bool()> probe;
    return probe;
}

ServiceSeams::PlayerSettings* ServiceSeams::PlayerData() { return PlayerSlot(); }

void ServiceSeams::SetPlayerData(PlayerSettings* settings) { PlayerSlot() = settings; }

bool ServiceSeams::IsStageSkipOn() {
    const auto& probe = SkipSlot();
    return probe && probe();
}

void ServiceSeams::SetStageSkipProbe(std::function<bool()> probe) { SkipSlot() = std::move(probe); }

void ServiceSeams::Reset() {
    PlayerSlot() = nullptr;
    SkipSlot() = nullptr;
}

}  // namespace game
