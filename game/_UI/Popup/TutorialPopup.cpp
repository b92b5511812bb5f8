/*
 * Builds the tutorial book and switches its pages. BookPages decides which pages get a toggle, and
 * Register makes a toggle, a hidden picture and a TutorialToggleStatus for each. A change of
 * toggle reaches that status object, which shows or hides the picture and sends the term back
 * through ChangeText. Opening and SetTutorial therefore only switch a toggle on and leave the
 * display to its listener.
 */
#include "_UI/Popup/TutorialPopup.h"

#include <algorithm>

#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/TutoAnimController.h"
#include "_UI/Popup/TutorialToggleStatus.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::GameObject;
using engine::ui::UiFactory;

namespace {

constexpr int kColumns = 7;
constexpr float kCell = 112;

}  // namespace

// Keeps the first page of each distinct term, in page order. Of the 35 pages, page 34 repeats the
// "Gear" of page 33 and is dropped, which leaves 34.
std::vector<int> TutorialPopup::BookPages() {
    std::vector<int> pages;
    std::vector<std::string> seen;
    for (int page = 0; page < TutoAnimController::kTermPages; ++page) {
        const std::string term = TutoAnimController::TermOf(page);
        if (term.empty() || std::find(seen.begin(), seen.end(), term) != seen.end()) continue;
        seen.push_back(term);
        pages.push_back(page);
    }
    return pages;
}

void TutorialPopup::Register() {
    engine::Templates::Register(kTemplate, [](GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {980, 1560}, "Tutorial_Title");
        auto* book = g.AddComponent<TutorialPopup>();
        GameObject* panel = f.panel->gameObject();
        // The picture area: each page's picture lies here, shown while its toggle is on.
        auto* area = UiFactory::Panel(panel, "Pictures", {820, 420}, {0, 450}, {0.14f, 0.17f, 0.28f, 1}, 24);
        area->raycastTarget = false;
        auto* info = UiFactory::Label(panel, "TutorialInfo", "", {860, 170}, {0, 140}, 44);
        book->_tutorialInfo = info;
        GameObject* list = UiFactory::Node(panel, "Toggles", {kColumns * kCell, 5 * kCell}, {0, -360})->gameObject();
        auto* group = list->AddComponent<engine::ui::ToggleGroup>();
        const std::vector<int> pages = BookPages();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const int page = pages[i];
            const std::string term = TutoAnimController::TermOf(page);
            // Cells are centred on the list. Toggle 0 lands at x = (0 - 3) * 112 = -336, y = 2 *
            // 112 = 224, and toggle 33 (column 5, row 4) at x = 224, y = -224. The 34 toggles fill
            // five rows; a sixth would fall below the list's height.
            const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCell;
            const float y = (2 - static_cast<float>(i / kColumns)) * kCell;
            auto* toggle = UiFactory::MakeToggle(list, "Tutorial" + std::to_string(page), "",
                                                 {kCell - 12, kCell - 12}, {x, y}, group);
            // The page's number over its box (the box's check mark lies under it).
            UiFactory::Label(toggle->gameObject(), "Number", std::to_string(i + 1), {kCell - 12, kCell - 12}, {0, 0},
                             44, {0.2f, 0.16f, 0.12f, 1});
            // The page's picture (a numbered card standing in for the page's animation).
            auto* picture = UiFactory::Panel(area->gameObject(), "Picture" + std::to_string(page), {820, 420}, {0, 0},
                                             {0.2f, 0.24f, 0.38f, 1}, 24);
            picture->raycastTarget = false;
            UiFactory::Label(picture->gameObject(), "Number", std::to_string(i + 1), {300, 200}, {0, 0}, 150,
                             {1, 1, 1, 0.85f});
            // Pictures share one spot in the area, so each starts hidden and waits for its
            // toggle's listener.
            picture->gameObject()->SetActive(false);
            auto* status = toggle->gameObject()->AddComponent<TutorialToggleStatus>();
            status->_tutorialMaster = book;
            status->_activeObject = picture->gameObject();
            status->_toggle = toggle;
            engine::Handle<TutorialToggleStatus> handle(status);
            // The listener ignores its bool because OnClickToggle reads the state from the toggle
            // itself. The term is captured by value, as the loop's string is gone by the time a
            // click comes.
            toggle->onValueChanged.AddListener([handle, term](bool) {
                if (TutorialToggleStatus* s = handle.get()) s->OnClickToggle(term);
            });
            book->Tutorials.emplace_back(toggle);
        }
        book->Bind(f.closeButton, [book] { book->OffPopupSetting(); });
    });
}

void TutorialPopup::OnPopupSetting() {
    OpenCommon();  // the popup sound and the board's swaps locked
    // The book opens on its first page unless a page is already chosen.
    const bool chosen = std::any_of(Tutorials.begin(), Tutorials.end(),
                                    [](const auto& t) { return t.get() && t.get()->isOn(); });
    // With no toggle on, every picture is still hidden and the info text is empty, so page 0 is
    // switched on here.
    if (!chosen) SetTutorial(0);
}

void TutorialPopup::OffPopupSetting() {
    // A second press during the closing animation must not run CloseCommon or play the sound
    // again.
    if (IsClosing()) return;
    CloseCommon();
    PlayPopupSound();
    CloseWith("Off");
}

// The number is an index into Tutorials, not a page number. The two agree only while the single
// dropped page is the last one; removing an earlier duplicate would shift them apart.
void TutorialPopup::SetTutorial(int num) {
    if (num < 0 || static_cast<std::size_t>(num) >= Tutorials.size()) return;
    if (engine::ui::Toggle* t = Tutorials[static_cast<std::size_t>(num)].get()) t->SetIsOn(true);
}

void TutorialPopup::ChangeText(const std::string& TermName) {
    if (engine::ui::Text* t = _tutorialInfo.get()) t->SetTerm(TermName);
}

}  // namespace game
