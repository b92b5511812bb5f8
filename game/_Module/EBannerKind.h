#pragma once
// The banner advertisement placements (one).

#include <cstdint>

namespace game {

enum class EBannerKind : std::int32_t {
    BANNER = 0,
};

constexpr const char* ToName(EBannerKind kind) {
    switch (kind) {
        case EBannerKind::BANNER:
            return "BANNER";
    }
    return "?";
}

}  // namespace game
