/*
 * Checks the static screen state: its defaults, that a new size discards a custom safe area, and
 * that a zero or negative side changes nothing.
 */
#include "engine/Screen.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Screen, DefaultsToAFullySafePortraitScreenAndSizeResetsTheSafeArea) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    // Differs from the full screen, so the reset below shows.
    Screen::SetSafeArea({0, 96, 1080, 1728});
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));
    Screen::SetSize(0, 500);  // refused
    Screen::SetSize(500, -1);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    Screen::Reset();
}
