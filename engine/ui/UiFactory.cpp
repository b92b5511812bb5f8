/*
 * Builds ready-made interface pieces in code. Node creates a child with a RectTransform, the other
 * makers that take a parent add graphics and controls on top of it, and the composite ones then
 * wire those parts into the control's handles. Sizes inside a control follow from the size passed
 * in, and the returned component is there for the caller to adjust.
 */
#include "engine/ui/UiFactory.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

// The object is created without a parent, so CanvasesInOrder counts it as a root and sorts it by
// this order.
Canvas* UiFactory::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* g = GameObject::Create(name);
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->fitSafeArea = true;
    g->AddComponent<RectTransform>()->Stretch();
    return c;
}

RectTransform* UiFactory::Node(GameObject* parent, const std::string& name, Vec2 size, Vec2 offset) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->At({0.5f, 0.5f}, size, offset);
    return rt;
}

Image* UiFactory::Blocker(GameObject* parent, const std::string& name, Color color) {
    RectTransform* rt = Node(parent, name);
    // Replaces the centred placement from Node with one that fills the parent.
    rt->Stretch();
    auto* im = rt->gameObject()->AddComponent<Image>();
    im->color = color;
    return im;
}

Image* UiFactory::Panel(GameObject* parent, const std::string& name, Vec2 size, Vec2 offset, Color color,
                        float cornerRadius) {
    auto* im = Node(parent, name, size, offset)->gameObject()->AddComponent<Image>();
    im->color = color;
    im->cornerRadius = cornerRadius;
    return im;
}

Image* UiFactory::Picture(GameObject* parent, const std::string& name, const std::string& spriteId, Vec2 size,
                          Vec2 offset) {
    auto* im = Node(parent, name, size, offset)->gameObject()->AddComponent<Image>();
    im->SetSprite(spriteId);
    // Keeps a decorative picture from taking presses meant for what lies beneath it.
    im->raycastTarget = false;
    return im;
}

Text* UiFactory::Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                       Vec2 offset, float fontSize, Color color) {
    auto* t = Node(parent, name, size, offset)->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

Button* UiFactory::MakeButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 size,
                              Vec2 offset, bool translate, Color color) {
    // Proportions follow the height: 80 units give a corner radius of 24 and a font size of 33.6.
    Image* bg = Panel(parent, name, size, offset, color, size.y * 0.3f);
    GameObject* g = bg->gameObject();
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = bg;
    Text* t = Label(g, "Label", label, {size.x - 24, size.y - 12}, {0, 0}, size.y * 0.42f, {1, 1, 1, 1});
    // The label doubles as the term; SetTerm replaces the literal that Label has just set.
    if (translate) t->SetTerm(label);
    return b;
}

Toggle* UiFactory::MakeToggle(GameObject* parent, const std::string& name, const std::string& label, Vec2 size,
                              Vec2 offset, ToggleGroup* group) {
    RectTransform* rt = Node(parent, name, size, offset);
    GameObject* g = rt->gameObject();
    // The whole row takes the pointer; the box shows the state.
    auto* hit = g->AddComponent<Image>();
    // Zero alpha hides the image but does not stop hits, since Hits looks at enabled and
    // raycastTarget and not at the colour.
    hit->color = {0, 0, 0, 0};
    const float box = size.y;
    // For a 300 by 40 row the box is centred at -130 and covers -150..-110; the label, 244 wide
    // and centred at 24, covers -98..146.
    Image* frame = Panel(g, "Box", {box, box}, {-size.x / 2 + box / 2, 0}, {1, 1, 1, 1}, box * 0.2f);
    frame->raycastTarget = false;
    Image* mark = Panel(frame->gameObject(), "Checkmark", {box * 0.6f, box * 0.6f}, {0, 0},
                        {0.3f, 0.62f, 0.28f, 1}, box * 0.12f);
    mark->raycastTarget = false;
    // Must match the toggle's initial off value: Change returns early when nothing changes, so it
    // would not hide the mark later.
    mark->gameObject()->SetActive(false);
    Label(g, "Label", label, {size.x - box - 16, size.y}, {box / 2 + 8, 0}, size.y * 0.5f)->alignment =
        Text::Align::Left;
    auto* t = g->AddComponent<Toggle>();
    // Left empty, Target() would look on the row itself, where the invisible image is, and the
    // tint would not show.
    t->targetGraphic = frame;
    t->graphic = mark;
    // The new toggle is still off, so joining turns no other toggle off.
    if (group) t->SetGroup(group);
    return t;
}

InputField* UiFactory::MakeInputField(GameObject* parent, const std::string& name, Vec2 size, Vec2 offset,
                                      const std::string& placeholder) {
    Image* bg = Panel(parent, name, size, offset, {1, 1, 1, 1}, 12);
    GameObject* g = bg->gameObject();
    auto* f = g->AddComponent<InputField>();
    f->targetGraphic = bg;
    // The placeholder and the text get the same rectangle, so one appears exactly where the other
    // would.
    Text* ph = Label(g, "Placeholder", placeholder, {size.x - 24, size.y - 8}, {0, 0}, size.y * 0.5f,
                     {0.55f, 0.55f, 0.55f, 1});
    ph->alignment = Text::Align::Left;
    Text* tx = Label(g, "Text", "", {size.x - 24, size.y - 8}, {0, 0}, size.y * 0.5f);
    tx->alignment = Text::Align::Left;
    // A long entry stays on one line instead of wrapping at the field's width.
    tx->wrap = false;
    f->textComponent = tx;
    f->placeholder = ph;
    return f;
}

ScrollRect* UiFactory::MakeScrollView(GameObject* parent, const std::string& name, Vec2 size, Vec2 contentSize,
                                      Vec2 offset, bool vertical) {
    RectTransform* rt = Node(parent, name, size, offset);
    GameObject* g = rt->gameObject();
    auto* bg = g->AddComponent<Image>();
    bg->color = {0, 0, 0, 0.08f};
    RectTransform* view = Node(g, "Viewport");
    view->Stretch();
    // The mask sits on the viewport, above the content, so InsideMasks also rejects presses on
    // items scrolled out of view.
    view->gameObject()->AddComponent<RectMask>();
    RectTransform* content = Node(view->gameObject(), "Content", contentSize);
    // With y up, {0, 1} is the top left corner. Anchors and pivot share it, so position {0, 0}
    // lines up the two top left corners and the view opens at the start of its content.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->SetAnchoredPosition({0, 0});
    auto* sr = g->AddComponent<ScrollRect>();
    sr->viewport = view;
    sr->content = content;
    // One axis scrolls and the other is locked; MoveContent zeroes the locked one.
    sr->vertical = vertical;
    sr->horizontal = !vertical;
    return sr;
}

UiLine* UiFactory::Line(GameObject* parent, const std::string& name, Vec2 from, Vec2 to, float thickness,
                        Color color) {
    // The node has zero size, and the line's ends come from the two points, passed on unchanged.
    auto* l = Node(parent, name, {0, 0})->gameObject()->AddComponent<UiLine>();
    l->from = from;
    l->to = to;
    l->thickness = thickness;
    l->color = color;
    return l;
}

}  // namespace engine::ui
