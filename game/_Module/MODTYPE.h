/*
 * Lists the build types and turns each into its name, at compile time or at run time.
 */
#pragma once
// Build type.

#include <cstdint>
#include <string_view>

namespace game::Korv_Tools::Utils::DEBUG {

enum class MODTYPE : std::int32_t {
    EDITOR = 0,
    DEBUG = 1,
    APK = 2,
    AAB = 3,
};

constexpr std::string_view NameOf(MODTYPE m) {
    switch (m) {
        case MODTYPE::EDITOR: return "EDITOR";
        case MODTYPE::DEBUG: return "DEBUG";
        case MODTYPE::APK: return "APK";
        case MODTYPE::AAB: return "AAB";
    }
    // Reached only by a value cast from a number outside 0..3.
    return "";
}

}  // namespace game::Korv_Tools::Utils::DEBUG
