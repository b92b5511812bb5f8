/*
 * Switches the two lists in opposite directions, so one look replaces the other; empty handles are
 * skipped.
 */
#include "_UI/City/ThemeController.h"

#include "engine/GameObject.h"

namespace game {

void ThemeController::SetObject(bool active) {
    for (auto& h : openObjects)
        if (engine::GameObject* g = h.get()) g->SetActive(active);
    for (auto& h : closeObjects)
        if (engine::GameObject* g = h.get()) g->SetActive(!active);
}

}  // namespace game
