/*
 * Three native-ad placements and a compile-time lookup that gives each one its enumerator's
 * spelling.
 */
#pragma once
// The placements of the native-ad view.

#include <cstdint>

namespace game {

enum class EUnifiedNativeKind : std::int32_t {
    CLEAR = 0,
    CONTINUE = 1,
    EXIT = 2,
};

constexpr const char* ToName(EUnifiedNativeKind kind) {
    switch (kind) {
        case EUnifiedNativeKind::CLEAR:
            return "CLEAR";
        case EUnifiedNativeKind::CONTINUE:
            return "CONTINUE";
        case EUnifiedNativeKind::EXIT:
            return "EXIT";
    }
    // Reached only by a value cast from outside the enumerators, such as 3.
    return "?";
}

}  // namespace game
