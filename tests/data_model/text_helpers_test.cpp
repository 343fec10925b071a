/*
 * Tests the text helpers used to read data lines, and the grid filler. Blanks here are only space,
 * tab and carriage return, never line feed, form feed or vertical tab. A number is decimal, with
 * an optional sign, fraction and exponent with digits, and it must fit a double; hex, inf and nan
 * are rejected. The grid filler adds a fixed step point by point and sets the last point exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/linear_grid.h"
#include "data_model/text_helpers.h"

TEST(TrimBlanks, RemovesOnlySpaceTabAndCarriageReturnAtTheEnds) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {" \t\r ", ""},
        {"  Na+  ", "Na+"},
        {"\tCa+2\r", "Ca+2"},
        {"a b\tc", "a b\tc"},
        {" a  b ", "a  b"},
        {"\nx\n", "\nx\n"}, // a line feed is not a blank
        {"\fx\v", "\fx\v"}, // nor are form feed and vertical tab
        {"x", "x"},
    };
    for (const Case &c : cases) {
        std::string text = c.text;
        trim_blanks(text);
        EXPECT_EQ(text, c.trimmed) << "text [" << c.text << "]";
    }
}

// Empty text counts as blank, since it holds nothing but blanks.
TEST(IsBlank, TrueOnlyForSpaceTabAndCarriageReturn) {
    struct Case {
        std::string text;
        bool blank;
    };
    const std::vector<Case> cases = {
        {"", true},    {" ", true},     {" \t\r", true}, {"\r", true},
        {"\n", false}, {" \v ", false}, {" x ", false},  {"#", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(is_blank(c.text), c.blank) << "text [" << c.text << "]";
}

// The text is trimmed first, so surrounding blanks pass but an inner blank or line feed fails.
// "7." and ".5" pass; "1e" and "1e+" fail because their exponent has no digits.
TEST(IsNumber, WholeTrimmedTextMustBeOneNumber) {
    struct Case {
        std::string text;
        bool number;
    };
    const std::vector<Case> cases = {
        {"12.5", true},   {" -3.0E+02\t", true}, {"7.", true},   {".5", true},
        {"+1", true},     {"1e5", true},         {"1E-5", true}, {"0", true},
        {"1e-400", true}, // underflows to 0, which a double holds
        {"+", false},     {"-", false},          {".", false},   {"1e", false},
        {"1e+", false},   {"12.5x", false},      {"1 2", false}, {"", false},
        {" \t ", false},  {"0x10", false},       {"inf", false}, {"nan", false},
        {"1.2.3", false}, {"--1", false},        {"e5", false},  {"1,000", false},
        {"1e999", false}, // beyond the range of a double
        {"1\n", false},
    };
    for (const Case &c : cases) {
        std::string text = c.text;
        EXPECT_EQ(is_number(text), c.number) << "text [" << c.text << "]";
    }
}

TEST(IsNumber, TrimsItsArgumentInPlace) {
    std::string text = "  4.5\r";
    EXPECT_TRUE(is_number(text));
    EXPECT_EQ(text, "4.5");
    std::string word = "\t abc ";
    EXPECT_FALSE(is_number(word));
    EXPECT_EQ(word, "abc");
}

// A sign or a second point may start a new number with no blank between: "1-2" reads as 1 and -2,
// and "1.5.5" as 1.5 and .5. Each part must still be complete, so "1e 2" fails.
TEST(IsNumberList, RunOfNumbersWithOrWithoutSeparators) {
    struct Case {
        std::string text;
        bool list;
    };
    const std::vector<Case> cases = {
        {"1", true},     {"1 2 3", true}, {" 1\t-2.5e3 ", true}, {"1-2", true},
        {"1.5.5", true}, {"1+2", true},   {"", false},           {"  ", false},
        {"1 x", false},  {"1e 2", false}, {"1 2e+", false},      {"1,2", false},
    };
    for (const Case &c : cases) {
        std::string text = c.text;
        EXPECT_EQ(is_number_list(text), c.list) << "text [" << c.text << "]";
    }
}

// Counting stops where the text would no longer form a complete number. So "-2e+" gives 2, since
// the exponent has no digits, "+.5)" gives 3, and a start at the end of the text gives 0.
TEST(NumberLength, LongestCompleteNumberFromTheStart) {
    struct Case {
        std::string text;
        std::size_t start;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {"+3,aq", 0, 2}, {"Fe+3", 2, 2}, {"-2e", 0, 2},  {"-2e+", 0, 2}, {"1e+2x", 0, 4},
        {"+x", 0, 0},    {"+.", 0, 0},   {"+.5)", 0, 3}, {"", 0, 0},     {"12", 2, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(number_length(c.text, c.start), c.length) << "text [" << c.text << "]";
}

// The checked points place 150 at index 10 with a step of (150 - 25) / 10 = 12.5. Each point adds
// the step to the one before, and the last is set to 150 itself.
TEST(FillLinearGrid, AccumulatesStepsAndEndsExactlyAtTheLastValue) {
    double grid[GRID_POINTS];
    fill_linear_grid(GRID_POINTS, grid, 25, 150);
    double expected = 25;
    for (int i = 0; i < GRID_POINTS - 1; ++i) {
        EXPECT_EQ(grid[i], expected) << "point " << i;
        expected += 12.5;
    }
    EXPECT_EQ(grid[GRID_POINTS - 1], 150.0);
    EXPECT_EQ(grid[1], 37.5);
    EXPECT_EQ(grid[9], 137.5);
}

TEST(FillLinearGrid, SumsAreAccumulatedNotMultiplied) {
    // With a step that is not exact in binary the accumulated sums drift from first + i * step.
    double grid[GRID_POINTS];
    // The step is (300 - 0.01) / 10 = 29.999. The expected values are built by the same sums, so
    // the doubles can be compared exactly.
    fill_linear_grid(GRID_POINTS, grid, 0.01, 300);
    const double step = (300 - 0.01) / 10;
    double sum = 0.01;
    for (int i = 1; i < GRID_POINTS - 1; ++i) {
        sum += step;
        EXPECT_EQ(grid[i], sum) << "point " << i;
    }
    EXPECT_EQ(grid[0], 0.01);
    EXPECT_EQ(grid[10], 300.0);
}

// With one point the only value written is the last one, 150, not the first; two points give
// exactly the first and the last.
TEST(FillLinearGrid, OneAndTwoPoints) {
    double one[1] = {-1};
    fill_linear_grid(1, one, 25, 150);
    EXPECT_EQ(one[0], 150.0);

    double two[2] = {-1, -1};
    fill_linear_grid(2, two, 25, 150);
    EXPECT_EQ(two[0], 25.0);
    EXPECT_EQ(two[1], 150.0);
}
