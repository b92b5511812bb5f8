#include "_Module/ServiceSeams.h"

namespace game {

std::function<bool()>& ServiceSeams::SkipSlot() {
    static std::function<bool()> probe;
    return probe;
}

bool ServiceSeams::IsStageSkipOn() {
    const auto& probe = SkipSlot();
    return probe && probe();
}

void ServiceSeams::SetStageSkipProbe(std::function<bool()> probe) { SkipSlot() = std::move(probe); }

void ServiceSeams::Reset() { SkipSlot() = nullptr; }

}  // namespace game
