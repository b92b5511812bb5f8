#pragma once
// The world map's stage list as plain numbers: a small ring of row slots, each with its own
// fixed pattern of stage buttons, laid over the map's rows and moved end to end as the view
// scrolls, so that a screenful of rows reaches every stage from 1 to the last.
//
// Map coordinates: y upward from the bottom edge of the scrolled content, in reference units.
// Row r (0-based, from the bottom) sits at RowY(r). The banner row takes the place just below
// the current stage's row, so every row from the current one up is raised by one row height.
// Above the last row come the to-be-continued end and its top picture; rows at or above the
// end are hidden.
//
// Sections: building; scrolling; geometry; button states; wallpaper.

#include <cstddef>
#include <deque>
#include <vector>

namespace game {

class StageRingModel {
public:
    static constexpr float kBottomMargin = 62;  // below row 0, and the banner row's offset
    // The ring moves up only while its lowest row is at least this far below the map's end,
    // and only when more than kMinRowsLeft rows remain above it.
    static constexpr int kTopRowsKept = 12;
    static constexpr int kMinRowsLeft = 7;
    static constexpr float kWallpaperParallax = 0.1f;

    // One row slot of the ring: the pattern it carries and where it is now.
    struct Row {
        int slot = 0;        // index in the ring (its pattern)
        int count = 0;       // stage buttons in its pattern
        int absRow = 0;      // map row it stands on
        int firstStage = 1;  // stage of its first button
        bool shown = true;   // below the map's end
    };

    enum class ButtonState { Locked, Current, Cleared, Decoration };
    struct Button {
        int stage = 0;
        ButtonState state = ButtonState::Locked;
        int starPicture = -1;    // cleared: 0 one star, 1 two, 2 three; -1 none shown
        bool rewardBox = false;  // every 15th stage not yet cleared
        bool pressable = false;
    };

    // `pattern`: stage buttons per ring row, from the ring's first row (each at least 1).
    StageRingModel(std::vector<int> pattern, int totalStage, float rowHeight);

    // --- building: the ring around the first stage not cleared (the last stage when every
    // stage is cleared); every slot renumbered.
    void Build(int presentLevel);

    // --- scrolling: the view's bottom edge is at `viewBottom`. Rows move from one end of the
    // ring to the other until the ring covers the view again; returns the slots renumbered,
    // in the order they moved.
    std::vector<int> Scroll(float viewBottom);
    // The row position of a view whose bottom edge is at `viewBottom` (one spare row below it).
    int RowPosition(float viewBottom) const;

    // --- state after Build
    int MyLevel() const { return myLevel_; }
    bool HighlightShown() const { return highlight_; }
    int LowLevel() const { return low_; }
    int HighLevel() const { return high_; }
    int BannerLevel() const { return banner_; }
    int MyPos() const { return myPos_; }
    int ButtonsInRing() const { return ringButtons_; }
    int RingSize() const { return static_cast<int>(rows_.size()); }
    const Row& RowAt(int slot) const { return rows_[static_cast<std::size_t>(slot)]; }
    // The slots from the lowest on the map to the highest.
    const std::deque<int>& Order() const { return order_; }
    // The slot whose row holds stage n, or -1 when no row of the ring holds it now.
    int SlotOfStage(int n) const;

    // --- geometry (map coordinates)
    float RowHeight() const { return rowH_; }
    float RowY(int absRow) const;
    float BannerY() const { return kBottomMargin + rowH_ * static_cast<float>(banner_); }
    float EndY() const { return kBottomMargin + rowH_ * static_cast<float>(high_); }
    float TopPictureY() const { return EndY() + rowH_; }
    float ContentHeight() const { return rowH_ * static_cast<float>(high_ + 2) + kBottomMargin; }
    // Where the view opens: the banner row at its bottom edge; the map's very bottom for a
    // player on the first row.
    float StartViewBottom() const;

    // --- button states: stage n of a map whose furthest stage reached is `presentLevel`.
    // `storedStars` is the best stars recorded for n; `stageOpen` lets locked stages be
    // pressed (a test switch).
    static Button ButtonFor(int n, int presentLevel, int totalStage, int storedStars, bool stageOpen);

    // --- wallpaper: how far the tiles of height `tileHeight` have moved down for a view
    // scrolled from `fromViewBottom` to `toViewBottom`, at one tenth of the scroll and brought
    // into 0 .. tileHeight (the two stacked tiles wrap around).
    static float WallpaperOffset(float startViewBottom, float viewBottom, float tileHeight);

private:
    void Place(Row& row, int absRow, int firstStage);

    std::vector<Row> rows_;
    std::deque<int> order_;
    int total_;
    float rowH_;
    int ringButtons_ = 0;
    int myLevel_ = 1;
    bool highlight_ = true;
    int low_ = 0;
    int high_ = 1;
    int banner_ = 0;
    int myPos_ = 0;
};

}  // namespace game
