/*
 * Decides at creation whether the build-type label shows, from the build type and whether the game
 * runs in the editor, then fills or blanks the label's data.
 */
#include "_Module/DebugText.h"

#include <string_view>

#include "_Module/DebugUtils.h"
#include "_Module/KorvUtils.h"

namespace game::Korv_Tools::Utils::DEBUG {

void DebugText::Awake() {
    // Must precede SetActiveObj, which makes backgroundColor transparent when hiding; showing
    // again restores the colour from this copy.
    bg_color = backgroundColor;
    const bool editor = KorvUtils::IsEditor();
    bool show = false;
    switch (DebugUtils::ModType()) {
        case MODTYPE::EDITOR:
        case MODTYPE::DEBUG: show = !editor; break;
        case MODTYPE::APK: show = true; break;
        case MODTYPE::AAB: show = editor; break;
    }
    SetActiveObj(show);
}

void DebugText::SetActiveObj(bool active) {
    isActive = active;
    backgroundColor = active ? bg_color : engine::Color{0, 0, 0, 0};
    textVisible = active;
    text = active ? "<b>This Is " + std::string(NameOf(DebugUtils::ModType())) + " Version.</b>"
                  : std::string();
}

}  // namespace game::Korv_Tools::Utils::DEBUG
