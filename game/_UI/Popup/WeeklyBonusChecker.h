#pragma once
// Sits on a day's cover of the login calendar and passes the stamp animation's event on.

#include <string>

#include "_UI/Popup/WeeklyBonusPop.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class WeeklyBonusChecker : public engine::Component {
public:
    static constexpr const char* kEvent = "CheckAnimationEnd";

    engine::Handle<WeeklyBonusPop> weeklyBonusPop;

    void CheckAnimationEnd() {
        if (WeeklyBonusPop* p = weeklyBonusPop.get()) p->CheckAnimationEnd();
    }
    void OnEvent(const std::string& event, const std::string&) override {
        if (event == kEvent) CheckAnimationEnd();
    }
};

}  // namespace game
