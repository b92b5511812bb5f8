/*
 * Sets up the scene from the player's progress. While the tutorial is due, Start hides the bottom
 * bar and shows the dim; ShowTutorialPopup, called by IntroController, then opens the popup
 * itself.
 */
#include "_UI/City/MainSceneController.h"

#include "_Small Function/PlayerData.h"
#include "engine/GameObject.h"

namespace game {

void MainSceneController::Start() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    if (player->PresentLevel() == kTutorialLevel && !player->IsTutoBonusStageBox()) SetTutorial(true);
    if (player->PresentLevel() >= kPackageLevel)
        if (engine::GameObject* p = packageButton.get()) p->SetActive(true);
}

void MainSceneController::SetTutorial(bool value) {
    for (auto& h : tutorial_bonus_disableObjects)
        if (engine::GameObject* g = h.get()) g->SetActive(!value);
    // The dim over the map fades in and out with the tutorial.
    if (engine::ui::Image* fade = ImageFade.get()) fade->gameObject()->SetActive(value);
    // Switching the tutorial on leaves the popup closed, since ShowTutorialPopup opens it
    // separately.
    if (!value)
        if (engine::GameObject* p = mainTutoPopup.get()) p->SetActive(false);
}

void MainSceneController::ShowTutorialPopup() {
    PlayerData* player = PlayerData::GetInstance();
    engine::GameObject* popup = mainTutoPopup.get();
    // Repeats Start's condition, because callers ask on each arrival, whether or not the tutorial
    // is due.
    if (!popup || !player || player->IsTutoBonusStageBox() || player->PresentLevel() != kTutorialLevel) return;
    popup->SetActive(true);
    player->SetIsTutoBonusStageBox(true);  // shown once
}

}  // namespace game
