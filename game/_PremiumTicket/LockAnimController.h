#pragma once
// Hands the season popup's unlock-banner events to the popup: the level-up's end, the unlock
// sound and the premium track's unlock.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class PrimiumTicketPopup;

class LockAnimController : public engine::Component {
public:
    engine::Handle<PrimiumTicketPopup> primiumTicketPopup;  // empty: the one in the scene

    void OnEvent(const std::string& event, const std::string& arg) override;
};

}  // namespace game
