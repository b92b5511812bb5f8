/*
 * Builds a banner holding both result texts, shows the one SetPopup picks and destroys itself
 * after its lifetime. The countdown begins in Start and doesn't depend on SetPopup.
 */
#include "_UI/Popup/GetItemPopup.h"

#include "_UI/Popup/PopupFrame.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void GetItemPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::BuildBanner(g, {760, 180}, "", {0, -300});
        auto* p = g.AddComponent<GetItemPopup>();
        auto* ok = UiFactory::Label(f.panel->gameObject(), "Success", "", {700, 120}, {0, 0}, 44);
        ok->SetTerm("GetItem_Success");
        auto* fail = UiFactory::Label(f.panel->gameObject(), "Fail", "", {700, 120}, {0, 0}, 44);
        fail->SetTerm("GetItem_Fail");
        // Both texts start hidden, so the banner stays blank until SetPopup is called with the
        // result.
        ok->gameObject()->SetActive(false);
        fail->gameObject()->SetActive(false);
        p->suceess = ok->gameObject();
        p->fail = fail->gameObject();
    });
}

void GetItemPopup::SetPopup(bool isOk) {
    if (engine::GameObject* g = suceess.get()) g->SetActive(isOk);
    if (engine::GameObject* g = fail.get()) g->SetActive(!isOk);
}

void GetItemPopup::Start() { StartCoroutine(RemoveLater()); }

// The wait belongs to this component, and the whole banner object goes with it.
engine::Routine GetItemPopup::RemoveLater() {
    co_await engine::WaitForSeconds(kLifetime);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
