#pragma once
// A software drawing target in memory (no display needed): draw with Draw2D, then read the
// pixels or save them as PNG.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Draw2D.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return draw_ != nullptr; }
    Draw2D& draw() { return *draw_; }
    int width() const { return w_; }
    int height() const { return h_; }
    std::vector<std::uint8_t> ReadRgba() const;
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

private:
    int w_, h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Draw2D> draw_;
};

}  // namespace engine
