#pragma once
// The language chooser: one toggle per language, in the order of the language numbers (the
// toggle at position i stands for language i + 1), each object named after the platform's
// name of that device language. Opening switches on the stored language's toggle; with none
// stored (or a stored number outside the table) the device language's toggle by its name,
// the first when none matches, and that number is stored. Switching a toggle on applies and
// stores its language.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class LanguagePopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_Language";

    std::vector<engine::Handle<engine::GameObject>> _language;

    static void Register();
    // The toggle position (0-based) opening selects for a stored number and a device language
    // name: the stored number when it is in the table, else the first object of that name,
    // else 0.
    static int ChosenIndex(int storedNumber, const std::vector<std::string>& objectNames,
                           const std::string& deviceLanguageName);

    void LanguageSave(engine::ui::Toggle* toggle);

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
