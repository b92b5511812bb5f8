#pragma once
// The stage editor's scene manager. Its presence marks the editor scene; the rest of the editor
// grows here. For now it only holds the save popup's state.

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
