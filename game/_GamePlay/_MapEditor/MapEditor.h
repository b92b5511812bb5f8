#pragma once
// The stage editor's scene manager. Board code only asks whether it is present (cells keep
// their hidden border lines in the editor); the stage-file save shows its save popup. The
// editor itself fills the rest of this class in.

#include <string>
#include <utility>

#include "_Module/Singleton.h"

namespace game {

class MapEditor : public Singleton<MapEditor> {
public:
    // Sets the save text and shows (value 1) or hides (value 0) the save popup.
    void SetSavePopup(int value, std::string text) {
        saveText_ = std::move(text);
        isSavePopupShown_ = value == 1;
    }

    const std::string& SaveText() const { return saveText_; }
    bool IsSavePopupShown() const { return isSavePopupShown_; }

private:
    std::string saveText_;
    bool isSavePopupShown_ = false;
};

}  // namespace game
