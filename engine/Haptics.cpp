#include "engine/Haptics.h"

namespace engine {

namespace {
bool g_enabled = true;
}  // namespace

bool Haptics::Enabled() {
    return g_enabled;
}

void Haptics::SetEnabled(bool enabled) {
    g_enabled = enabled;
}

}  // namespace engine
