/*
 * Mirrors GameServices::ShownScreen in a panel that is refilled only when the screen changes.
 * Build makes the fixed labels, the list node and the close button once; Update compares the
 * reported screen with shown_ and calls Show for a newly opened one. The contents are therefore a
 * snapshot: an achievement unlocked while the list is open appears at the next opening. Closing
 * goes through GameServices, and the next update hides the panel.
 */
#include "engine/TestServicesPresenter.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UiFactory.h"

namespace engine {

using ui::UiFactory;

namespace {

const Color kLight{0.95f, 0.95f, 0.98f, 1}, kDim{0.7f, 0.74f, 0.84f, 1}, kGold{1, 0.85f, 0.35f, 1};

// A null panel, an unknown child or a child without a Text leaves everything as it is.
void SetText(GameObject* panel, const char* child, const std::string& text) {
    GameObject* c = panel ? panel->FindChild(child) : nullptr;
    if (ui::Text* t = c ? c->GetComponent<ui::Text>() : nullptr) t->SetText(text);
}

}  // namespace

TestServicesPresenter* TestServicesPresenter::Install() {
    if (auto* existing = Runtime::Get().FindObjectOfType<TestServicesPresenter>()) return existing;
    Canvas* canvas = UiFactory::MakeCanvas("TestGameServices", kCanvasOrder);
    canvas->fitSafeArea = true;
    GameObject::DontDestroyOnLoad(canvas->gameObject());
    return canvas->gameObject()->AddComponent<TestServicesPresenter>();
}

void TestServicesPresenter::Awake() { Build(); }

void TestServicesPresenter::Build() {
    ui::Image* panel = UiFactory::Blocker(gameObject(), "ServicesScreen", {0.07f, 0.08f, 0.13f, 0.97f});
    GameObject* p = panel->gameObject();
    UiFactory::Label(p, "Title", "", {960, 130}, {0, 720}, 88, kLight);
    UiFactory::Label(p, "Note", "", {900, 120}, {0, 590}, 38, kDim);
    // Holds only the achievement rows, so Show can empty it without touching the title, note or
    // button.
    list_ = UiFactory::Node(p, "List", {1000, 840}, {0, 60})->gameObject();
    ui::Button* close = UiFactory::MakeButton(p, "Close", "Close", {420, 130}, {0, -640}, false,
                                              {0.45f, 0.47f, 0.55f, 1});
    close->onClick.AddListener([] { GameServices::CloseScreen(); });
    p->SetActive(false);
    panel_ = p;
}

void TestServicesPresenter::Show(GameServices::Screen screen) {
    GameObject* p = panel_.get();
    GameObject* list = list_.get();
    if (!p || !list) return;
    while (list->childCount() > 0) {
        GameObject* row = list->GetChild(0);
        // Detaching is what lowers childCount and ends the loop, whenever Destroy takes effect.
        row->SetParent(nullptr);
        GameObject::Destroy(row);
    }
    const char* standIn = "the game's local stand-in for the game-services platform";
    if (screen == GameServices::Screen::Leaderboard) {
        SetText(p, "Title", "Leaderboard");
        SetText(p, "Note", std::string("No scores are kept: this is ") + standIn + ".");
        // The list was emptied above, so no achievement rows remain under the leaderboard text.
        return;
    }
    const auto& entries = GameServices::DescribedAchievements();
    int unlocked = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool on = GameServices::IsUnlocked(entries[i].id);
        unlocked += on ? 1 : 0;
        // Entries fill a column from top to bottom before the next one starts: entry 13 gives
        // column 13 / 11 = 1 and row 13 % 11 = 2, so x is 250 and y is 380 - 152 = 228.
        const int column = static_cast<int>(i) / kRowsPerColumn;
        const int row = static_cast<int>(i) % kRowsPerColumn;
        const float x = column == 0 ? -250.0f : 250.0f;
        // Row 0 lies at 380 and row 10 at 380 - 760 = -380, so a full column is balanced around 0.
        const float y = 380.0f - 76.0f * static_cast<float>(row);
        UiFactory::Label(list, "Row" + std::to_string(i), (on ? "\u2713 " : "\u2013 ") + entries[i].title,
                         {480, 70}, {x, y}, 40, on ? kGold : kDim);
    }
    SetText(p, "Title", "Achievements");
    SetText(p, "Note", std::to_string(unlocked) + " of " + std::to_string(entries.size()) +
                           " unlocked" + (GameServices::IsAuthenticated() ? "" : " (signed out)") +
                           ". Shown by " + standIn + ".");
}

void TestServicesPresenter::Update() {
    const GameServices::Screen screen = GameServices::ShownScreen();
    if (screen == shown_) return;
    shown_ = screen;
    // Filled before the panel is activated, so an opening screen does not show the previous
    // contents. A direct change from one screen to another also passes here and refills the panel.
    if (screen != GameServices::Screen::None) Show(screen);
    if (GameObject* p = panel_.get()) p->SetActive(screen != GameServices::Screen::None);
}

}  // namespace engine
