#pragma once
// The services that live for the whole run, made once on an object that survives scene loads:
// the data tables, the player data, sound, language, analytics, game services and the
// advertisement managers. This is what the boot scene sets up before the first stage; the
// desktop program and the headless runs both start here.

namespace game {

class ServicesBoot {
public:
    // Makes the services object (once per run) and loads data and player state.
    static void Run();
};

}  // namespace game
