#include "engine/Draw2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

const char* FontPath(bool bold) {
    static const char* regular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                    "/usr/share/fonts/TTF/DejaVuSans.ttf"};
    static const char* heavy[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"};
    for (const char* p : bold ? heavy : regular)
        if (SDL_RWops* f = SDL_RWFromFile(p, "rb")) {
            SDL_RWclose(f);
            return p;
        }
    return nullptr;
}
}  // namespace

Draw2D::Draw2D(SDL_Renderer* r) : r_(r) {
    if (!TTF_WasInit()) TTF_Init();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

Draw2D::~Draw2D() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

void Draw2D::Clear(Color c) {
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(r_);
}

void Draw2D::SetClip(int x, int y, int width, int height) {
    const SDL_Rect r{x, y, std::max(1, width), std::max(1, height)};
    SDL_RenderSetClipRect(r_, &r);
}

void Draw2D::ClearClip() { SDL_RenderSetClipRect(r_, nullptr); }

void Draw2D::FillPolygon(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3) return;
    SDL_Color s = ToSdl(c);
    std::vector<SDL_Vertex> verts;
    verts.reserve(pts.size());
    for (const Vec2& p : pts) verts.push_back({{p.x, p.y}, s, {0, 0}});
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(i));
        idx.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(r_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void Draw2D::FillRect(Vec2 c, Vec2 size, Color col) {
    const float hx = size.x / 2, hy = size.y / 2;
    FillPolygon({{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}},
                col);
}

void Draw2D::FillRoundRect(Vec2 c, Vec2 size, float radius, Color col) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    if (radius <= 0.5f) return FillRect(c, size, col);
    std::vector<Vec2> pts;
    const float hx = size.x / 2 - radius, hy = size.y / 2 - radius;
    const Vec2 corners[] = {{c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}, {c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 6; ++i) {
            float a = (k * 90 + i * 15) * kPi / 180.0f;
            pts.push_back({corners[k].x + std::cos(a) * radius, corners[k].y + std::sin(a) * radius});
        }
    FillPolygon(pts, col);
}

void Draw2D::FrameRect(Vec2 c, Vec2 size, float t, Color col) {
    const float hx = size.x / 2, hy = size.y / 2;
    FillRect({c.x, c.y - hy + t / 2}, {size.x, t}, col);
    FillRect({c.x, c.y + hy - t / 2}, {size.x, t}, col);
    FillRect({c.x - hx + t / 2, c.y}, {t, size.y - 2 * t}, col);
    FillRect({c.x + hx - t / 2, c.y}, {t, size.y - 2 * t}, col);
}

void Draw2D::FillCircle(Vec2 c, float radius, Color col) {
    const int n = std::clamp(static_cast<int>(radius), 12, 48);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
    }
    FillPolygon(pts, col);
}

void Draw2D::Ring(Vec2 c, float radius, float t, Color col) {
    const int n = std::clamp(static_cast<int>(radius), 12, 48);
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(n);
        float ro = radius, ri = std::max(0.0f, radius - t);
        FillPolygon({{c.x + std::cos(a0) * ri, c.y + std::sin(a0) * ri},
                     {c.x + std::cos(a0) * ro, c.y + std::sin(a0) * ro},
                     {c.x + std::cos(a1) * ro, c.y + std::sin(a1) * ro},
                     {c.x + std::cos(a1) * ri, c.y + std::sin(a1) * ri}},
                    col);
    }
}

void Draw2D::Line(Vec2 a, Vec2 b, float t, Color col) {
    Vec2 d = b - a;
    float len = d.Length();
    if (len <= 0) return;
    Vec2 n{-d.y / len * t / 2, d.x / len * t / 2};
    FillPolygon({a + n, b + n, b - n, a - n}, col);
}

TTF_Font* Draw2D::Font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (const char* path = FontPath(bold)) f = TTF_OpenFont(path, px);
    if (!f) Log::Warn("No font for text drawing ({})", TTF_GetError());
    fonts_[key] = f;
    return f;
}

void Draw2D::Text(const std::string& text, Vec2 anchor, float pixelHeight, Color c, Align align,
                  bool bold) {
    if (text.empty()) return;
    TTF_Font* f = Font(std::max(6, static_cast<int>(pixelHeight)), bold);
    if (!f) return;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, text.c_str(), ToSdl(c));
    if (!surf) return;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
    SDL_FRect dst{anchor.x, anchor.y - static_cast<float>(surf->h) / 2, static_cast<float>(surf->w),
                  static_cast<float>(surf->h)};
    if (align == Align::Center) dst.x -= dst.w / 2;
    if (align == Align::Right) dst.x -= dst.w;
    if (tex) {
        SDL_RenderCopyF(r_, tex, nullptr, &dst);
        SDL_DestroyTexture(tex);
    }
    SDL_FreeSurface(surf);
}

}  // namespace engine

namespace engine {

float Draw2D::TextWidth(const std::string& text, float pixelHeight, bool bold) {
    if (text.empty()) return 0;
    TTF_Font* f = Font(std::max(6, static_cast<int>(pixelHeight)), bold);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}


}  // namespace engine
