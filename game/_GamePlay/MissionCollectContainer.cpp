#include "_GamePlay/MissionCollectContainer.h"

namespace game {

engine::SpritePtr MissionCollectContainer::GetSpriteOrNull(EID id, int value) const {
    if (value < 0) return nullptr;
    const auto at = static_cast<std::size_t>(value);
    for (const auto& entry : missionSprites)
        if (entry.ID == id && at < entry.values.size()) return entry.values[at];
    return nullptr;
}

}  // namespace game
