#pragma once
// The editor's three score numbers. They are not part of the stage record and nothing else
// reads them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EditorStageScoreController {
public:
    void SetScore(int member, int score);               // members 0-2; others change nothing
    void ChangeScore(int member, std::string_view text);  // empty text changes nothing
    std::vector<int> GetScores() const { return {scores[0], scores[1], scores[2]}; }

    std::array<int, 3> scores{0, 0, 0};
    std::array<std::string, 3> texts{"0", "0", "0"};
};

}  // namespace game
