#pragma once
// What the player sees of a stage besides the board: the view onto the board, and the
// in-stage display (stage, moves, score bar and stars, missions) drawn over it.
//
// The view follows the stage camera: its height where the window is at least as wide as a
// phone, more height where it is narrower so a whole section still fits across. The top bar
// is drawn at the board's scale, across a phone-wide column at the top of the safe area. The
// display's backdrop is opaque above the board and below it, so what lies outside the shown
// section (the other sections of a larger stage, pieces passing during the section tour)
// passes beneath the display and the booster row. What flies to or from the display (the
// pieces collected for a mission, the remaining moves' missiles) and what points at the board
// from over it (score texts, booster cursors, the tutorial's hand) is drawn over it.

#include <string>

#include "engine/Draw2D.h"
#include "engine/Rect.h"
#include "engine/RenderView.h"

namespace app {

class StageHud {
public:
    // Width over height of the phone screen the game is laid out for (9:16).
    static constexpr float kPhoneAspect = 9.0f / 16.0f;
    // Half the width the camera fit keeps in view (the reference aspect times its height).
    static constexpr float kFitHalfWidth = 6.67f * 0.5622189f;
    // The board's top edge above the camera: the camera looks 1.3 units above the middle of
    // the shown 9 x 9 section of 0.8-unit cells.
    static constexpr float kBoardTopAboveCamera = 4.5f * 0.8f - 1.3f;
    // The top bar fills what the fitted camera shows above the board, less a small gap.
    static constexpr float kBarGap = 0.15f;
    static constexpr float kBarHeight = 6.67f - kBoardTopAboveCamera - kBarGap;
    // World pictures of this sorting order and above are drawn over the display.
    static constexpr int kOverDisplayOrder = 3000;
    // The board's bottom edge below the camera.
    static constexpr float kBoardBottomBelowCamera = 4.5f * 0.8f + 1.3f;

    // The stage camera's view in a window of this size.
    static engine::RenderView View(int width, int height);
    // The top bar in window pixels (y down): a phone-wide column ending just above the board,
    // never reaching into the top of the screen that the safe area leaves out.
    static engine::Rect Bar(int width, int height);
    // The backdrop below the board in window pixels (y down): the window's width, from just
    // under the board's bottom edge to the window's bottom.
    static engine::Rect Below(int width, int height);
    static void Draw(engine::Draw2D& d, int width, int height);
    // Where the display draws what flies to and from it, in window pixels (y down): the icon
    // of the mission at `rank` in a row of `shown`, the moves left, star i of the score bar.
    static engine::Vec2 MissionIconAt(int rank, int shown, int width, int height);
    static engine::Vec2 MoveCountAt(int width, int height);
    static engine::Vec2 StarAt(int i, int width, int height);
    // A window point (y down) as the stage camera's children see it, in world units: the
    // display's landing points are children of the camera, so they stay under the display
    // while the camera moves and the board shakes.
    static engine::Vec2 CameraLocal(engine::Vec2 pixel, int width, int height);
    // The whole stage as the window shows it: the world under the display, the display, the
    // world over it.
    static void DrawStage(engine::Draw2D& d, int width, int height);
    // In place of the display: the stage cannot be opened, and why.
    static void DrawRefusal(engine::Draw2D& d, int width, int height, const std::string& why);
};

}  // namespace app
