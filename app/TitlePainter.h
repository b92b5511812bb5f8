#pragma once
// Paints the title logo of the intro from its name: "logo:title" (the scene's logo, the title
// in Latin letters) and "logo:title:LANGUAGE" (the title of that language's column of the
// term table, e.g. "logo:title:Japanese"), each lettered on a badge under a row of tiles.

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class TitlePainter {
public:
    static void Register();
    static void Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    // The lettering of a logo: the title term's text in `language` ("English" for the scene's
    // logo), or the built-in title when the table has none.
    static std::string Lettering(const std::string& language);
};

}  // namespace app
