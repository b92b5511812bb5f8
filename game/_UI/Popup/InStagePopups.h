#pragma once
// Registers the templates of the popups a stage opens while it is played: pause (normal and
// bonus), booster use and buy, the notices and the mission guide.

namespace game {

class InStagePopups {
public:
    static void Register();
};

}  // namespace game
