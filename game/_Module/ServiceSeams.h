#pragma once
// The stage and its popups as the services in this folder see them (they may not include the
// stage manager or the popup layer):
//   - the chosen stage's number, kept here; StageManager::StageNumber names this same value;
//   - the stage's skip flag: the stage manager installs a probe of it when it wakes; with
//     nothing installed (no stage running) the stage is not skipping;
//   - the pause popup: a popup manager installs its opener when it wakes; with nothing
//     installed (no popup layer) nothing opens;
//   - the editor's save notice: the stage editor installs it when it wakes; with nothing
//     installed (no editor) the stage file writer only logs.

#include <functional>
#include <string>

namespace game {

class ServiceSeams {
public:
    // The stage chosen to be played, handed from scene to scene.
    static inline int StageNumber = 0;

    // The stage's skip mode; off when no stage is running.
    static bool IsStageSkipOn();
    static void SetStageSkipProbe(std::function<bool()> probe);

    // Opens the scene's pause popup (the advertisements pause a stage they come back to).
    static void OpenPausePopup();
    static void SetPausePopupOpener(std::function<void()> opener);

    // The editor's notice of a stage file save ("Saved" or the error text).
    static void ShowSaveNotice(const std::string& text);
    static void SetSaveNoticeShower(std::function<void(const std::string&)> shower);

    // Back to nothing installed (tests); the stage number is reset with the process-wide values.
    static void Reset();

private:
    static std::function<bool()>& SkipSlot();
    static std::function<void()>& PauseSlot();
    static std::function<void(const std::string&)>& SaveNoticeSlot();
};

}  // namespace game
