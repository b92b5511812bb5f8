#pragma once
// The editor's move count and number of normal-block colours. A field typed empty changes
// nothing; other text that does not parse reads as 0.

#include <string>
#include <string_view>

namespace game {

class EditorStageFoundationController {
public:
    enum class Field { MOVE_COUNT, BLOCK_COUNT };

    void ChangeText(Field field, std::string_view text);
    void SetMoveCount(int n);
    void SetBlockCount(int n);
    int GetMoveCount() const { return MoveCount; }
    int GetBlockCount() const { return BlockCount; }

    int MoveCount = 0;
    int BlockCount = 0;
    std::string moveText = "0";
    std::string blockText = "0";
};

}  // namespace game
