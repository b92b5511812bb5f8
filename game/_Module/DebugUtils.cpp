/*
 * Answers platform and build questions by combining the static switches with the build type or the
 * editor check.
 */
#include "_Module/DebugUtils.h"

#include "_Module/KorvUtils.h"

namespace game::Korv_Tools::Utils::DEBUG {

OSTYPE DebugUtils::OsType() { return KorvUtils::IsEditor() ? os_type : OSTYPE::AOS; }

// APK gives true and AAB false whatever the switch says; stageOpenDebug decides only for the other
// build types.
bool DebugUtils::StageOpenDebug() {
    return mod_type == MODTYPE::APK || (mod_type != MODTYPE::AAB && stageOpenDebug);
}

bool DebugUtils::IsChestOpen() { return mod_type == MODTYPE::EDITOR && isChestOpen; }

}  // namespace game::Korv_Tools::Utils::DEBUG
