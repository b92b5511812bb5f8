#pragma once
// The count of changes to any cell's relic-target flag (GameTile::IsRelicTarget), so that the
// board can keep its list of relic-target cells while none has changed.

#include <cstdint>

namespace game {

class RelicTargetRevision {
public:
    static std::uint64_t Now() { return now_; }
    static void Bump() { ++now_; }

private:
    static inline std::uint64_t now_ = 0;
};

}  // namespace game
