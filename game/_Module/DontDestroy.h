#pragma once
// Keeps its object alive across every later scene load, from its start.

#include "engine/Component.h"

namespace game {

class DontDestroy : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
