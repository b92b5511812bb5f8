/*
 * Registers three banner templates that differ only in name and text; each built object gets the
 * same component.
 */
#include "_UI/Popup/ComboPopup.h"

#include "_UI/Popup/PopupFrame.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace game {

void ComboPopup::Register() {
    const struct {
        const char* name;
        const char* text;
    } banners[] = {{"Popup_Combo_Nice", "Nice!"}, {"Popup_Combo_Perfect", "Perfect!"},
                   {"Popup_Combo_Fantastic", "Fantastic!"}};
    for (const auto& b : banners) {
        // The lambda captures its own string, so it keeps no reference to the local array.
        const std::string text = b.text;
        engine::Templates::Register(b.name, [text](engine::GameObject& g) {
            PopupFrame::BuildBanner(g, {720, 200}, text, {0, 300});
            g.AddComponent<ComboPopup>();
        });
    }
}

}  // namespace game
