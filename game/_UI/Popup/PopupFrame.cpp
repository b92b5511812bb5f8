/*
 * Assembles the shared node tree of popups and banners and attaches the timeline that animates it.
 * Both builders return plain pointers into that tree for the caller to fill in further, so these
 * are for use while building; components that live on keep handles instead.
 */
#include "_UI/Popup/PopupFrame.h"

#include "engine/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::ui::UiFactory;

PopupFrame PopupFrame::Build(engine::GameObject& root, engine::Vec2 size, const std::string& titleTerm,
                             bool withCloseButton, const std::string& timeline) {
    PopupFrame f;
    f.root = &root;
    auto* rt = root.GetComponent<engine::ui::RectTransform>();
    // A root that already has a RectTransform keeps it; one is added only when missing.
    if (!rt) rt = root.AddComponent<engine::ui::RectTransform>();
    rt->Stretch();
    // The backdrop is made before the panel so that the panel lies over it and its buttons stay
    // within reach.
    f.dim = UiFactory::Blocker(&root, "Dim");
    f.panel = UiFactory::Panel(&root, "Panel", size);
    engine::GameObject* panel = f.panel->gameObject();
    f.title = UiFactory::Label(panel, "Title", "", {size.x - 160, 110}, {0, size.y / 2 - 80}, 60);
    if (!titleTerm.empty()) f.title->SetTerm(titleTerm);
    if (withCloseButton)
        f.closeButton = UiFactory::MakeButton(panel, "CloseButton", "X", {96, 96}, {size.x / 2 - 70, size.y / 2 - 70},
                                              false, {0.85f, 0.3f, 0.25f, 1});
    engine::ui::UiStatePose::Attach(root, timeline, panel);
    return f;
}

PopupFrame PopupFrame::BuildBanner(engine::GameObject& root, engine::Vec2 size, const std::string& text,
                                   engine::Vec2 offset) {
    PopupFrame f;
    f.root = &root;
    auto* rt = root.GetComponent<engine::ui::RectTransform>();
    if (!rt) rt = root.AddComponent<engine::ui::RectTransform>();
    rt->Stretch();
    f.panel = UiFactory::Panel(&root, "Panel", size, offset, {0.1f, 0.1f, 0.18f, 0.85f});
    // Panels may take the pointer, so this is what lets presses reach the screen beneath the
    // banner.
    f.panel->raycastTarget = false;
    f.title = UiFactory::Label(f.panel->gameObject(), "Title", text, {size.x - 40, size.y - 20}, {0, 0}, 64,
                               {1, 0.9f, 0.3f, 1});
    engine::ui::UiStatePose::Attach(root, kTimeline, f.panel->gameObject());
    return f;
}

}  // namespace game
