/*
 * Paints a sprite into a small square texture the first time it is asked for and hands the same
 * texture back for later requests with an equal key. The textures belong to this object, so a
 * pointer from Get is good only until the destructor runs.
 */
#include "app/EditorIcons.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

EditorIcons::~EditorIcons() {
    for (auto& [key, t] : textures_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* EditorIcons::Get(const engine::SpritePtr& sprite, float rotation, engine::Color tint) {
    if (!sprite || !renderer_) return nullptr;
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const int packed = (channel(tint.r) << 24) | (channel(tint.g) << 16) | (channel(tint.b) << 8) | channel(tint.a);
    // The turn is rounded to a whole number, so 89.6 and 90.2 share the icon painted for whichever
    // came first.
    const Key key{sprite->id(), static_cast<int>(std::lround(rotation)), packed};
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, kSize, kSize);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, t);
        {
            engine::Draw2D d(renderer_);
            d.Clear({0, 0, 0, 0});
            const float half = kSize / 2.0f;
            engine::SpritePainters::Paint(d, sprite->id(), {{half, half}, {kSize * 0.9f, kSize * 0.9f}, rotation, tint});
        }
        // The caller may be in the middle of a frame, so its own target goes back.
        SDL_SetRenderTarget(renderer_, previous);
    }
    // A failed creation is stored as null too and is not tried again for that key.
    textures_[key] = t;
    return t;
}

}  // namespace app
