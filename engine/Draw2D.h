#pragma once
// Primitive drawing over an SDL renderer: the only way pictures are made (no image files).
// Coordinates are screen pixels with y down, as SDL has them.

#include <map>
#include <string>
#include <vector>

#include "engine/Vector.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Draw2D {
public:
    explicit Draw2D(SDL_Renderer* r);
    ~Draw2D();
    Draw2D(const Draw2D&) = delete;
    Draw2D& operator=(const Draw2D&) = delete;

    void Clear(Color c);
    void FillRect(Vec2 center, Vec2 size, Color c);
    void FillRoundRect(Vec2 center, Vec2 size, float radius, Color c);
    void FrameRect(Vec2 center, Vec2 size, float thickness, Color c);
    void FillCircle(Vec2 center, float radius, Color c);
    void Ring(Vec2 center, float radius, float thickness, Color c);
    void FillPolygon(const std::vector<Vec2>& points, Color c);  // convex
    void Line(Vec2 a, Vec2 b, float thickness, Color c);
    enum class Align { Left, Center, Right };
    void Text(const std::string& text, Vec2 anchor, float pixelHeight, Color c,
              Align align = Align::Center, bool bold = true);

    // The width in pixels that Text would take (0 without a font).
    float TextWidth(const std::string& text, float pixelHeight, bool bold = true);
    // Limits drawing to a rectangle of pixels until ClearClip.
    void SetClip(int x, int y, int width, int height);
    void ClearClip();

    SDL_Renderer* renderer() const { return r_; }

    // The font files tried for a letter, first to last, for the current language: the
    // language's own script first, then DejaVu (Latin, Cyrillic), then the other scripts.
    // A file that is not installed is left out, with one log line.
    struct FontFile {
        std::string path;
        long index = 0;      // face inside a collection
        const char* script;  // for shaping
    };
    static std::vector<FontFile> FontChain(const std::string& language, bool bold);

private:
    // The open fonts of the chain at one size, and the script each one shapes.
    struct Faces {
        std::vector<TTF_Font*> fonts;
        std::vector<const char*> scripts;
    };
    // The faces for the current language, made once per size and weight.
    const Faces& FacesAt(int px, bool bold);
    TTF_Font* Open(const FontFile& file, int px);
    SDL_Renderer* r_;
    std::map<std::pair<std::string, long>, std::map<int, TTF_Font*>> fonts_;  // (file, face) -> size -> font
    std::string facesLanguage_;                       // the language `faces_` is for
    std::map<std::pair<int, bool>, Faces> faces_;     // (size, bold)
};

}  // namespace engine
