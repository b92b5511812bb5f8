#include "_UI/City/GridListModel.h"

#include <algorithm>
#include <cmath>

namespace game {

GridListModel::GridListModel(int totalStage, float step)
    : total_(std::max(1, totalStage)), step_(step > 0 ? step : 1) {}

void GridListModel::Build(int myLevel) {
    low_ = std::max(0, myLevel - 1) / kColumns;
    startRow_ = low_;
    rows_.clear();
    for (int r = 0; r < kRows; ++r) rows_.push_back(low_ + r);
    myPos_ = low_;
}

int GridListModel::Scroll(float offset) {
    const int p = static_cast<int>(std::floor(offset / step_));
    if (p < 0 || p == myPos_) return 0;
    myPos_ = p;
    int moved = 0;
    // Down the list: the top row goes below the last, while rows remain below.
    if (low_ < myPos_ && total_ / kColumns - low_ > kRows) {
        while (myPos_ > low_ && total_ / kColumns - low_ > kRows) {
            rows_.erase(rows_.begin());
            rows_.push_back(rows_.back() + 1);
            ++low_;
            ++moved;
        }
    }
    // Up the list: the last row goes above the first.
    if (low_ != 0 && myPos_ < low_) {
        while (myPos_ < low_ && low_ > 0) {
            rows_.pop_back();
            rows_.insert(rows_.begin(), rows_.front() - 1);
            --low_;
            ++moved;
        }
    }
    return moved;
}

}  // namespace game
