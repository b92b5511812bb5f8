/*
 * Answers sprite lookups by linear search through three public lists. Block and exception lookups
 * find the entry for the kind and let Pick choose within its colours; mission icons have their own
 * list and fall back on the block lookup.
 */
#include "_Module/SpriteContainer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace game {

namespace {
// Hit points count from 1 while the vector counts from 0: hp 3 returns index 2. With five sprites,
// hp 0 or 6 finds no match and gets the fallback, which is null when the first colour has no
// sprites.
engine::SpritePtr Pick(const std::vector<HpColorMatrix>& colors, EColor color, int hp) {
    if (hp >= 1)
        for (const HpColorMatrix& m : colors)
            if (m.color == color && static_cast<int>(m.hp.size()) >= hp) return m.hp[hp - 1];
    // The fallback is the first sprite of the first colour entry.
    if (colors.empty() || colors.front().hp.empty()) return nullptr;
    return colors.front().hp.front();
}
}  // namespace

// The first entry with the id decides, even if a later duplicate holds the exact colour.
engine::SpritePtr SpriteContainer::GetSpriteOrNull(EID _id, EColor _color, int _hp) const {
    for (const BlockSpriteInfo& e : list)
        if (e.id == _id) return Pick(e.colors, _color, _hp);
    return nullptr;
}

// In the default catalogue these entries sit under EColor::NONE, and _hp is the 1-based place of a
// tile kind or direction.
engine::SpritePtr SpriteContainer::GetSpriteOrNull(ExceptionList exception, EColor _color,
                                                   int _hp) const {
    for (const ExceptionSpriteInfo& e : exceptions)
        if (e.Examples == exception) return Pick(e.colors, _color, _hp);
    return nullptr;
}

// Unlike the sprite lookup, this joins the colours of every entry with the id, as copies.
std::vector<HpColorMatrix> SpriteContainer::GetCountOfContainer(EID _id) const {
    std::vector<HpColorMatrix> out;
    for (const BlockSpriteInfo& e : list)
        if (e.id == _id) out.insert(out.end(), e.colors.begin(), e.colors.end());
    return out;
}

std::vector<HpColorMatrix> SpriteContainer::GetCountOfContainer(ExceptionList exception) const {
    std::vector<HpColorMatrix> out;
    for (const ExceptionSpriteInfo& e : exceptions)
        if (e.Examples == exception) out.insert(out.end(), e.colors.begin(), e.colors.end());
    return out;
}

engine::SpritePtr SpriteContainer::GetMissionImage(EID iD) const {
    engine::SpritePtr candidate;
    bool found = false;
    for (const MissionImage& m : MissionImages)
        if (m.eID == iD) {
            candidate = m.MissionSprite;  // the last entry wins
            found = true;
        }
    // An empty last entry also leads here, even if an earlier one had a picture.
    if (!found || !candidate) return GetSpriteOrNull(iD, EColor::RED, 1);
    return candidate;
}

SpriteContainer* SpriteContainer::FindInScene() {
    engine::GameObject* g = engine::Runtime::Get().Find(kObjectName);
    return g ? g->GetComponent<SpriteContainer>() : nullptr;
}

}  // namespace game
