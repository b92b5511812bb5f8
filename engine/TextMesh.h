#pragma once
// A text drawn in the world at its object's transform.

#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class TextMesh final : public Component {
public:
    enum class Alignment { Left, Center, Right };
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    Color color{};
    float characterSize = 0.1f;
    int fontSize = 32;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Alignment alignment = Alignment::Left;
    Anchor anchor = Anchor::UpperLeft;
    std::string font;  // empty: the back-end's default font
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;
    float tabSize = 4;
    float lineSpacing = 1;
    float offsetZ = 0;  // depth offset when drawn
};

}  // namespace engine
