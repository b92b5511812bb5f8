#pragma once
// The interstitial advertisement placements (one).

#include <cstdint>

namespace game {

enum class EInterstitialKind : std::int32_t {
    INTERSTITIAL = 0,
};

constexpr const char* ToName(EInterstitialKind kind) {
    switch (kind) {
        case EInterstitialKind::INTERSTITIAL:
            return "INTERSTITIAL";
    }
    return "?";
}

}  // namespace game
