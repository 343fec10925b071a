/*
 * Tests the point-ordering and permutation helpers: the lexicographic sort index of 2-D points,
 * the sign of an integer, applying and inverting a permutation on rows of point pairs, and the
 * checks that reject non-permutations. The checks name the smallest missing value, perm0_check on
 * standard output and perm_check2 on standard error. Bad input to r82row_permute or perm_inverse
 * ends the process with code 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/water_model/stream_capture.h"
#include "water_model/point_permutation.h"

namespace {

TEST(PointOrder, SortIndexIsLexicographic) {
    // Pairs (2,1), (0,5), (2,-1), (0,-3), (1,0) sort by x and then by y to indices 3, 1, 4, 2, 0.
    const std::vector<double> points = {2, 1, 0, 5, 2, -1, 0, -3, 1, 0};
    EXPECT_EQ(sort_points_index_lexicographic(5, points.data()),
              (std::vector<int32_t>{3, 1, 4, 2, 0}));
    EXPECT_TRUE(sort_points_index_lexicographic(0, nullptr).empty());
}

TEST(PointOrder, SignCountsZeroAsPositive) {
    EXPECT_EQ(sign_of_int(0), 1);
    EXPECT_EQ(sign_of_int(-4), -1);
}

TEST(PermutationRoutines, PermuteAndInverseRestoreTheOrder) {
    std::vector<double> points = {10, 11, 20, 21, 30, 31, 40, 41, 50, 51};
    std::vector<int32_t> p = {3, 0, 4, 1, 2};
    // Row i takes old row p[i]: row 0 becomes old row 3 (40, 41), row 1 becomes old row 0, and p
    // itself is left unchanged.
    r82row_permute(5, p.data(), points.data());
    EXPECT_EQ(points, (std::vector<double>{40, 41, 10, 11, 50, 51, 20, 21, 30, 31}));
    EXPECT_EQ(p, (std::vector<int32_t>{3, 0, 4, 1, 2}));

    // The inverse follows q[p[i]] = i: p[0] = 3 gives q[3] = 0, and p[1] = 0 gives q[0] = 1.
    perm_inverse(5, p.data());
    EXPECT_EQ(p, (std::vector<int32_t>{1, 3, 4, 0, 2}));
    r82row_permute(5, p.data(), points.data());
    EXPECT_EQ(points, (std::vector<double>{10, 11, 20, 21, 30, 31, 40, 41, 50, 51}));

    // Values 1 to 5 are inverted keeping the same base: p[2] = 1 makes the first entry 2 + 1 = 3.
    std::vector<int32_t> one_based = {2, 3, 1, 5, 4};
    perm_inverse(5, one_based.data());
    EXPECT_EQ(one_based, (std::vector<int32_t>{3, 1, 2, 5, 4}));
}

TEST(PermutationRoutines, ChecksNameTheSmallestMissingValue) {
    const std::vector<int32_t> p = {0, 2, 2, 5};
    {
        StreamCapture out(std::cout);
        EXPECT_FALSE(perm0_check(4, p.data()));
        EXPECT_EQ(out.text(), "\nPERM0_CHECK - Fatal error!\n  Permutation is missing value 1\n");
    }
    {
        StreamCapture out(std::cout);
        EXPECT_TRUE(perm0_check(0, nullptr));
        EXPECT_EQ(out.text(), "");
    }
    {
        StreamCapture err(std::cerr);
        // With base 2 the values should run from 2 to 5. 2 is present, so 3 is the first one
        // missing, and the nonzero result reports the failure.
        EXPECT_EQ(perm_check2(4, p.data(), 2), 1);
        EXPECT_EQ(err.text(),
                  "\nPERM_CHECK2 - Fatal error!\n  Could not find occurrence of value 3\n");
    }
    const std::vector<int32_t> shifted = {7, 5, 6};
    EXPECT_EQ(perm_check2(3, shifted.data(), 5), 0);
}

TEST(PermutationRoutinesDeathTest, BadPermutationsEndTheRun) {
    std::vector<int32_t> not_a_permutation = {0, 0, 2};
    std::vector<double> points = {1, 1, 2, 2, 3, 3};
    // perm0_check's own message goes to standard output (kept out of the test log).
    EXPECT_EXIT(
        {
            StreamCapture out(std::cout);
            r82row_permute(3, not_a_permutation.data(), points.data());
        },
        ::testing::ExitedWithCode(1),
        exactly("\nR82ROW_PERMUTE - Fatal error!\n  PERM0_CHECK rejects permutation.\n"));
    EXPECT_EXIT(perm_inverse(0, not_a_permutation.data()), ::testing::ExitedWithCode(1),
                exactly("\nPERM_INVERSE - Fatal error!\n  Input value of N = 0\n"));
    // These values start at 0, so perm_check2 reports 1 as missing before perm_inverse adds its
    // own message.
    EXPECT_EXIT(perm_inverse(3, not_a_permutation.data()), ::testing::ExitedWithCode(1),
                exactly("\nPERM_CHECK2 - Fatal error!\n  Could not find occurrence of value 1\n"
                        "\nPERM_INVERSE - Fatal error!\n  The input array does not represent\n"
                        "  a proper permutation.\n"));
}

} // namespace
