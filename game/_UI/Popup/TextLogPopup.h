#pragma once
// The one-line message to the player (cloud save and load, advertisements): a term chosen by
// its code, an OK button. Code 1 (a cloud load succeeded) also puts the restored record to
// work: the spinner closes, the gold counters show the restored gold, the restored language
// applies and the world-map list is rebuilt. The back key and the button close it at once.

#include <string>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class TextLogPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_TextLog";
    // What the popup reads before a code sets a term (codes 6, 7 and unknown ones keep it).
    static constexpr const char* kTemplateTerm = "TextLog_Notice";

    engine::Handle<engine::ui::Text> _localization;

    static void Register();
    // The term of a message code; empty for a code that keeps the template's text.
    static std::string TermOf(int num);

    void SetString(int num);
    // A message of the popup's own (a term outside the code table).
    void SetMessageTerm(const std::string& term);

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override {}
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
