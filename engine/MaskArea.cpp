/*
 * Turns mask rectangles in world units into pixel boxes and paints pictures inside or outside
 * them. Collect gathers the rectangles from live objects, and the constructor snaps, merges and
 * projects them once. Paint then clips against the stored boxes, calling the painter once per
 * visible region, so the painter must give the same picture each time it runs.
 */
#include "engine/MaskArea.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteMask.h"

namespace engine {

namespace {

struct Span {
    float x0, y0, x1, y1;
};

// Edges that come from neighbouring cells differ in their last bits; a shared grid makes them
// one value, so touching rectangles merge and their pixel edges agree.
float Snap(float v) { return std::round(v * 1000.0f) / 1000.0f; }

// Joins rectangles that touch along a whole side: first into rows, then rows into blocks.
std::vector<Span> Merge(std::vector<Span> s) {
    // With rows set, rectangles of equal height range are joined along x; otherwise those of equal
    // width range along y. Four unit cells forming a 2 by 2 square become two 2 by 1 rows, then
    // one 2 by 2 block.
    auto pass = [](std::vector<Span> in, bool rows) {
        std::map<std::pair<float, float>, std::vector<Span>> groups;
        // The key compares floats exactly, so this relies on the edges having been snapped
        // beforehand.
        for (const Span& r : in) groups[rows ? std::make_pair(r.y0, r.y1) : std::make_pair(r.x0, r.x1)].push_back(r);
        std::vector<Span> out;
        for (auto& [key, list] : groups) {
            // Sorted by starting edge, a group needs one sweep: a rectangle that does not reach
            // the next one cannot reach later ones either.
            std::sort(list.begin(), list.end(), [rows](const Span& a, const Span& b) { return rows ? a.x0 < b.x0 : a.y0 < b.y0; });
            Span cur = list.front();
            for (size_t i = 1; i < list.size(); ++i) {
                const Span& n = list[i];
                const bool touches = rows ? n.x0 <= cur.x1 : n.y0 <= cur.y1;
                if (touches) {
                    // The maximum matters when the next rectangle ends inside the current one,
                    // which must not shrink.
                    if (rows) cur.x1 = std::max(cur.x1, n.x1);
                    else cur.y1 = std::max(cur.y1, n.y1);
                } else {
                    out.push_back(cur);
                    cur = n;
                }
            }
            out.push_back(cur);
        }
        return out;
    };
    return pass(pass(std::move(s), true), false);
}

MaskArea::Box Intersect(const MaskArea::Box& a, const MaskArea::Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool Empty(const MaskArea::Box& b) { return b.x1 <= b.x0 || b.y1 <= b.y0; }

}  // namespace

MaskArea::MaskArea(std::vector<Rect> world, const RenderView& view) {
    std::vector<Span> spans;
    for (const Rect& r : world)
        if (r.width > 0 && r.height > 0)
            spans.push_back({Snap(r.x), Snap(r.y), Snap(r.x + r.width), Snap(r.y + r.height)});
    if (spans.empty()) return;
    for (const Span& s : Merge(std::move(spans))) {
        // World y points up and pixel y down, so the top-left pixel corner comes from the larger
        // world y.
        const Vec2 topLeft = view.WorldToPixel({s.x0, s.y1});
        const Vec2 bottomRight = view.WorldToPixel({s.x1, s.y0});
        const Box b{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                    static_cast<int>(std::lround(bottomRight.x)), static_cast<int>(std::lround(bottomRight.y))};
        // A sliver whose edges round to the same pixel covers nothing and is dropped.
        if (!Empty(b)) boxes_.push_back(b);
    }
}

MaskArea MaskArea::Collect(const RenderView& view) {
    std::vector<Rect> world;
    Runtime::Get().ForEachLiveObject([&](GameObject& g) {
        for (SpriteMask* m : g.GetComponents<SpriteMask>()) {
            if (!m->enabled() || m->IsPendingDestroy()) continue;
            const Vec3 p = g.position();
            const Vec3 k = g.lossyScale();
            // The absolute value keeps a mirrored (negative) scale from giving a negative size,
            // which the constructor would discard.
            const float w = std::fabs(m->size.x * k.x), h = std::fabs(m->size.y * k.y);
            world.push_back({p.x - w / 2, p.y - h / 2, w, h});
        }
    });
    return MaskArea(std::move(world), view);
}

void MaskArea::Paint(Draw2D& d, SpriteMaskInteraction how, const Box& bounds, const std::function<void()>& paint) const {
    if (how == SpriteMaskInteraction::None) return paint();
    std::vector<Box> touching;
    for (const Box& b : boxes_)
        if (!Empty(Intersect(b, bounds))) touching.push_back(b);
    if (how == SpriteMaskInteraction::VisibleInsideMask) {
        for (const Box& b : touching)
            if (Intersect(b, bounds) == bounds) return paint();  // wholly inside one piece
        // Each piece shows its own part of the picture; when none touches the bounds, nothing is
        // painted.
        for (const Box& b : touching) {
            d.SetClip(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
            paint();
        }
        d.ClearClip();
        return;
    }
    // Outside: cut the picture's bounds along every edge of the pieces it meets and paint the
    // cells that no piece covers.
    if (touching.empty()) return paint();
    // For bounds 0..10 on both axes and a piece at x 4..6 over the full height, xs becomes 0, 4,
    // 6, 10 and ys stays 0, 10: the cells at x 0..4 and 6..10 are painted, the middle one is
    // skipped.
    std::vector<int> xs{bounds.x0, bounds.x1}, ys{bounds.y0, bounds.y1};
    for (const Box& b : touching) {
        for (int x : {b.x0, b.x1})
            if (x > bounds.x0 && x < bounds.x1) xs.push_back(x);
        for (int y : {b.y0, b.y1})
            if (y > bounds.y0 && y < bounds.y1) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    // Pieces often share an edge; a repeated cut would make cells of zero width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const Box cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
            // The cuts follow every piece edge within the bounds, so a cell lies either wholly in
            // a piece or wholly outside it, and a containment test is enough.
            const bool covered = std::any_of(touching.begin(), touching.end(), [&](const Box& b) {
                return cell.x0 >= b.x0 && cell.x1 <= b.x1 && cell.y0 >= b.y0 && cell.y1 <= b.y1;
            });
            if (covered) continue;
            d.SetClip(cell.x0, cell.y0, cell.x1 - cell.x0, cell.y1 - cell.y0);
            paint();
        }
    d.ClearClip();
}

}  // namespace engine
