/*
 * Shows that captured lines go with Clear, and that a later capture does not see what an earlier
 * one did.
 */
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

TEST(LogCapture, SeesLinesOnlyWhileItLives) {
    {
        engine::LogCapture cap;
        engine::Log::Info("hello {}", 42);
        EXPECT_TRUE(cap.Contains("hello 42"));
        cap.Clear();
        EXPECT_TRUE(cap.Lines().empty());
    }
    engine::LogCapture later;
    EXPECT_FALSE(later.Contains("hello 42"));
}
