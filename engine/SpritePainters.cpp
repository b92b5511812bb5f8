#include "engine/SpritePainters.h"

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
    d.FillRoundRect(a.center, a.size * 0.9f, a.size.x * 0.1f, a.tint);
}

}  // namespace engine
