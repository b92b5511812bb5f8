#pragma once
// A stage played by a person in the desktop window.

#include <cstdint>
#include <string>

namespace app {

class DesktopStage {
public:
    // False (with the reason) when no window can be opened.
    static bool Play(int stage, std::uint32_t seed, std::string* why);
};

}  // namespace app
