#include "engine/SpritePainters.h"

#include <algorithm>

namespace engine {

std::unordered_map<std::string, SpritePainters::Painter>& SpritePainters::Registry() {
    static std::unordered_map<std::string, Painter> r;
    return r;
}

void SpritePainters::Register(const std::string& prefix, Painter p) { Registry()[prefix] = std::move(p); }

void SpritePainters::Paint(Draw2D& d, const std::string& id, const PaintArgs& a) {
    const auto colon = id.find(':');
    const std::string prefix = colon == std::string::npos ? id : id.substr(0, colon);
    auto it = Registry().find(prefix);
    if (it != Registry().end()) {
        it->second(d, id, a);
        return;
    }
    if (id.empty()) return;  // an empty picture shows nothing
    // A picture no painter knows: a small mark, so it is seen without hiding the board.
    d.FillCircle(a.center, std::min(a.size.x, a.size.y) * 0.12f, {a.tint.r, a.tint.g, a.tint.b, a.tint.a * 0.6f});
}

}  // namespace engine
