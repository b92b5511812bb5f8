#pragma once
// One palette list of the editor: the colour list (which also shows the drop directions, the
// chosen cell kind or the barricade sides), the hit-point list, or the object palette. It
// writes the author's choice into the selection hub and refills itself when the hub asks;
// the window draws its entries and forwards the clicks.
//
// Sections: opening; object palette choice; plain choice; colour refills and choice;
// hit-point refill and choice.

#include <optional>
#include <vector>

#include "_Module/ExceptionList.h"
#include "_UI/TogglesStatus.h"

namespace game {

class EditorToggleManager;

class ToggleListControll {
public:
    ToggleListControll(EditorToggleManager& hub, int entries);

    // --- opening (the head's switch)
    bool IsOpen() const { return isOpen_; }
    void SetOpen(bool open);
    // Open: every entry with a value is shown; closed: every entry hidden.
    void OnClickToggleButton();

    // --- object palette: the on entry (set with SetOn first) becomes the selection
    void ChangeToggleObjectValue();
    // --- plain choice of a colour, hit-point, direction or cell-kind entry
    void ChangeToggleValue();

    // --- colour refills and choice
    void ChangeObjectValueColor(const std::vector<ColorAndSprite>& pairs);
    void ChangeObjectValueColor(const ColorAndSprite& pair, int count, int index, ExceptionList exception);
    void ChangeObjectValueColor();

    // --- hit points
    void ChangeObjectValueHP(int count);
    void ChangeObjectValueHP();

    // The entries, in order; SetOn turns one on and the others off (a toggle group).
    std::vector<TogglesStatus>& Entries() { return entries_; }
    const std::vector<TogglesStatus>& Entries() const { return entries_; }
    void SetOn(int index);
    // A click on an entry: it turns on, then the list's choice operation runs.
    enum class Role { OBJECT, COLOR, HP };
    void Click(int index, Role role);

    // The head: the chosen entry's picture or number.
    engine::SpritePtr masterSprite;
    std::string masterText;
    float masterRotation = 0;
    // Where the check mark sits (-1: nowhere) and its own turn.
    int checkIndex = -1;
    float checkRotation = 0;

private:
    int FirstOn() const;
    void Check(int index) { checkIndex = index; }

    EditorToggleManager& hub_;
    std::vector<TogglesStatus> entries_;
    bool isOpen_ = true;
};

}  // namespace game
