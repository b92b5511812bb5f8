/*
 * Pairs an in-memory SDL surface with a software renderer that draws into it, then copies the
 * pixels out for reading or saving.
 */
#include "engine/OffscreenCanvas.h"

#include <SDL2/SDL.h>

#include "engine/Log.h"
#include "engine/PngWriter.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas(int width, int height) : w_(width), h_(height) {
    // RGBA32 means bytes in the order R, G, B, A on any endianness, so rows can be copied out
    // unchanged.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Log::Error("Offscreen surface failed: {}", SDL_GetError());
        // Returning early leaves draw_ null, which is how ok() reports the failure.
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error("Software renderer failed: {}", SDL_GetError());
        return;
    }
    draw_ = std::make_unique<Draw2D>(renderer_);
}

OffscreenCanvas::~OffscreenCanvas() {
    // Users go before what they use: the Draw2D, then its renderer, then the surface.
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::vector<std::uint8_t> OffscreenCanvas::ReadRgba() const {
    std::vector<std::uint8_t> out;
    if (!surface_) return out;
    // SDL batches draw calls; without the flush, the latest ones could be absent from the pixels.
    SDL_RenderFlush(renderer_);
    out.resize(static_cast<size_t>(w_) * h_ * 4);
    SDL_LockSurface(surface_);
    for (int y = 0; y < h_; ++y) {
        // Rows are stepped by pitch because a surface may pad them beyond width * 4 bytes; the
        // output is tightly packed.
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        std::copy(row, row + w_ * 4, out.begin() + static_cast<long>(y) * w_ * 4);
    }
    SDL_UnlockSurface(surface_);
    return out;
}

bool OffscreenCanvas::SavePng(const std::string& path, std::string* error) const {
    return PngWriter::Write(path, w_, h_, ReadRgba(), error);
}

}  // namespace engine
