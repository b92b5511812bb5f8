#include "engine/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/MaskArea.h"
#include "engine/Runtime.h"
#include "engine/SpritePainters.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

float WorldRotation(const GameObject* g) {
    float r = 0;
    for (; g; g = g->parent()) r += g->localRotationZ();
    return r;
}

struct Item {
    int layer;
    int order;
    float z;
    size_t seq;
    const SpriteRenderer* sprite;
    const TextMesh* text;
};
}  // namespace

void RenderSystem::SetSortingLayers(std::vector<std::string> names) { Layers() = std::move(names); }

int RenderSystem::LayerIndex(const std::string& name) {
    const auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return it == l.end() ? 0 : static_cast<int>(it - l.begin());
}

void RenderSystem::DrawWorld(Draw2D& d, const RenderView& view) {
    std::vector<Item> items;
    size_t seq = 0;
    Runtime::Get().ForEachLiveObject([&](GameObject& g) {
        for (const auto& c : g.components()) {
            if (!c->enabled() || c->IsPendingDestroy()) continue;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (s->sprite)
                    items.push_back({LayerIndex(s->sortingLayerName), s->sortingOrder, g.position().z,
                                     seq++, s, nullptr});
            } else if (auto* t = dynamic_cast<const TextMesh*>(c.get())) {
                if (!t->text.empty())
                    items.push_back({LayerIndex(t->sortingLayerName), t->sortingOrder, g.position().z,
                                     seq++, nullptr, t});
            }
        }
    });
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::make_tuple(a.layer, a.order, -a.z, a.seq) <
               std::make_tuple(b.layer, b.order, -b.z, b.seq);
    });
    const float ppu = view.PixelsPerUnit();
    const MaskArea masks = MaskArea::Collect(view);
    for (const Item& it : items) {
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
            const MaskArea::Box bounds{static_cast<int>(std::floor(center.x - reach)), static_cast<int>(std::floor(center.y - reach)),
                                       static_cast<int>(std::ceil(center.x + reach)), static_cast<int>(std::ceil(center.y + reach))};
            masks.Paint(d, s->maskInteraction, bounds, [&] { SpritePainters::Paint(d, s->sprite->id(), a); });
        } else {
            const TextMesh* t = it.text;
            const float px = t->characterSize * static_cast<float>(t->fontSize) * scale.y * ppu * 0.1f;
            if (px < 2 || t->color.a <= 0) continue;
            d.Text(t->text, center, px, t->color);
        }
    }
}

}  // namespace engine
