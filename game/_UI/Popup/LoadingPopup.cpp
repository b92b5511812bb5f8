/*
 * Builds the dimmed loading screen and runs one coroutine that turns the picture and counts the
 * popup's lifetime. Start launches Spin, which ends when the object turns inactive or the lifetime
 * has run out and it closes the popup itself.
 */
#include "_UI/Popup/LoadingPopup.h"

#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void LoadingPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        auto* rt = g.AddComponent<engine::ui::RectTransform>();
        rt->Stretch();
        UiFactory::Blocker(&g, "Dim", {0, 0, 0, 0.4f});
        auto* p = g.AddComponent<LoadingPopup>();
        auto* picture = UiFactory::Panel(&g, "LoadingImage", {140, 140}, {0, 40}, {0.95f, 0.75f, 0.2f, 1}, 24);
        picture->raycastTarget = false;
        p->LoadingImage = picture->gameObject();
        UiFactory::Label(&g, "Label", "", {600, 80}, {0, -100}, 40, {1, 1, 1, 1})->SetTerm("Loading");
    });
}

void LoadingPopup::Start() {
    PopupSetting::Start();
    StartCoroutine(Spin());
}

engine::Routine LoadingPopup::Spin() {
    while (gameObject()->activeInHierarchy()) {
        co_await engine::WaitForSeconds(kStep);
        // The popup may have been hidden during the wait, so this is tested again before the
        // picture is touched.
        if (!gameObject()->activeInHierarchy()) break;
        if (engine::GameObject* image = LoadingImage.get())
            image->SetLocalRotationZ(image->localRotationZ() + kTurn);
        // A step counts as the wait plus one frame. At 60 frames a second that is about 0.217 s,
        // so the limit of 5 is passed on the 24th turn.
        waited += kStep + engine::Time::deltaTime();
        if (waited > kLifetime) {
            OffPopupSetting();
            co_return;
        }
    }
}

void LoadingPopup::OffPopupSetting() { CloseWith(""); }

}  // namespace game
