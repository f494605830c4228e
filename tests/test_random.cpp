/*
 * Tests of the seeded gameplay generator: each seed gives one fixed sequence, Random(n) spans 0..n
 * inclusive, VisualRandom draws leave that sequence untouched, and the state digest changes with
 * each draw and returns on reseeding.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <vector>

// Reseeds first, so equal arguments give equal vectors.
static std::vector<int> Draws(uint32_t seed, int n, int count) {
    SeedRandom(seed);
    std::vector<int> out;
    for (int i = 0; i < count; i++) out.push_back(Random(n));
    return out;
}

// Replays rely on the exact sequence, so it is pinned: the first draws of seed 5489 are the
// reference Mersenne Twister outputs 3499211612, 581869302, 3890346734 mapped onto 0..999.
TEST(Random, SequenceIsFixedForASeed) {
    std::vector<int> first = Draws(5489, 999, 3);
    // Each raw output times n+1, shifted right 32 bits: 3499211612 * 1000 >> 32 gives 814.
    EXPECT_EQ(first[0], (int)(3499211612ull * 1000 >> 32));
    EXPECT_EQ(first[1], (int)(581869302ull * 1000 >> 32));
    EXPECT_EQ(first[2], (int)(3890346734ull * 1000 >> 32));
    EXPECT_EQ(Draws(77, 360, 2000), Draws(77, 360, 2000));
    EXPECT_NE(Draws(77, 360, 50), Draws(78, 360, 50));
}

TEST(Random, RangeIsInclusiveAndCovered) {
    SeedRandom(1);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 4000; i++) {
        int v = Random(3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        seen[v]++;
    }
    // 4000 draws over four values average 1000 each; every value must pass 800.
    for (int count : seen) EXPECT_GT(count, 800);
    // A range of 0..0 allows only 0.
    EXPECT_EQ(Random(0), 0);
}

TEST(Random, VisualDrawsLeaveTheGameplaySequenceAlone) {
    SeedRandom(42);
    int a = Random(1000000);
    SeedRandom(42);
    for (int i = 0; i < 100; i++) VisualRandom(100);
    // Passes only if the hundred visual draws did not advance the gameplay generator.
    EXPECT_EQ(Random(1000000), a);
}

TEST(Random, StateDigestFollowsTheGenerator) {
    SeedRandom(9);
    uint64_t start = RandomStateDigest();
    Random(5);
    EXPECT_NE(RandomStateDigest(), start);
    SeedRandom(9);
    EXPECT_EQ(RandomStateDigest(), start);
}
