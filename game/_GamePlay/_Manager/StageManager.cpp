/*
 * Draws new pieces from the stage's weighted spawn table and answers questions about missions and
 * score. GetBlockInfo first picks an entry by weight, then may replace its colour with one found
 * among the NORMAL entries. The mission checks read the remaining counts in preMissions, where
 * zero means done.
 */
#include "_GamePlay/_Manager/StageManager.h"

#include <algorithm>

#include "engine/Random.h"

namespace game {

namespace {
bool TakesStageColour(EID id) {
    switch (id) {
        case EID::NORMAL:
        case EID::HORIZONTAL:
        case EID::VERTICAL:
        case EID::RHOMBUS:
        case EID::X:
        case EID::GLASS_COLOR:
        case EID::TIMEBOMB_ICE:
        case EID::TIMEBOMB_LAVA:
        case EID::GIFTBOX:
        case EID::CHAMELEON: return true;
        default: return false;
    }
}
}  // namespace

int StageManager::GetBlockColorCount() const {
    std::vector<EColor> seen;
    for (const auto& e : spawnEntries)
        if (e.info.ID == EID::NORMAL && std::find(seen.begin(), seen.end(), e.info.color) == seen.end())
            seen.push_back(e.info.color);
    return static_cast<int>(seen.size());
}

BlockInfo StageManager::GetBlockInfo() const {
    long total = 0;
    // A negative weight counts as zero, here and in the walk below; the two must agree or the pick
    // could run past the last entry.
    for (const auto& e : spawnEntries) total += std::max(0, e.weight);
    if (total <= 0) return BlockInfo{};
    long pick = engine::Random::Range(0, static_cast<int>(std::min<long>(total, 0x7fffffff)));
    BlockInfo info;
    // With weights 3, 0 and 5 the pick lies in 0 to 7: 0 to 2 take the first entry and 3 to 7 the
    // third, and the zero entry is never chosen.
    for (const auto& e : spawnEntries) {
        pick -= std::max(0, e.weight);
        if (pick < 0) {
            info = e.info;
            break;
        }
    }
    if (TakesStageColour(info.ID)) {
        // Each distinct colour is listed once, so the colours are equally likely whatever their
        // entries weigh. Without a NORMAL entry the drawn colour stays.
        std::vector<EColor> colours;
        for (const auto& e : spawnEntries)
            if (e.info.ID == EID::NORMAL && std::find(colours.begin(), colours.end(), e.info.color) == colours.end())
                colours.push_back(e.info.color);
        if (!colours.empty())
            info.color = colours[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
    }
    return info;
}

bool StageManager::IsMissionBeing(EID id) const {
    return std::any_of(preMissions.begin(), preMissions.end(), [id](const Mission& m) { return m.ID == id; });
}

// A kind that is not among the missions is not clear, and only the first mission of that kind is
// looked at.
bool StageManager::IsMissionClear(EID id) const {
    auto it = std::find_if(preMissions.begin(), preMissions.end(), [id](const Mission& m) { return m.ID == id; });
    return it != preMissions.end() && it->count == 0;
}

bool StageManager::IsStageClear() const {
    return std::all_of(preMissions.begin(), preMissions.end(), [](const Mission& m) { return m.count == 0; });
}

void StageManager::AddScore(int score) {
    PreScore += score;
    SetScoreUI();
}

}  // namespace game
