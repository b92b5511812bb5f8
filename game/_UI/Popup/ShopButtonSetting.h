#pragma once
// A row of a shop's coin list that opens another offer. Slot 7, the limited-package button,
// offers the limited package and hides itself once the package is owned.

#include "engine/Component.h"

namespace game {

class ShopButtonSetting : public engine::Component {
public:
    static constexpr int kLimitedPackageSlot = 7;

    int ShopButtonSet = 0;  // 0..7

    void OnClick();
    void Update() override;
};

}  // namespace game
