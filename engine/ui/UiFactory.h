#pragma once
// Shorthands that build the usual nodes in code (there are no scene files): each makes a new
// object under `parent`, appended last (so on top of its siblings), with a RectTransform
// anchored at the parent's centre unless said otherwise, and returns the main component.
// Sizes and positions are reference units of the canvas.

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiLine.h"

namespace engine::ui {

class UiFactory {
public:
    // A root canvas object (in the active scene), fitted to the safe area.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
    // A bare node.
    static RectTransform* Node(GameObject* parent, const std::string& name, Vec2 size = {100, 100},
                               Vec2 offset = {0, 0});
    // A node that fills its parent and takes the pointer (a popup's backdrop): nothing below it
    // can be pressed. Colour as given (alpha 0 for an invisible blocker).
    static Image* Blocker(GameObject* parent, const std::string& name, Color color = {0, 0, 0, 0.6f});
    // A (rounded) panel; it takes the pointer, so presses on it do not reach what is beneath.
    static Image* Panel(GameObject* parent, const std::string& name, Vec2 size, Vec2 offset = {0, 0},
                        Color color = {0.96f, 0.94f, 0.9f, 1}, float cornerRadius = 36);
    static Image* Picture(GameObject* parent, const std::string& name, const std::string& spriteId,
                          Vec2 size, Vec2 offset = {0, 0});
    // A literal text; SetTerm on the result for a translated one.
    static Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                       Vec2 offset = {0, 0}, float fontSize = 44, Color color = {0.2f, 0.16f, 0.12f, 1});
    // A rounded button with a centred label (its Text is the child "Label"); the label shows
    // `term` translated when `translate`, else as it stands.
    static Button* MakeButton(GameObject* parent, const std::string& name, const std::string& label,
                              Vec2 size, Vec2 offset = {0, 0}, bool translate = false,
                              Color color = {0.36f, 0.72f, 0.32f, 1});
    // A box with a check mark (child "Checkmark") and a label to its right.
    static Toggle* MakeToggle(GameObject* parent, const std::string& name, const std::string& label,
                              Vec2 size, Vec2 offset = {0, 0}, ToggleGroup* group = nullptr);
    static InputField* MakeInputField(GameObject* parent, const std::string& name, Vec2 size,
                                      Vec2 offset = {0, 0}, const std::string& placeholder = {});
    // A scroll view (the node) with a clipping "Viewport" and its "Content", whose size is
    // `contentSize`; content starts at the top-left.
    static ScrollRect* MakeScrollView(GameObject* parent, const std::string& name, Vec2 size,
                                      Vec2 contentSize, Vec2 offset = {0, 0}, bool vertical = true);
    static UiLine* Line(GameObject* parent, const std::string& name, Vec2 from, Vec2 to,
                        float thickness = 6, Color color = {1, 1, 1, 1});
};

}  // namespace engine::ui
