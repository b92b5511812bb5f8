#pragma once
// An animation event that removes its own object ("Destroy").

#include <string>

#include "engine/Component.h"

namespace game {

class DestroyEventScript : public engine::Component {
public:
    void Destroy();
    void OnEvent(const std::string& event, const std::string& arg) override;
};

}  // namespace game
