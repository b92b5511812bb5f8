/*
 * Checks that seeded generators repeat their sequences, keep to their ranges and reach each value
 * of a small one.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    SeededRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 6);
        EXPECT_EQ(x, b.Range(0, 6));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 6);
        float f = a.Range(1.5f, 2.5f);
        // Drawn only to keep b in step with a.
        b.Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
    }
    // An empty or reversed range answers its lower bound; integer upper bounds are excluded.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 3), 5);
    EXPECT_EQ(a.Range(-3, -2), -3);
}

TEST(Random, EveryValueOfASmallRangeAppears) {
    SeededRandom r(7);
    int seen[4] = {};
    for (int i = 0; i < 400; ++i) ++seen[r.Range(0, 4)];
    // 400 draws over 4 values average 100 each.
    for (int n : seen) EXPECT_GT(n, 50);
}

TEST(Random, InitStateRestartsTheRunSource) {
    Random::InitState(9);
    int first = Random::Range(0, 1000000);
    Random::InitState(9);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    EXPECT_EQ(Random::Seed(), 9u);
}
