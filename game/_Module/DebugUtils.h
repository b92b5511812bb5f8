#pragma once
// Build switches and the platform and build questions answered from them.

#include "_Module/MODTYPE.h"
#include "_Module/OSTYPE.h"

namespace game::Korv_Tools::Utils::DEBUG {

class DebugUtils {
public:
    static inline MODTYPE mod_type = MODTYPE::AAB;
    static inline OSTYPE os_type = OSTYPE::IOS;  // assumed in the desktop editor
    static inline bool stageOpenDebug = true;     // every stage button unlocked (some builds)
    static inline bool isChestOpen = false;       // star chest unlocked (editor build only)

    static MODTYPE ModType() { return mod_type; }
    // Desktop builds are the only ones we make: os_type in the editor, Android otherwise.
    static OSTYPE OsType();
    static bool StageOpenDebug();
    static bool IsChestOpen();
};

}  // namespace game::Korv_Tools::Utils::DEBUG
