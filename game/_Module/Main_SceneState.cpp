/*
 * Starts the app-open timer on entry and stops it on exit, if the manager still exists.
 */
#include "_Module/Main_SceneState.h"

#include "_Module/ADManager.h"

namespace game {

void Main_SceneState::Enter() {
    if (ADManager* m = manager_.get()) m->StartAppOpenTimer();
}

void Main_SceneState::Exit() {
    if (ADManager* m = manager_.get()) m->StopAppOpenTimer();
}

}  // namespace game
