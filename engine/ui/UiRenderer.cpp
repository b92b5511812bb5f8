/*
 * Walks the node tree of each active canvas and turns its images, texts and lines into Draw2D
 * calls. DrawAll makes one Painter per call and hands it the canvases in order; Painter::Node
 * resolves a node's rectangle, draws its graphics, pushes a clip if the node is a mask, then
 * recurses into the children and takes the clip off again. The clip stack is the only state
 * carried between nodes, so pushes and pops must pair up. Rectangles stay in y-up screen pixels
 * until they are drawn, and are flipped to y-down there.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Draw2D.h"
#include "engine/GameObject.h"
#include "engine/SpritePainters.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiLine.h"

namespace engine::ui {

namespace {

constexpr float kPi = 3.14159265f;

struct Painter {
    Draw2D& d;
    float screenH;
    // Each entry is already cut to the one before it, so the last alone is the clip in force;
    // empty means no clip.
    std::vector<Rect> clips;  // screen pixels, y up

    // Middle of a y-up rectangle in y-down coordinates: with screenH 1000, y 100 and height 50,
    // the result's y is 1000 - 125 = 875.
    Vec2 Center(const Rect& r) const { return {r.x + r.width / 2, screenH - (r.y + r.height / 2)}; }

    void Clip(const Rect& r) {
        d.SetClip(static_cast<int>(r.x), static_cast<int>(screenH - (r.y + r.height)),
                  static_cast<int>(r.width + 0.5f), static_cast<int>(r.height + 0.5f));
    }
    void ApplyClip() {
        if (clips.empty()) return d.ClearClip();
        Clip(clips.back());
    }

    static Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

    Color Tinted(const GameObject& g, const Graphic& gr, float alpha) const {
        Color c = gr.color;
        // A control's target graphic follows the control's state.
        for (const GameObject* o = &g; o; o = o->parent()) {
            bool done = false;
            for (auto* sel : o->GetComponents<Selectable>())
                if (sel->Target() == &gr) {
                    c = Mul(c, sel->StateTint());
                    done = true;
                }
            if (done || o == &g) break;
        }
        c.a *= alpha;
        return c;
    }

    void DrawImage(const Image& im, const Rect& r, Color c, float scale) {
        if (c.a <= 0) return;
        Rect area = r;
        const float fill = std::clamp(im.fillAmount, 0.0f, 1.0f);
        if (fill <= 0) return;
        // Only the size shrinks while x and y stay, so a horizontal fill grows from the left edge
        // and a vertical one from the bottom, y being up.
        if (im.fillMethod == Image::FillMethod::Horizontal) area.width *= fill;
        if (im.fillMethod == Image::FillMethod::Vertical) area.height *= fill;
        if (im.fillMethod == Image::FillMethod::Radial360 && fill < 1) {
            // A pie from the top, clockwise.
            const Vec2 ctr = Center(r);
            // Half the diagonal reaches the corners, so the pie covers the whole rectangle and the
            // clip to r trims the rest.
            const float rad = std::sqrt(r.width * r.width + r.height * r.height) / 2;
            Clip(r);
            // 48 triangles make a full turn: a fill of 0.25 gives 12 of 7.5 degrees each. Without
            // the minimum of 2, a tiny fill would round down to none and draw nothing.
            const int steps = std::max(2, static_cast<int>(48 * fill));
            for (int i = 0; i < steps; ++i) {
                const float a0 = -kPi / 2 + 2 * kPi * fill * static_cast<float>(i) / static_cast<float>(steps);
                const float a1 = -kPi / 2 + 2 * kPi * fill * static_cast<float>(i + 1) / static_cast<float>(steps);
                d.FillPolygon({ctr, {ctr.x + std::cos(a0) * rad, ctr.y + std::sin(a0) * rad},
                               {ctr.x + std::cos(a1) * rad, ctr.y + std::sin(a1) * rad}},
                              c);
            }
            ApplyClip();
            return;
        }
        if (im.sprite && !im.sprite->id().empty()) {
            Vec2 size{area.width, area.height};
            // The picture takes a square of the shorter side: an area of 200 by 100 gives 100 by
            // 100, centred.
            if (im.preserveAspect) size.x = size.y = std::min(size.x, size.y);
            SpritePainters::Paint(d, im.sprite->id(), {Center(area), size, 0, c});
            return;
        }
        d.FillRoundRect(Center(area), {area.width, area.height}, im.cornerRadius * scale, c);
    }

    // Words wrapped at `width` pixels; explicit line feeds kept.
    std::vector<std::string> Lines(const std::string& text, float px, bool bold, float width, bool wrap) {
        std::vector<std::string> out;
        std::istringstream paragraphs(text);
        std::string para;
        while (std::getline(paragraphs, para)) {
            // A paragraph that fits is kept as written, blank ones included; a wrapped one loses
            // its runs of spaces, since its words are read apart and joined by single spaces.
            if (!wrap || width <= 0 || d.TextWidth(para, px, bold) <= width) {
                out.push_back(para);
                continue;
            }
            std::istringstream words(para);
            std::string word, line;
            while (words >> word) {
                const std::string tryLine = line.empty() ? word : line + " " + word;
                // The check for an empty line lets a word that is too wide stand alone, without a
                // blank line before it; DrawText then shrinks the font.
                if (!line.empty() && d.TextWidth(tryLine, px, bold) > width) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = tryLine;
                }
            }
            out.push_back(line);
        }
        return out;
    }

    void DrawText(const Text& t, const Rect& r, Color c, float scale) {
        const std::string& s = t.text();
        if (s.empty() || c.a <= 0) return;
        float px = t.fontSize * scale;
        auto lines = Lines(s, px, t.bold, r.width, t.wrap);
        // Shrink to fit when the lines are too many for the height, or a line that cannot be
        // broken (one long word, or a script written without spaces) is wider than the node.
        const float lineH = 1.2f;
        auto widest = [&] {
            float w = 0;
            for (const auto& line : lines) w = std::max(w, d.TextWidth(line, px, t.bold));
            return w;
        };
        // Each round cuts the size by a tenth and wraps again, as smaller text may need fewer
        // lines. Three lines at 40 pixels need 144, over the 132 allowed for a height of 120; at
        // 36 they need 129.6 against 130.8 and fit. The loop ends once the size is 8 or less, even
        // if the text is still too big.
        while (px > 8 && (static_cast<float>(lines.size()) * px * lineH > r.height + px * 0.3f ||
                          (r.width > 0 && widest() > r.width + 1))) {
            px *= 0.9f;
            lines = Lines(s, px, t.bold, r.width, t.wrap);
        }
        const float total = static_cast<float>(lines.size()) * px * lineH;
        const Vec2 ctr = Center(r);
        // Middle of the first line, with the block centred on the node: two lines at 50 pixels are
        // 60 high each, so they sit 30 above and 30 below the centre.
        float y = ctr.y - total / 2 + px * lineH / 2;
        const auto align = t.alignment == Text::Align::Left    ? Draw2D::Align::Left
                           : t.alignment == Text::Align::Right ? Draw2D::Align::Right
                                                               : Draw2D::Align::Center;
        const float x = align == Draw2D::Align::Left    ? r.x
                        : align == Draw2D::Align::Right ? r.x + r.width
                                                        : ctr.x;
        for (const auto& line : lines) {
            d.Text(line, {x, y}, px, c, align, t.bold);
            y += px * lineH;
        }
    }

    void Node(const GameObject& g) {
        if (!g.activeSelf() || g.IsPendingDestroy()) return;
        const auto* rt = g.GetComponent<RectTransform>();
        Rect local;
        UiFrame frame;
        // A node without a resolved rectangle draws nothing itself, but its children are still
        // visited.
        const bool placed = rt && rt->Resolve(&local, &frame);
        bool clipped = false;
        if (placed) {
            const Rect r = frame.Apply(local);
            const float alpha = CanvasGroup::AlphaOf(&g);
            const float scale = std::abs(frame.scale.y);
            for (const auto& comp : g.components()) {
                const auto* gr = dynamic_cast<const Graphic*>(comp.get());
                if (!gr || !gr->enabled() || comp->IsPendingDestroy()) continue;
                const Color c = Tinted(g, *gr, alpha);
                if (const auto* im = dynamic_cast<const Image*>(gr)) DrawImage(*im, r, c, scale);
                else if (const auto* tx = dynamic_cast<const Text*>(gr)) DrawText(*tx, r, c, scale);
                else if (const auto* ln = dynamic_cast<const UiLine*>(gr)) {
                    // The line's ends are offsets from the pivot, so the pivot's place in the
                    // local rectangle is added before the frame maps them to the screen.
                    const Vec2 pv{local.x + local.width * rt->pivot.x, local.y + local.height * rt->pivot.y};
                    const Vec2 a = frame.Apply(pv + ln->from), b = frame.Apply(pv + ln->to);
                    d.Line({a.x, screenH - a.y}, {b.x, screenH - b.y}, ln->thickness * scale, c);
                }
            }
            // Comes after the node's own graphics, so a mask clips what is below the node but not
            // the node itself.
            if (const auto* m = g.GetComponent<RectMask>(); m && m->enabled()) {
                Rect clip = r;
                if (!clips.empty()) {
                    const Rect& o = clips.back();
                    const float x0 = std::max(clip.x, o.x), y0 = std::max(clip.y, o.y);
                    const float x1 = std::min(clip.x + clip.width, o.x + o.width);
                    const float y1 = std::min(clip.y + clip.height, o.y + o.height);
                    // Masks that do not overlap give a size of zero, not a negative one.
                    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
                clips.push_back(clip);
                ApplyClip();
                clipped = true;
            }
        }
        for (int i = 0; i < g.childCount(); ++i) Node(*g.GetChild(i));
        if (clipped) {
            clips.pop_back();
            ApplyClip();
        }
    }
};

}  // namespace

void UiRenderer::DrawAll(Draw2D& d, int screenHeight) {
    Painter p{d, static_cast<float>(screenHeight), {}};
    for (Canvas* c : UiEvents::CanvasesInOrder()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        p.Node(*c->gameObject());
    }
    // Leaves no clip behind for whatever is drawn next.
    d.ClearClip();
}

}  // namespace engine::ui
