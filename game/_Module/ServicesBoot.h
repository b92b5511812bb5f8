#pragma once
// The services that live for the whole run, made once on an object that survives scene loads:
// the data tables, the player data, sound, language, the season pass, analytics, game services and the
// advertisement managers. The boot scene makes them and starts them one by one behind its
// loading gauge; a stage opened directly (and the headless runs) makes and starts them at once.

namespace engine {
class GameObject;
}

namespace game {

class ServicesBoot {
public:
    // Makes the services object and its components (once per run: null when it exists),
    // without reading anything yet. The advertisement managers start themselves.
    static engine::GameObject* Make();
    // Makes the services (once per run) and starts them in the boot's order.
    static void Run();

    // The boot's steps, each skipped when its service is missing.
    static void LoadPlayer();         // every persisted player value, before anything else
    static void StartGameServices();  // the game-services sign-in (automatic only after one before)
    static void LoadTables();         // every stage record and data table
    static void ApplyLanguage();      // the stored language, else the device's (stored back)
    static void StartSeasonPass();    // the season pass's 15-day check and its reward table
    static void StartRetention();     // the first-play date and the day of the first week
};

}  // namespace game
