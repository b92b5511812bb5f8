#pragma once
// Draws the user interface over the scene: the root canvases in sorting order, each node
// before its children and the children in order, so the last child is on top. Images are
// their sprite's picture or a (rounded) panel, partly filled by their fill amount; texts
// are drawn with the desktop font, wrapped at the node's width and made smaller when they
// still do not fit (too many lines, or a line that cannot be broken: a long word, a script
// written without spaces); controls tint their target graphic by their state (hover, press,
// disabled); masks clip what is below them.

namespace engine {
class Draw2D;
}

namespace engine::ui {

class UiRenderer {
public:
    // `screenHeight` in pixels turns the user interface's y-up coordinates into the
    // drawing's y-down ones.
    static void DrawAll(Draw2D& d, int screenHeight);
};

}  // namespace engine::ui
