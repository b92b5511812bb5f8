#pragma once
// The action an opener hands a popup to run once the popup has closed (the limited offer
// opened from the shops and the fail result carries on with the button's own work). The
// popup reads it from its object and runs it when its closing ends; Run() clears it, so it
// runs at most once.

#include <functional>

#include "engine/Component.h"

namespace game {

class PopupCompletion : public engine::Component {
public:
    std::function<void()> complated_ev;
    void Run() {
        auto fn = std::move(complated_ev);
        complated_ev = nullptr;
        if (fn) fn();
    }
};

}  // namespace game
