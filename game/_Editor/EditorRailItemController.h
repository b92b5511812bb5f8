#pragma once
// The rail panel: the rail kind (a one-way direction 1-12, 0 to take every rail piece off a
// cell, or a rail cover above 40: 47 and 48 are covers of 1 and 2 hit points), the steps per
// activation, the removal flag and the order that groups the pieces of one rail. Every change
// reaches the brush through the hub's LogMessage.

#include <string>
#include <string_view>

#include "_GamePlay/RailProperty.h"
#include "engine/Vector.h"

namespace game {

class EditorToggleManager;

class EditorRailItemController {
public:
    enum class Field { POWER, ORDER, OTHER };
    // The kinds the panel lists, in order.
    static constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 47, 48};

    explicit EditorRailItemController(EditorToggleManager& hub) : hub_(hub) {}

    void ChangeText(Field field, std::string_view text);
    void ChangeRemoveToggle(bool on) { _isRemove = on; }
    void ChangeKindToggle(int kind);  // a kind toggle turned on
    void ChangeOrderButton(int order);
    void OpenRailList() { shown_ = true; }
    void CloseButton();
    bool IsShown() const { return shown_; }

    RailProperty GetStatus() const { return {_powerValue, _isRemove, _orderValue, static_cast<EOneWay>(_raileKind)}; }
    int RailKind() const { return _raileKind; }
    engine::Color ImageTint() const;  // the order colour of the panel's rail images

    bool _isRemove = false;
    int _powerValue = 1;
    int _orderValue = 1;
    int _raileKind = 1;
    std::string powerText = "1";
    std::string orderText = "1";

private:
    EditorToggleManager& hub_;
    bool shown_ = false;
};

}  // namespace game
