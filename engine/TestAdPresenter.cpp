/*
 * Polls AdMediation on every update and makes the panel and the banner match what it reports.
 * Install sets the show length and finds or creates the one presenter; Awake builds both pieces
 * hidden, and Update shows, fills or hides them. Control runs back only through AdMediation: the
 * close button ends the show there, and the panel disappears once an update finds no current show.
 * The child names given in Build are the keys Update uses to find the labels, so the two must stay
 * the same.
 */
#include "engine/TestAdPresenter.h"

#include <cmath>

#include "engine/AdMediation.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UiFactory.h"

namespace engine {

using ui::Image;
using ui::UiFactory;

namespace {

const char* Kind(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::AppOpen:
            return "App open";
        case AdFormat::Banner:
            return "Banner";
    }
    return "";
}

}  // namespace

TestAdPresenter* TestAdPresenter::Install(float seconds) {
    // Set before the early return, so a later Install keeps the existing presenter but still
    // changes the show length.
    AdMediation::SetShowSeconds(seconds);
    if (auto* existing = Runtime::Get().FindObjectOfType<TestAdPresenter>()) return existing;
    Canvas* canvas = UiFactory::MakeCanvas("TestAdvertising", kCanvasOrder);
    canvas->fitSafeArea = true;
    GameObject::DontDestroyOnLoad(canvas->gameObject());
    return canvas->gameObject()->AddComponent<TestAdPresenter>();
}

void TestAdPresenter::Awake() { Build(); }

void TestAdPresenter::Build() {
    GameObject* root = gameObject();
    Image* panel = UiFactory::Blocker(root, "TestAd", {0.07f, 0.08f, 0.13f, 0.97f});
    GameObject* p = panel->gameObject();
    const Color light{0.95f, 0.95f, 0.98f, 1}, dim{0.7f, 0.74f, 0.84f, 1};
    UiFactory::Label(p, "Title", "Test advertisement", {960, 140}, {0, 360}, 96, light);
    // Empty here because the text depends on the running show; Update fills this label and the
    // countdown.
    UiFactory::Label(p, "Kind", "", {960, 80}, {0, 240}, 56, dim);
    UiFactory::Label(p, "Note", "Nothing is advertised here: this is the game's local stand-in "
                                "for an advertising service.",
                     {860, 200}, {0, 60}, 42, dim);
    UiFactory::Label(p, "Countdown", "", {960, 90}, {0, -140}, 52, light);
    ui::Button* close = UiFactory::MakeButton(p, "Close", "Close", {420, 130}, {0, -360}, false,
                                              {0.45f, 0.47f, 0.55f, 1});
    // Captures nothing, so the listener does not depend on this component's lifetime.
    close->onClick.AddListener([] { AdMediation::CloseShown(); });
    p->SetActive(false);
    panel_ = p;

    // Thin, at the top centre where the banner is created.
    Image* banner = UiFactory::Panel(root, "TestBanner", {900, 64}, {0, 0}, {0.9f, 0.9f, 0.92f, 0.9f}, 10);
    banner->raycastTarget = false;  // a banner never takes the pointer
    banner->gameObject()->GetComponent<ui::RectTransform>()->At({0.5f, 1}, {900, 64}, {0, -34});
    UiFactory::Label(banner->gameObject(), "Label", "Test banner (no real advertisement)", {880, 56},
                     {0, 0}, 32, {0.25f, 0.25f, 0.3f, 1});
    banner->gameObject()->SetActive(false);
    banner_ = banner->gameObject();
}

// Does nothing when the panel, the child or its Text is absent. The comparison matters because
// Update calls this on every pass of a show, while the text changes about once a second.
void TestAdPresenter::SetText(const std::string& child, const std::string& text) {
    GameObject* p = panel_.get();
    GameObject* c = p ? p->FindChild(child) : nullptr;
    if (ui::Text* t = c ? c->GetComponent<ui::Text>() : nullptr) {
        if (t->text() != text) t->SetText(text);
    }
}

void TestAdPresenter::Update() {
    const auto show = AdMediation::CurrentShow();
    if (GameObject* p = panel_.get()) {
        if (p->activeSelf() != show.has_value()) p->SetActive(show.has_value());
        if (show) {
            // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only when no time remains.
            const int left = static_cast<int>(std::ceil(show->secondsLeft));
            SetText("Kind", Kind(show->format));
            SetText("Countdown", show->format == AdFormat::Rewarded
                                     ? "Watch " + std::to_string(left) + " s more for the reward"
                                     : "Ends in " + std::to_string(left) + " s");
            if (GameObject* close = p->FindChild("Close")) {
                // The caption is a child of the button, so it is looked up from there instead of
                // through SetText, which starts at the panel.
                if (auto* label = close->FindChild("Label")) {
                    const std::string want =
                        show->format == AdFormat::Rewarded ? "Close (no reward)" : "Close";
                    auto* t = label->GetComponent<ui::Text>();
                    if (t && t->text() != want) t->SetText(want);
                }
            }
        }
    }
    if (GameObject* b = banner_.get()) {
        // A full-screen show hides the banner even while AdMediation still reports it visible; it
        // comes back when the show ends.
        const bool visible = AdMediation::VisibleBanner().has_value() && !show;
        if (b->activeSelf() != visible) b->SetActive(visible);
    }
}

}  // namespace engine
