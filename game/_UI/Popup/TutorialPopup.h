#pragma once
// The tutorial book: one toggle per board element; the toggle that is on shows that element's
// picture and text. Opened from a tutorial page's "More" and from the settings popup. The
// board's swaps are locked while it is open.

#include <string>
#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class TutorialPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_Tutorial";

    std::vector<engine::Handle<engine::ui::Toggle>> Tutorials;
    engine::Handle<engine::ui::Text> _tutorialInfo;

    // The book's template: one toggle for every page with a text of its own (the two gear
    // pages share one).
    static void Register();
    // The pages the book holds, in toggle order.
    static std::vector<int> BookPages();

    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void PressedBackKey() override { OffPopupSetting(); }
    void OnButtonClick() override { PlayButtonSound(); }

    void SetTutorial(int num);  // nothing beyond the toggles
    void ChangeText(const std::string& TermName);
};

}  // namespace game
