#pragma once
// The palette's icons for the panels: each sprite painted once into a small texture of the
// renderer the panels draw with, kept by sprite, turn and tint.

#include <map>
#include <string>
#include <tuple>

#include "engine/Sprite.h"
#include "engine/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace app {

class EditorIcons {
public:
    static constexpr int kSize = 64;  // pixels of each icon texture

    explicit EditorIcons(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~EditorIcons();
    EditorIcons(const EditorIcons&) = delete;
    EditorIcons& operator=(const EditorIcons&) = delete;

    // The icon's texture; null for no sprite or when the renderer cannot draw into textures.
    SDL_Texture* Get(const engine::SpritePtr& sprite, float rotation = 0, engine::Color tint = {1, 1, 1, 1});

private:
    using Key = std::tuple<std::string, int, int>;  // id, turn, packed tint
    SDL_Renderer* renderer_;
    std::map<Key, SDL_Texture*> textures_;
};

}  // namespace app
