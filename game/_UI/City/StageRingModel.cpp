/*
 * Works out which map row each ring slot stands on and which stages it carries, without touching
 * any widget. Build places every slot once from the current stage's row upward, and fixes the
 * banner row, the map's height and the slot order. Scroll then moves slots between the two ends of
 * that order and reports the ones renumbered. Neighbours in order_ stay on neighbouring map rows,
 * which is how a moved slot finds its new place.
 */
#include "_UI/City/StageRingModel.h"

#include <algorithm>
#include <cmath>

namespace game {

StageRingModel::StageRingModel(std::vector<int> pattern, int totalStage, float rowHeight)
    : total_(std::max(1, totalStage)), rowH_(rowHeight > 0 ? rowHeight : 1) {
    // An empty pattern becomes one row of one button, and counts are raised to at least 1. The
    // modulo by the ring size and the loops in Build depend on this: a row of 0 stages would make
    // no progress.
    if (pattern.empty()) pattern.push_back(1);
    for (size_t i = 0; i < pattern.size(); ++i) {
        Row r;
        r.slot = static_cast<int>(i);
        r.count = std::max(1, pattern[i]);
        ringButtons_ += r.count;
        rows_.push_back(r);
    }
}

// --- building

void StageRingModel::Build(int presentLevel) {
    myLevel_ = presentLevel + 1;
    highlight_ = true;
    if (myLevel_ > total_) {
        highlight_ = false;
        myLevel_ = total_;
    }
    myLevel_ = std::max(1, myLevel_);
    const int ringSize = RingSize();

    // The row holding MyLevel: walk the ring from its first row, counting the stages.
    int ring = 0, first = 1, low = 0;
    // remain holds the stages still wanted beyond the rows walked. With rows of 3 and 2 buttons
    // and current stage 6, it goes 3, 1, -2, and the walk ends on map row 2, slot 0, with first at
    // 6.
    int remain = myLevel_ - rows_[0].count;
    while (remain > 0) {
        first += rows_[static_cast<size_t>(ring)].count;
        ++low;
        ring = (ring + 1) % ringSize;
        remain -= rows_[static_cast<size_t>(ring)].count;
    }
    low_ = banner_ = low;

    // One more than the rows every stage needs.
    high_ = 1;
    // With 10 stages and rows of 3 and 2 buttons, f goes 1, 4, 6, 9, 11: four rows are needed and
    // high_ ends at 5.
    for (int f = 1, r = 0; f <= total_; r = (r + 1) % ringSize) {
        f += rows_[static_cast<size_t>(r)].count;
        ++high_;
    }

    // The whole ring once, upward from the current row.
    order_.clear();
    for (int k = 0; k < ringSize; ++k) {
        const int slot = (ring + k) % ringSize;
        Place(rows_[static_cast<size_t>(slot)], low + k, first);
        first += rows_[static_cast<size_t>(slot)].count;
        order_.push_back(slot);
    }
    myPos_ = RowPosition(StartViewBottom());
}

// Whether a row is shown depends on banner_ through RowY and on high_ through EndY, so Build
// settles both before it places the first row.
void StageRingModel::Place(Row& row, int absRow, int firstStage) {
    row.absRow = absRow;
    row.firstStage = firstStage;
    row.shown = absRow >= 0 && RowY(absRow) < EndY();
}

// --- scrolling

int StageRingModel::RowPosition(float viewBottom) const {
    // With row height 200 and banner_ 3, a view bottom of 1062 gives 5, less one for the banner,
    // so 4, and RowY(4) is 1062 again. A view opening at the banner, 662, gives 3 and then 2, the
    // spare row below it.
    int s = static_cast<int>(std::floor((viewBottom - kBottomMargin) / rowH_));
    if (s >= banner_) s -= 1;  // the banner takes one row's place
    return std::max(s, 0);
}

std::vector<int> StageRingModel::Scroll(float viewBottom) {
    std::vector<int> moved;
    myPos_ = RowPosition(viewBottom);
    // Up the map: the lowest row goes on top.
    if (low_ < myPos_ && high_ - low_ > kMinRowsLeft && low_ <= high_ - kTopRowsKept) {
        while (myPos_ > low_ && low_ <= high_ - kTopRowsKept) {
            const int slot = order_.front();
            order_.pop_front();
            // After the pop, the back of the order is the row to stand on; in a ring of one slot
            // the order is now empty and the slot counts from itself.
            const Row& top = rows_[static_cast<size_t>(order_.empty() ? slot : order_.back())];
            Row& row = rows_[static_cast<size_t>(slot)];
            // A full turn of the ring covers ringButtons_ stages, so the slot keeps its pattern:
            // with rows of 3 and 2 buttons, the slot starting at stage 1 moves to stage 6.
            Place(row, top.absRow + 1, row.firstStage + ringButtons_);
            order_.push_back(slot);
            moved.push_back(slot);
            ++low_;
        }
    }
    // Down the map: the highest row goes below; never below row 0.
    if (low_ != 0 && myPos_ < low_) {
        while (myPos_ < low_ && low_ > 0) {
            const int slot = order_.back();
            order_.pop_back();
            const Row& bottom = rows_[static_cast<size_t>(order_.empty() ? slot : order_.front())];
            Row& row = rows_[static_cast<size_t>(slot)];
            Place(row, bottom.absRow - 1, row.firstStage - ringButtons_);
            order_.push_front(slot);
            moved.push_back(slot);
            --low_;
        }
    }
    return moved;
}

int StageRingModel::SlotOfStage(int n) const {
    for (const Row& r : rows_)
        if (n >= r.firstStage && n < r.firstStage + r.count) return r.slot;
    return -1;
}

// --- geometry

float StageRingModel::RowY(int absRow) const {
    return kBottomMargin + rowH_ * static_cast<float>(absRow + (absRow >= banner_ ? 1 : 0));
}

float StageRingModel::StartViewBottom() const {
    return low_ == 0 && banner_ == 0 ? BannerY() - kBottomMargin : BannerY();
}

// --- button states

StageRingModel::Button StageRingModel::ButtonFor(int n, int presentLevel, int totalStage, int storedStars,
                                                 bool stageOpen) {
    Button b;
    b.stage = n;
    if (n < 1 || n > totalStage) {
        b.state = ButtonState::Decoration;
        return b;
    }
    b.rewardBox = n % 15 == 0 && presentLevel < n;
    if (n > presentLevel + 1) {
        b.state = ButtonState::Locked;
        b.pressable = stageOpen;
    } else if (n == presentLevel + 1) {
        b.state = ButtonState::Current;
        b.pressable = true;
    } else {
        b.state = ButtonState::Cleared;
        b.pressable = true;
        // A cleared stage shows at least one star, even with none recorded.
        b.starPicture = std::clamp(storedStars, 1, 3) - 1;
    }
    return b;
}

// --- wallpaper

float StageRingModel::WallpaperOffset(float startViewBottom, float viewBottom, float tileHeight) {
    // Written as a negation so that a NaN height is turned away along with zero and negative ones.
    if (!(tileHeight > 0)) return 0;
    // With tiles of 200, a view 2500 higher gives 250 and so 50; a view 300 lower gives -30,
    // because fmod keeps the sign, and is wrapped to 170.
    float shift = std::fmod((viewBottom - startViewBottom) * kWallpaperParallax, tileHeight);
    if (shift < 0) shift += tileHeight;
    return shift;
}

}  // namespace game
