#pragma once
// Abstract base of every piece component; it has no members of its own.

#include "engine/Component.h"

namespace game {

class Block : public engine::Component {
public:
    ~Block() override = 0;
};

inline Block::~Block() = default;

}  // namespace game
