#pragma once
// The rewarded advertisement placements (one).

#include <cstdint>

namespace game {

enum class ERewardedKind : std::int32_t {
    REWARD = 0,
};

constexpr const char* ToName(ERewardedKind kind) {
    switch (kind) {
        case ERewardedKind::REWARD:
            return "REWARD";
    }
    return "?";
}

}  // namespace game
