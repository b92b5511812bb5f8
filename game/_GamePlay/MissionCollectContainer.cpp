/*
 * Builds and searches a table of pictures by kind and value; FillFrom replaces the whole table.
 */
#include "_GamePlay/MissionCollectContainer.h"

#include "_Module/EnumNames.h"
#include "_Module/SpriteContainer.h"

namespace game {

engine::SpritePtr MissionCollectContainer::GetSpriteOrNull(EID id, int value) const {
    if (value < 0) return nullptr;
    const auto at = static_cast<std::size_t>(value);
    // An entry too short for the value is passed over, so a later one of the same kind can still
    // answer.
    for (const auto& entry : missionSprites)
        if (entry.ID == id && at < entry.values.size()) return entry.values[at];
    return nullptr;
}

void MissionCollectContainer::FillFrom(const SpriteContainer& sprites) {
    missionSprites.clear();
    for (const auto& kind : EnumNames::Entries<EID>()) {
        if (kind.value == EID::NONE) continue;
        MissionSprite entry{std::string(kind.name), kind.value, {}};
        // Only NORMAL differs by value, with v read as an EColor. Other kinds repeat one icon, so
        // values 0 to 5 all find it.
        for (int v = 0; v < kValues; ++v)
            entry.values.push_back(kind.value == EID::NORMAL ? sprites.GetSpriteOrNull(EID::NORMAL, static_cast<EColor>(v), 1)
                                                             : sprites.GetMissionImage(kind.value));
        missionSprites.push_back(std::move(entry));
    }
}

}  // namespace game
