/*
 * Counts the soft impacts asked for while the shared flag is on; switching the flag off keeps the
 * count, and resetting the count keeps the flag.
 */
#include "engine/Haptics.h"

namespace engine {

namespace {
bool g_enabled = true;
int g_softImpacts = 0;
}  // namespace

bool Haptics::Enabled() {
    return g_enabled;
}

void Haptics::SetEnabled(bool enabled) {
    g_enabled = enabled;
}

void Haptics::PlaySoftImpact() {
    if (g_enabled) ++g_softImpacts;
}

int Haptics::SoftImpactsPlayed() {
    return g_softImpacts;
}

void Haptics::ResetPlayed() {
    g_softImpacts = 0;
}

}  // namespace engine
