/*
 * Holds three replaceable callbacks through which game code reaches stage skip, the pause popup
 * and the save notice without depending on who provides them. Each slot starts empty, and an empty
 * slot does nothing or answers false.
 */
#include "_Module/ServiceSeams.h"

namespace game {

// A function-local static is built on first use, so a setter works even during static
// initialisation.
std::function<bool()>& ServiceSeams::SkipSlot() {
    static std::function<bool()> probe;
    return probe;
}

bool ServiceSeams::IsStageSkipOn() {
    const auto& probe = SkipSlot();
    return probe && probe();
}

void ServiceSeams::SetStageSkipProbe(std::function<bool()> probe) { SkipSlot() = std::move(probe); }

std::function<void()>& ServiceSeams::PauseSlot() {
    static std::function<void()> opener;
    return opener;
}

void ServiceSeams::OpenPausePopup() {
    if (const auto& opener = PauseSlot()) opener();
}

void ServiceSeams::SetPausePopupOpener(std::function<void()> opener) { PauseSlot() = std::move(opener); }

std::function<void(const std::string&)>& ServiceSeams::SaveNoticeSlot() {
    static std::function<void(const std::string&)> shower;
    return shower;
}

void ServiceSeams::ShowSaveNotice(const std::string& text) {
    if (const auto& shower = SaveNoticeSlot()) shower(text);
}

void ServiceSeams::SetSaveNoticeShower(std::function<void(const std::string&)> shower) {
    SaveNoticeSlot() = std::move(shower);
}

// Empties the slots, returning each call to its default.
void ServiceSeams::Reset() {
    SkipSlot() = nullptr;
    PauseSlot() = nullptr;
    SaveNoticeSlot() = nullptr;
}

}  // namespace game
