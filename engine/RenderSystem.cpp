/*
 * Draws the world's sprites, texts, lines and trails in one sorted pass. It gathers the drawable
 * components of live objects into items, keeps those in the asked order range, sorts them back to
 * front and paints each by its kind, sprites through the masks collected for the view. Sorting
 * layers are a shared list of names, whose positions decide which layer is drawn first.
 */
#include "engine/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/MaskArea.h"
#include "engine/Runtime.h"
#include "engine/SpritePainters.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/TrailRenderer.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

// Adds up the local z rotations through all parents: a child at 15 under a parent at 30 gives 45.
float WorldRotation(const GameObject* g) {
    float r = 0;
    for (; g; g = g->parent()) r += g->localRotationZ();
    return r;
}

// One thing to draw, with its sort keys; exactly one of the four pointers is set. They are
// borrowed from live components, so an item must not outlive the pass that made it.
struct Item {
    int layer;
    int order;
    float z;
    size_t seq;
    const SpriteRenderer* sprite;
    const TextMesh* text;
    const LineRenderer* line = nullptr;
    const TrailRenderer* trail = nullptr;
};

// A line as short segments, each in the gradient's colour at its middle. A material's
// "_MainTex" offset y moves a light band pattern along it (the lightning's flicker).
void DrawLine(Draw2D& d, const RenderView& view, const LineRenderer& l) {
    const int n = l.positionCount();
    if (n < 2) return;
    float total = 0;
    for (int i = 1; i < n; ++i) total += (l.GetPosition(i) - l.GetPosition(i - 1)).xy().Length();
    // All points coincide in x and y, and the division by total below would fail.
    if (total <= 0) return;
    const float ppu = view.PixelsPerUnit();
    const float scroll = l.material ? l.material->GetTextureOffset("_MainTex").y : 0.0f;
    constexpr int kPieces = 12;
    float walked = 0;
    for (int i = 1; i < n; ++i) {
        const Vec3 a = l.GetPosition(i - 1), b = l.GetPosition(i);
        const float len = (b - a).xy().Length();
        for (int k = 0; k < kPieces; ++k) {
            const float t0 = static_cast<float>(k) / kPieces, t1 = static_cast<float>(k + 1) / kPieces;
            // Share of the whole line's length at the middle of this piece. With two segments of
            // length 2, the first piece of the second gives (2 + 2/24) / 4, about 0.52. Width and
            // colour both follow it, so they run evenly however the points are spaced.
            const float along = (walked + len * (t0 + t1) / 2) / total;
            const float width = l.startWidth + (l.endWidth - l.startWidth) * along;
            if (width <= 0) continue;
            Color c = l.Evaluate(along);
            if (l.material) {
                // Three bands fit along the line, the first half of each lifted 35% towards white.
                // With no scroll, along 0.1 gives 0.3 and is lifted, while 0.2 gives 0.6 and is
                // not. A scroll change of 1/6 shifts the pattern by one whole band.
                const float band = std::fmod(along * 3 + scroll * 6, 1.0f);
                const float lift = band < 0.5f ? 0.35f : 0.0f;
                c = {c.r + (1 - c.r) * lift, c.g + (1 - c.g) * lift, c.b + (1 - c.b) * lift, c.a};
            }
            if (c.a <= 0) continue;
            d.Line(view.WorldToPixel((a + (b - a) * t0).xy()), view.WorldToPixel((a + (b - a) * t1).xy()),
                   std::max(1.0f, width * ppu), c);
        }
        walked += len;
    }
}

void DrawTrail(Draw2D& d, const RenderView& view, const TrailRenderer& t) {
    const auto& pts = t.points();
    if (pts.size() < 2) return;
    const float ppu = view.PixelsPerUnit();
    // At least 1 after the check above, so the division by it is sound.
    const float last = static_cast<float>(pts.size() - 1);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        // Five points give the four segments ages 0.75, 0.5, 0.25 and 0, so the trail fades and
        // changes width towards its old end.
        const float age = 1 - static_cast<float>(i) / last;  // 0 at the object, 1 at the oldest
        const float width = t.startWidth + (t.endWidth - t.startWidth) * age;
        if (width <= 0) continue;
        const Color c{t.color.r, t.color.g, t.color.b, t.color.a * (1 - age)};
        d.Line(view.WorldToPixel(pts[i - 1].position.xy()), view.WorldToPixel(pts[i].position.xy()),
               std::max(1.0f, width * ppu), c);
    }
}
}  // namespace

void RenderSystem::SetSortingLayers(std::vector<std::string> names) { Layers() = std::move(names); }

// An unknown name is treated as "Default", and as the first layer when the list has no "Default"
// either.
int RenderSystem::LayerIndex(const std::string& name) {
    const auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return it == l.end() ? 0 : static_cast<int>(it - l.begin());
}

void RenderSystem::DrawWorld(Draw2D& d, const RenderView& view, int fromOrder, int toOrder) {
    std::vector<Item> items;
    size_t seq = 0;
    const int defaultLayer = LayerIndex("Default");  // lines and trails draw in it
    Runtime::Get().ForEachLiveObject([&](GameObject& g) {
        for (const auto& c : g.components()) {
            // Disabled components and those waiting to be destroyed are left out.
            if (!c->enabled() || c->IsPendingDestroy()) continue;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (s->sprite)
                    items.push_back({LayerIndex(s->sortingLayerName), s->sortingOrder, g.position().z,
                                     seq++, s, nullptr});
            } else if (auto* t = dynamic_cast<const TextMesh*>(c.get())) {
                if (!t->text.empty())
                    items.push_back({LayerIndex(t->sortingLayerName), t->sortingOrder, g.position().z,
                                     seq++, nullptr, t});
            } else if (auto* l = dynamic_cast<const LineRenderer*>(c.get())) {
                items.push_back({defaultLayer, l->sortingOrder, 0, seq++, nullptr, nullptr, l});
            } else if (auto* tr = dynamic_cast<const TrailRenderer*>(c.get())) {
                items.push_back({defaultLayer, tr->sortingOrder, 0, seq++, nullptr, nullptr, nullptr, tr});
            }
        }
    });
    // The upper bound is excluded, so passes over 0 to 10 and 10 to 20 do not draw order 10 twice.
    std::erase_if(items, [&](const Item& it) { return it.order < fromOrder || it.order >= toOrder; });
    // Layer decides first, then order, then depth: z is negated so that larger z is drawn earlier
    // and z = 1 covers z = 5. std::sort is not stable, so seq settles ties by the order of
    // collection and equal items do not swap places.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::make_tuple(a.layer, a.order, -a.z, a.seq) <
               std::make_tuple(b.layer, b.order, -b.z, b.seq);
    });
    const float ppu = view.PixelsPerUnit();
    const MaskArea masks = MaskArea::Collect(view);
    for (const Item& it : items) {
        if (it.line) {
            DrawLine(d, view, *it.line);
            continue;
        }
        if (it.trail) {
            DrawTrail(d, view, *it.trail);
            continue;
        }
        // Lines and trails have been handled above, so the item is a sprite or else a text.
        const Component* c = it.sprite ? static_cast<const Component*>(it.sprite) : it.text;
        const GameObject* g = c->gameObject();
        const Vec3 pos = g->position();
        const Vec3 scale = g->lossyScale();
        const Vec2 center = view.WorldToPixel(pos.xy());
        if (it.sprite) {
            const SpriteRenderer* s = it.sprite;
            PaintArgs a{center,
                        {s->size.x * scale.x * ppu * (s->flipX ? -1.0f : 1.0f), s->size.y * scale.y * ppu},
                        WorldRotation(g), s->color};
            if (a.size.x < 0) a.size.x = -a.size.x;
            if (a.size.x < 0.5f || a.size.y < 0.5f || s->color.a <= 0) continue;
            // Painters may reach a little past the size, and the picture may be turned.
            const float reach = std::max(a.size.x, a.size.y) * 0.75f + 2;
            // A turned square reaches about 0.71 of its side from the centre, which the factor
            // 0.75 covers. A 100 by 40 sprite gets a reach of 77 pixels. Rounding outwards keeps
            // partly covered pixels inside the box.
            const MaskArea::Box bounds{static_cast<int>(std::floor(center.x - reach)), static_cast<int>(std::floor(center.y - reach)),
                                       static_cast<int>(std::ceil(center.x + reach)), static_cast<int>(std::ceil(center.y + reach))};
            masks.Paint(d, s->maskInteraction, bounds, [&] { SpritePainters::Paint(d, s->sprite->id(), a); });
        } else {
            const TextMesh* t = it.text;
            // Character size 1, font size 40, scale 1 and 10 pixels per unit give 40 pixels. Only
            // the vertical scale counts.
            const float px = t->characterSize * static_cast<float>(t->fontSize) * scale.y * ppu * 0.1f;
            if (px < 2 || t->color.a <= 0) continue;
            d.Text(t->text, center, px, t->color);
        }
    }
}

}  // namespace engine
