#pragma once
// The theme screen's package button: opens the package offers through the popup manager.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class PopupManager;

class ThemePackageSetting : public engine::Component {
public:
    engine::Handle<PopupManager> popupManager;  // the scene's, when not set

    void OnClickBuyPackage();
};

}  // namespace game
