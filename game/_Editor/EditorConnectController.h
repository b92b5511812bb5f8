#pragma once
// The rope panel: a rope piece's hit points, its one-way direction and its order. Every change
// ends in a rope brush: CONNECTION with those hit points and the extra value
// order * 100 + direction.

#include <string>
#include <string_view>

#include "_Module/EOneWay.h"
#include "engine/Vector.h"

namespace game {

class EditorToggleManager;

class EditorConnectController {
public:
    enum class Field { HP, OTHER };

    explicit EditorConnectController(EditorToggleManager& hub) : hub_(hub) {}

    void ChangeText(Field field, std::string_view text);
    void ChangeOrderButton(int order);
    void ChangeToggle(EOneWay direction);  // a direction toggle turned on
    void OpenConnectionList() { shown_ = true; }
    void CloseButton();
    bool IsShown() const { return shown_; }
    engine::Color ImageTint() const;

    int _hpValue = 1;
    int _orderValue = 1;
    EOneWay _direction = EOneWay::NONE;
    std::string hpText = "1";

private:
    void Select(bool setKindFirst);

    EditorToggleManager& hub_;
    bool shown_ = false;
};

}  // namespace game
