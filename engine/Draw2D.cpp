/*
 * Draws shapes and text through an SDL renderer that it uses but does not destroy. Shapes are
 * reduced to convex point lists, which FillPolygon sends as triangles. Text is split into runs,
 * each given to a font from a fallback chain, and the rendered runs are joined on one surface and
 * drawn as a temporary texture. Text and TextWidth share the same face lookup, run split and
 * shaping setup, so measuring follows drawing. Font handles belong to fonts_ until the destructor
 * closes them; the face lists in faces_ only borrow them.
 */
#include "engine/Draw2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/TextRuns.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Channels are clamped before scaling, so a value outside 0 to 1 cannot wrap around in the byte.
// Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The test is opening the file for reading, so one that exists but cannot be read also counts as
// not installed.
bool Installed(const std::string& path) {
    if (SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb")) {
        SDL_RWclose(f);
        return true;
    }
    return false;
}

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans";
const std::string kNoto = "/usr/share/fonts/truetype/noto/NotoSans";
const std::string kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK";

// The face of the CJK collection whose letter forms suit the language.
long CjkFace(const std::string& language) {
    if (language == "Korean") return 1;
    if (language == "Chinese (SW)") return 2;
    if (language == "Chinese (TW)") return 3;
    // Languages without a CJK script land here too, because the collection is part of every chain.
    return 0;  // Japanese forms
}
}  // namespace

Draw2D::Draw2D(SDL_Renderer* r) : r_(r) {
    if (!TTF_WasInit()) TTF_Init();
    // Fills without a texture use the renderer's draw blend mode; without this a colour's alpha
    // would have no effect.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

// Null entries are fonts that failed to open. This must run before SDL_ttf is shut down, since it
// closes fonts.
Draw2D::~Draw2D() {
    for (auto& [file, sizes] : fonts_)
        for (auto& [px, f] : sizes)
            if (f) TTF_CloseFont(f);
}

// The same four files are in every chain and only their order changes. Order matters because the
// first font that has a letter draws it: in Korean text a Latin letter comes from the CJK font if
// it has one, not from DejaVu.
std::vector<Draw2D::FontFile> Draw2D::FontChain(const std::string& language, bool bold) {
    const std::string weight = bold ? "-Bold" : "-Regular";
    const FontFile dejavu{kDejaVu + (bold ? "-Bold.ttf" : ".ttf"), 0, "Latn"};
    const FontFile cjk{kNotoCjk + weight + ".ttc", CjkFace(language), "Hani"};
    const FontFile thai{kNoto + "Thai" + weight + ".ttf", 0, "Thai"};
    const FontFile arabic{kNoto + "Arabic" + weight + ".ttf", 0, "Arab"};
    std::vector<FontFile> chain;
    if (language == "Korean" || language == "Japanese" || language == "Chinese (SW)" || language == "Chinese (TW)")
        chain = {cjk, dejavu, thai, arabic};
    else if (language == "Thai")
        chain = {thai, dejavu, cjk, arabic};
    else if (language == "Arabic")
        chain = {arabic, dejavu, cjk, thai};
    else
        chain = {dejavu, cjk, thai, arabic};
    // Static, so a missing path is warned about once per run of the program, however many
    // languages and sizes ask for it.
    static std::set<std::string> logged;
    std::vector<FontFile> installed;
    for (const auto& f : chain) {
        if (Installed(f.path)) {
            installed.push_back(f);
        } else if (logged.insert(f.path).second) {
            Log::Warn("Font file '{}' is missing; its letters fall back to DejaVu", f.path);
        }
    }
    return installed;
}

void Draw2D::Clear(Color c) {
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(r_);
}

void Draw2D::SetClip(int x, int y, int width, int height) {
    // A zero or negative side is raised to 1, so SDL is not handed an empty rectangle and a
    // collapsed area still lets a one-pixel strip through.
    const SDL_Rect r{x, y, std::max(1, width), std::max(1, height)};
    SDL_RenderSetClipRect(r_, &r);
}

void Draw2D::ClearClip() { SDL_RenderSetClipRect(r_, nullptr); }

// Builds a fan of triangles around point 0, which fills the outline correctly only when it is
// convex. Four points give (0,1,2) and (0,2,3). Fewer than three points draw nothing.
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
    // The radius is capped at half the shorter side so that opposite arcs meet without crossing: a
    // 100 by 20 box with radius 15 gets 10.
    radius = std::min({radius, size.x / 2, size.y / 2});
    if (radius <= 0.5f) return FillRect(c, size, col);
    std::vector<Vec2> pts;
    const float hx = size.x / 2 - radius, hy = size.y / 2 - radius;
    // Corner k must match the quarter circle that starts at k * 90 degrees. With y down that
    // begins at the bottom right; another order would make the outline cross itself.
    const Vec2 corners[] = {{c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}, {c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 6; ++i) {
            // Seven points per corner, 15 degrees apart: k = 1, i = 2 gives 120 degrees.
            float a = (k * 90 + i * 15) * kPi / 180.0f;
            pts.push_back({corners[k].x + std::cos(a) * radius, corners[k].y + std::sin(a) * radius});
        }
    FillPolygon(pts, col);
}

// The border lies inside the given size. The side bars are shortened by both thicknesses so that
// no corner is painted twice, which would show with a translucent colour: 100 by 40 with t = 2
// gives side bars 36 high.
void Draw2D::FrameRect(Vec2 c, Vec2 size, float t, Color col) {
    const float hx = size.x / 2, hy = size.y / 2;
    FillRect({c.x, c.y - hy + t / 2}, {size.x, t}, col);
    FillRect({c.x, c.y + hy - t / 2}, {size.x, t}, col);
    FillRect({c.x - hx + t / 2, c.y}, {t, size.y - 2 * t}, col);
    FillRect({c.x + hx - t / 2, c.y}, {t, size.y - 2 * t}, col);
}

void Draw2D::FillCircle(Vec2 c, float radius, Color col) {
    // About one segment per pixel of radius, within limits: radius 5 gives 12, 30 gives 30 and 200
    // gives 48.
    const int n = std::clamp(static_cast<int>(radius), 12, 48);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
    }
    FillPolygon(pts, col);
}

// The thickness grows inward from the radius, and a thickness of at least the radius gives a full
// disc. A ring is not convex, so it is drawn as separate four-sided pieces whose neighbours share
// an edge.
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
    // A vector at right angles to the line, half the thickness long. From (0,0) to (10,0) with t =
    // 4 it is (0,2), so the bar reaches from y = -2 to 2. The zero-length exit above keeps the
    // division valid.
    Vec2 n{-d.y / len * t / 2, d.x / len * t / 2};
    FillPolygon({a + n, b + n, b - n, a - n}, col);
}

// A failed open is stored as null, so it is logged once per size and not tried again.
TTF_Font* Draw2D::Open(const FontFile& file, int px) {
    auto& sizes = fonts_[{file.path, file.index}];
    auto it = sizes.find(px);
    if (it != sizes.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file.path.c_str(), px, file.index);
    if (!f) Log::Warn("Font '{}' could not be opened ({})", file.path, TTF_GetError());
    sizes[px] = f;
    return f;
}

const Draw2D::Faces& Draw2D::FacesAt(int px, bool bold) {
    const std::string& language = Localization::CurrentLanguage();
    // The order of the chain depends on the language, so a switch drops the lists of every size. A
    // reference returned earlier is invalid after that.
    if (language != facesLanguage_) {
        faces_.clear();  // the fonts stay open in fonts_
        facesLanguage_ = language;
    }
    // The entry exists before it is filled and stays even if no font opens, so the files are not
    // searched again on each call.
    const auto [at, made] = faces_.try_emplace({px, bold});
    Faces& faces = at->second;
    if (!made) return faces;
    for (const auto& file : FontChain(language, bold))
        if (TTF_Font* f = Open(file, px)) {
            // Both lists grow together, because a run's font number indexes the two of them.
            faces.fonts.push_back(f);
            faces.scripts.push_back(file.script);
        }
    if (faces.fonts.empty()) {
        static bool logged = false;
        if (!logged) Log::Warn("No font for text drawing");
        logged = true;
    }
    return faces;
}

namespace {
// The runs of a line with the fonts that draw them, in screen order.
std::vector<TextRuns::Run> Layout(const std::string& text, const std::vector<TTF_Font*>& fonts) {
    auto provides = [&](int i, char32_t c) { return TTF_GlyphIsProvided32(fonts[i], c) != 0; };
    // The lowest index wins. A letter no font has goes to font 0, so the list must not be empty;
    // the callers return early in that case.
    auto fontFor = [&](char32_t c) {
        for (size_t i = 0; i < fonts.size(); ++i)
            if (provides(static_cast<int>(i), c)) return static_cast<int>(i);
        return 0;
    };
    return TextRuns::Split(text, fontFor, provides);
}

// Direction and script are state kept on the font, which many runs share, so they are set before
// each run is measured or drawn. Otherwise the previous run's settings would carry over.
void Prepare(TTF_Font* f, const char* script, bool rightToLeft) {
    TTF_SetFontDirection(f, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, rightToLeft ? "Arab" : script);
}
}  // namespace

// The anchor is the vertical middle of the text, and align decides which horizontal point it
// marks. The size is cut to whole pixels and is at least 6, so 13.8 uses 13.
void Draw2D::Text(const std::string& text, Vec2 anchor, float pixelHeight, Color c, Align align,
                  bool bold) {
    if (text.empty()) return;
    const Faces& faces = FacesAt(std::max(6, static_cast<int>(pixelHeight)), bold);
    const std::vector<TTF_Font*>& fonts = faces.fonts;
    if (fonts.empty()) return;
    struct Part {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Part> parts;
    int width = 0, ascent = 0;
    for (const auto& run : Layout(text, fonts)) {
        Prepare(fonts[run.font], faces.scripts[run.font], run.rightToLeft);
        SDL_Surface* part = TTF_RenderUTF8_Blended(fonts[run.font], run.text.c_str(), ToSdl(c));
        if (!part) continue;
        const int a = TTF_FontAscent(fonts[run.font]);
        parts.push_back({part, a});
        width += part->w;
        ascent = std::max(ascent, a);
    }
    if (parts.empty()) return;
    // The parts share one baseline.
    int height = 1;
    // Each part is lowered by the gap between its ascent and the largest. With ascents 20 and 15
    // and heights 25 and 22, the second starts at y = 5 and the result is 27 high.
    for (const auto& p : parts) height = std::max(height, ascent - p.ascent + p.surface->h);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (const auto& p : parts) {
        // The loop runs even without a target surface, because it also frees the parts.
        if (surf) {
            // Copies colour and alpha unchanged. Blending onto the transparent surface would
            // already multiply the colour by alpha, and drawing the texture would do it again,
            // darkening the letter edges.
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, ascent - p.ascent, p.surface->w, p.surface->h};
            SDL_BlitSurface(p.surface, nullptr, surf, &at);
        }
        x += p.surface->w;
        SDL_FreeSurface(p.surface);
    }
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

float Draw2D::TextWidth(const std::string& text, float pixelHeight, bool bold) {
    if (text.empty()) return 0;
    const Faces& faces = FacesAt(std::max(6, static_cast<int>(pixelHeight)), bold);
    const std::vector<TTF_Font*>& fonts = faces.fonts;
    if (fonts.empty()) return 0;
    int total = 0;
    for (const auto& run : Layout(text, fonts)) {
        Prepare(fonts[run.font], faces.scripts[run.font], run.rightToLeft);
        int w = 0, h = 0;
        // A run that cannot be measured adds nothing to the width.
        if (TTF_SizeUTF8(fonts[run.font], run.text.c_str(), &w, &h) == 0) total += w;
    }
    return static_cast<float>(total);
}

}  // namespace engine
