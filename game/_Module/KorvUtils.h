#pragma once
// Whether the game runs in the desktop editor. Our desktop program is an ordinary player
// build unless the editor scenes switch this on.

namespace game::Korv_Tools::Utils {

class KorvUtils {
public:
    static bool IsEditor() { return isEditor_; }
    static void SetEditor(bool on) { isEditor_ = on; }

private:
    static inline bool isEditor_ = false;
};

}  // namespace game::Korv_Tools::Utils
