#pragma once
// One chapter of a practice tutorial as the controller plays it, read from one step of the
// stage's tutorial data: what ends it, its text, what it shows and the swap it asks for. Cell
// codes x * 100 + y become cells.

#include <string>
#include <vector>

#include "_Module/EDirection.h"
#include "_Module/ETutorialCondition.h"
#include "_Module/PracticeTutorialData.h"
#include "_Module/StageMapCodec.h"
#include "_Module/Vector2Int.h"
#include "engine/Vector.h"

namespace game {

class TutorialChapter {
public:
    static constexpr const char* kNoText = "null";  // the explanation of a chapter without a text box

    ETutorialCondition condition = ETutorialCondition::NONE;
    std::string explanation;
    bool isDarkBackground = false;
    bool isShowCharacter = false;
    bool isShowHand = false;
    std::vector<Vector2Int> highlightPosition;
    EDirection swapDirection = EDirection::NONE;
    Vector2Int swapPosition{0, 0};
    engine::Vec2 charPosition{};  // not filled from the data
    std::string charAnimTrigger;
    bool isTextboxDown = false;

    // A condition or direction outside its kind is logged and read as NONE.
    static TutorialChapter From(const PracticeTutorialData& data);
    static Vector2Int CellOf(int code) {
        const auto c = StageMapCodec::DecodeCell(code);
        return {c.x, c.y};
    }
    bool HasText() const { return explanation != kNoText; }
};

}  // namespace game
