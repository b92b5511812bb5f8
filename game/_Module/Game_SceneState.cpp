/*
 * Starts both advertisement timers and counts a stage on entry, then stops the timers on exit;
 * without a manager, neither does anything.
 */
#include "_Module/Game_SceneState.h"

#include "_Module/ADManager.h"

namespace game {

void Game_SceneState::Enter() {
    ADManager* m = manager_.get();
    if (!m) return;
    m->StartAppOpenTimer();
    m->StartInterstitialTimer();
    m->CountStagePlayed();
}

void Game_SceneState::Exit() {
    ADManager* m = manager_.get();
    if (!m) return;
    m->StopAppOpenTimer();
    m->StopInterstitialTimer();
}

}  // namespace game
