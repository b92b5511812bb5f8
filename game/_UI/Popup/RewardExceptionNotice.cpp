/*
 * Builds the notice shown when an advertisement gives no reward: a full-screen dim, a panel with
 * two texts and an OK button. With no popup class behind it, the button's own listener plays the
 * sound and destroys the root, and there is no closing animation.
 */
#include "_UI/Popup/RewardExceptionNotice.h"

#include "_Module/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void RewardExceptionNotice::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        g.AddComponent<engine::ui::RectTransform>()->Stretch();
        UiFactory::Blocker(&g, "Dim");
        engine::GameObject* panel = UiFactory::Panel(&g, "Panel", {860, 560})->gameObject();
        UiFactory::Label(panel, "Text0", "", {760, 120}, {0, 130}, 42)->SetTerm("NoReward_0");
        UiFactory::Label(panel, "Text1", "", {760, 100}, {0, 10}, 36)->SetTerm("NoReward_1");
        auto* ok = UiFactory::MakeButton(panel, "OK", "OK", {320, 110}, {0, -170}, true, {0.98f, 0.6f, 0.15f, 1});
        // Stands in for the check that PopupSetting::Bind makes elsewhere: if the notice is
        // already gone, the handle is empty and nothing is destroyed twice.
        engine::Handle<engine::GameObject> self(&g);
        ok->onClick.AddListener([self] {
            if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->ButtonPush);
            if (engine::GameObject* notice = self.get()) engine::GameObject::Destroy(notice);
        });
    });
}

}  // namespace game
