#pragma once
// Platform, as the game tells its platform-specific objects, links and flows apart.

#include <cstdint>

namespace game::Korv_Tools::Utils::DEBUG {

enum class OSTYPE : std::int32_t {
    AOS = 0,  // Android
    IOS = 1,
};

}  // namespace game::Korv_Tools::Utils::DEBUG
