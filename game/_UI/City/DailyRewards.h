#pragma once
// The lobby's daily and timed rewards on the main scene: the login calendar, the roulette, the
// daily gifts, hot time, the free-gold buttons, the world-map advertisement reward, the
// rewarded-advertisement button and the gold display in the top bar.

namespace game {

class DailyRewards {
public:
    // Registers the popup templates and the main scene's build steps that add the widgets.
    static void Register();
};

}  // namespace game
