#pragma once
// A control that runs its listeners when pressed and released over it.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button final : public Selectable {
public:
    UiEvent<> onClick;
    void OnUiClick() override { onClick.Invoke(); }
};

}  // namespace engine::ui
