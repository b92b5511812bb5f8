/*
 * Closing first ends the tutorial on the main scene's controller, if that still exists, and then
 * destroys the popup's own object.
 */
#include "_UI/City/MainTutoPopup.h"

#include "_UI/City/MainSceneController.h"
#include "engine/GameObject.h"

namespace game {

void MainTutoPopup::OffPopupSetting() {
    if (MainSceneController* main = mainSceneController.get()) main->SetTutorial(false);
    engine::GameObject::Destroy(gameObject());
}

void MainTutoPopup::BindClose(engine::ui::Button* close) {
    Bind(close, [this] { OffPopupSetting(); }, true);
}

}  // namespace game
