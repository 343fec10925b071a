// The analytic log K fit and the point it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "database_assembly/log_k_fit.h"

namespace {

const double GRID[11] = {0.01,    30.009,  60.008,  90.007,  120.006, 150.005,
                         180.004, 210.003, 240.002, 270.001, 300};

struct Fit {
    double a[6];
    double max_rel_error, abs_error, log_k, temperature;
};

Fit fit(const double *log_k, const double *grid = GRID) {
    Fit f{};
    fit_log_k_analytic(grid, log_k, 11, f.a, f.max_rel_error, f.abs_error, f.log_k, f.temperature);
    return f;
}

TEST(LogKFit, ReproducesAnAnalyticExpression) {
    // Roughly calcite's temperature dependence.
    const double truth[6] = {-171.9065, -0.077993, 2839.319, 71.595, -1.5e5, 1.2e-5};
    double log_k[11];
    for (int i = 0; i < 11; ++i)
        log_k[i] = analytic_log_k(truth, GRID[i] + 273.15);
    Fit f = fit(log_k);
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(analytic_log_k(f.a, GRID[i] + 273.15), log_k[i], 1e-7);
    EXPECT_LT(std::fabs(f.max_rel_error), 1e-6);
    EXPECT_LT(std::fabs(f.abs_error), 1e-7);
}

// A parabola in 1/T is not quite the expression, so the fit leaves small errors; the point
// reported is the first of the largest signed relative errors.
TEST(LogKFit, ReportsTheLargestSignedRelativeError) {
    double log_k[11];
    for (int i = 0; i < 11; ++i)
        log_k[i] = std::sin(i) + 3;
    Fit f = fit(log_k);
    double best = -1e300;
    int k = -1;
    for (int i = 0; i < 11; ++i) {
        double rel = (analytic_log_k(f.a, GRID[i] + 273.15) - log_k[i]) / log_k[i] * 100;
        if (rel > best) {
            best = rel;
            k = i;
        }
    }
    EXPECT_DOUBLE_EQ(f.max_rel_error, best);
    EXPECT_DOUBLE_EQ(f.log_k, log_k[k]);
    EXPECT_NEAR(f.temperature, GRID[k], 1e-9);
    EXPECT_DOUBLE_EQ(f.abs_error, analytic_log_k(f.a, GRID[k] + 273.15) - log_k[k]);
}

TEST(LogKFit, SignedErrorNotItsMagnitude) {
    // The same misfit on negative values: a fitted value above a negative log K is a negative
    // relative error, so the reported point is the one nearest to zero error.
    double log_k[11];
    for (int i = 0; i < 11; ++i)
        log_k[i] = std::sin(i) - 5;
    Fit f = fit(log_k);
    double best = -1e300, largest_magnitude = 0;
    for (int i = 0; i < 11; ++i) {
        double rel = (analytic_log_k(f.a, GRID[i] + 273.15) - log_k[i]) / log_k[i] * 100;
        best = std::max(best, rel);
        largest_magnitude = std::max(largest_magnitude, std::fabs(rel));
    }
    EXPECT_DOUBLE_EQ(f.max_rel_error, best);
    EXPECT_LT(f.max_rel_error, largest_magnitude);
}

TEST(LogKFit, ZeroTabulatedValue) {
    // With a zero at one point its relative error is infinite (or not a number) and the
    // comparison decides with it like with any other value.
    double log_k[11];
    for (int i = 0; i < 11; ++i)
        log_k[i] = std::sin(i + 1);
    log_k[4] = 0;
    Fit f = fit(log_k);
    double fitted4 = analytic_log_k(f.a, GRID[4] + 273.15);
    if (fitted4 > 0) {
        EXPECT_TRUE(std::isinf(f.max_rel_error) && f.max_rel_error > 0);
        EXPECT_DOUBLE_EQ(f.log_k, 0);
    } else {
        EXPECT_FALSE(std::isinf(f.max_rel_error) && f.max_rel_error > 0);
    }
}

TEST(LogKFit, NotANumberAtTheFirstPointIsKept) {
    // A log K of 0 that the fit meets exactly gives 0/0 at the first point.
    double log_k[11] = {};
    Fit f = fit(log_k);
    EXPECT_TRUE(std::isnan(f.max_rel_error));
    EXPECT_NEAR(f.temperature, GRID[0], 1e-12);
}

TEST(LogKFit, TieGoesToTheLowerIndex) {
    // Zeros at points 3 and 7 that the fit passes above: two equal infinite errors.
    double log_k[11] = {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1};
    Fit f = fit(log_k);
    ASSERT_GT(analytic_log_k(f.a, GRID[3] + 273.15), 0);
    ASSERT_GT(analytic_log_k(f.a, GRID[7] + 273.15), 0);
    EXPECT_TRUE(std::isinf(f.max_rel_error) && f.max_rel_error > 0);
    EXPECT_DOUBLE_EQ(f.temperature, GRID[3]);
    EXPECT_DOUBLE_EQ(f.abs_error, analytic_log_k(f.a, GRID[3] + 273.15));
}

struct PoorFitCase {
    double max_rel_error, abs_error_at_max;
    bool poor;
};

TEST(LogKFit, PoorFitThresholdsAreStrict) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    const PoorFitCase cases[] = {
        {5, 1, false},       {5.000001, 1, true}, {6, 0.05, false},    {6, -0.05, false},
        {6, 0.050001, true}, {6, -0.06, true},    {-1000, 100, false}, {nan, 1, false},
        {6, nan, false},     {inf, 0.5, true},    {-inf, 0.5, false},  {0, 0, false},
    };
    for (const PoorFitCase &c : cases) {
        FitReport report;
        report.max_rel_error = c.max_rel_error;
        report.abs_error_at_max = c.abs_error_at_max;
        EXPECT_EQ(is_poor_fit(report), c.poor) << c.max_rel_error << ", " << c.abs_error_at_max;
    }
}

TEST(LogKFit, FewerThanSixPointsIsRefused) {
    double a[6], r, e, l, t;
    EXPECT_THROW(fit_log_k_analytic(GRID, GRID, 5, a, r, e, l, t), std::invalid_argument);
}

} // namespace
