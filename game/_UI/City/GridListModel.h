#pragma once
// The grid form of the stage list as plain numbers: four stage buttons a row, 32 buttons in
// eight rows moved one row of four at a time as the view scrolls. A button's stage comes from
// its place in the grid (row and column), never from its drawn position.

#include <vector>

namespace game {

class GridListModel {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 8;  // rows of buttons in use

    GridListModel(int totalStage, float step);

    // The rows in use start at the current stage's row.
    void Build(int myLevel);
    // The view's top is `offset` below the content's start: rows move until they cover it.
    // Returns how many rows moved.
    int Scroll(float offset);

    int LowLevel() const { return low_; }
    int MyPos() const { return myPos_; }
    // The grid rows in use, first (top) to last.
    const std::vector<int>& Rows() const { return rows_; }
    // Stage of the button in `column` of grid row `row`; shown only from 1 to the total.
    static int StageAt(int row, int column) { return row * kColumns + column + 1; }
    bool Shown(int stage) const { return stage >= 1 && stage <= total_; }
    // The last grid row any stage needs.
    int LastRow() const { return (total_ - 1) / kColumns; }
    // The content's y offset that shows the current row at the top.
    float StartOffset() const { return step_ * static_cast<float>(startRow_); }

private:
    int total_;
    float step_;
    int low_ = 0;
    int myPos_ = 0;
    int startRow_ = 0;
    std::vector<int> rows_;
};

}  // namespace game
