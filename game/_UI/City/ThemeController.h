#pragma once
// One theme of the theme popup: its open and its closed look.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class ThemeController : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> openObjects;
    std::vector<engine::Handle<engine::GameObject>> closeObjects;

    void SetObject(bool active);
};

}  // namespace game
