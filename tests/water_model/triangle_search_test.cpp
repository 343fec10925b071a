/*
 * Tests the walking point search over a Delaunay triangulation and the interpolation built on it.
 * Tables come from r8tris2 with neighbours lowered to 0-based. triangulation_search_delaunay is
 * then checked for the triangle found, its barycentric weights, edge and step count, and
 * interpolate_on_triangulation for its values. The search remembers in last_search_triangle the
 * triangle where it stopped and starts the next walk there, so each test resets it and several
 * rely on the order of their calls. Death tests cover untriangulable data, a cycling walk and a
 * NaN query, each ending the process with code 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "tests/water_model/stream_capture.h"
#include "water_model/delaunay_triangulation.h"
#include "water_model/triangle_search.h"

namespace {

// Each test starts as a fresh process does.
class TriangleSearch : public ::testing::Test {
  protected:
    // Without this reset, the triangle left by one test's last search would seed the next test's
    // first walk and change the step counts it checks.
    void SetUp() override { last_search_triangle = -1; }
};

using TriangleSearchDeathTest = TriangleSearch;

// The tables as interpolate_on_triangulation hands them on: neighbours lowered to 0-based.
struct SearchTables {
    int32_t count = 0;
    std::vector<int32_t> vertices;
    // There is room for 2n triangles of 3 entries each; count says how many are used.
    std::vector<int32_t> neighbors;
};

SearchTables search_tables(std::vector<double> &points) {
    const int32_t n = static_cast<int32_t>(points.size() / 2);
    SearchTables tables;
    tables.vertices.assign(6 * n, 0);
    tables.neighbors.assign(6 * n, 0);
    EXPECT_EQ(
        r8tris2(n, points.data(), tables.count, tables.vertices.data(), tables.neighbors.data()),
        0);
    // r8tris2 numbers neighbouring triangles from 1; only those positive entries are lowered, and
    // non-positive entries keep their value.
    for (int32_t &entry : tables.neighbors) {
        if (entry > 0) {
            entry -= 1;
        }
    }
    return tables;
}

std::vector<double> interpolate(std::vector<double> points, const std::vector<double> &values,
                                const std::vector<double> &queries) {
    // The results are prefilled with -999 so that a query that is never written shows up in the
    // comparison.
    std::vector<double> results(queries.size() / 2, -999.0);
    interpolate_on_triangulation(static_cast<int32_t>(values.size()), points.data(), values.data(),
                                 static_cast<int32_t>(results.size()), queries.data(),
                                 results.data());
    return results;
}

// The corners are in index order 0 to 3, and the square is split along the diagonal from (1, 0) to
// (0, 1).
const std::vector<double> square = {0, 0, 1, 0, 0, 1, 1, 1};

TEST_F(TriangleSearch, WorkedExampleWalksTheUnitSquare) {
    struct Query {
        double x, y;
        int32_t triangle;
        double alpha, beta, gamma;
        int32_t edge, steps;
    };
    // With no remembered triangle, the first walk starts at triangle (2 + 1) / 2 = 1 and finds
    // (0.75, 0.75) there at once. The next query starts from 1 and takes one step to 0. (2, 0.5)
    // lies outside the hull, so it ends in triangle 1 with a negative weight and a negative edge.
    const std::vector<Query> queries = {
        {0.75, 0.75, 1, 0.25, 0.25, 0.5, 0, 0},
        {0.25, 0.25, 0, 0.25, 0.5, 0.25, 0, 1},
        {2, 0.5, 1, -1, 0.5, 1.5, -2, 1},
    };
    std::vector<double> points = square;
    SearchTables tables = search_tables(points);
    ASSERT_EQ(tables.count, 2);
    for (const Query &q : queries) {
        SCOPED_TRACE(testing::Message() << "query (" << q.x << ", " << q.y << ")");
        const double at[2] = {q.x, q.y};
        TriangleSearchResult found = triangulation_search_delaunay(
            4, points.data(), 3, tables.count, tables.vertices.data(), tables.neighbors.data(), at);
        EXPECT_EQ(found.triangle, q.triangle);
        EXPECT_DOUBLE_EQ(found.alpha, q.alpha);
        EXPECT_DOUBLE_EQ(found.beta, q.beta);
        EXPECT_DOUBLE_EQ(found.gamma, q.gamma);
        EXPECT_EQ(found.edge, q.edge);
        EXPECT_EQ(found.steps, q.steps);
        EXPECT_EQ(get_last_search_triangle(), q.triangle);
    }

    // This reset makes interpolate's first search start from the middle again, as the loop above
    // did.
    last_search_triangle = -1;
    std::vector<double> results =
        interpolate(square, {0, 0, 0, 1}, {0.75, 0.75, 0.25, 0.25, 2, 0.5});
    // A value of 1 only at (1, 1) makes the upper triangle's plane x + y - 1, so 0.75 + 0.75 - 1 =
    // 0.5 and, extrapolated, 2 + 0.5 - 1 = 1.5. The lower triangle gives 0.
    EXPECT_EQ(results, (std::vector<double>{0.5, 0, 1.5}));
}

TEST_F(TriangleSearch, FirstSearchStartsNearTheMiddleOfTheList) {
    // Three triangles (0, 1, 4), (1, 2, 4), (2, 3, 4): the first search starts at (3 + 1) div 2.
    std::vector<double> points = {0, 0, 1, 0, 2, 0, 3, 0, 3, 5};
    SearchTables tables = search_tables(points);
    ASSERT_EQ(tables.count, 3);
    const double at[2] = {2.6, 0.5};
    TriangleSearchResult found = triangulation_search_delaunay(
        5, points.data(), 3, tables.count, tables.vertices.data(), tables.neighbors.data(), at);
    // (2.6, 0.5) lies inside triangle 2 itself, so 0 steps shows that the walk began at index 2.
    EXPECT_EQ(found.triangle, 2);
    EXPECT_EQ(found.steps, 0);
}

TEST_F(TriangleSearch, LastSearchTriangleCarriesOverBetweenCalls) {
    interpolate(square, {0, 0, 0, 1}, {0.25, 0.25});
    EXPECT_EQ(get_last_search_triangle(), 0);

    // No queries: nothing searched, nothing written.
    std::vector<double> untouched = interpolate(square, {0, 0, 0, 1}, {});
    EXPECT_TRUE(untouched.empty());
    EXPECT_EQ(get_last_search_triangle(), 0);

    // The next triangulation starts where the last search stopped: one step from triangle 0.
    std::vector<double> points = square;
    SearchTables tables = search_tables(points);
    const double at[2] = {0.75, 0.75};
    TriangleSearchResult found = triangulation_search_delaunay(
        4, points.data(), 3, tables.count, tables.vertices.data(), tables.neighbors.data(), at);
    // Starting from triangle 0 rather than the middle, the query that took 0 steps in the first
    // test now takes one.
    EXPECT_EQ(found.triangle, 1);
    EXPECT_EQ(found.steps, 1);

    // An index beyond a smaller triangle list starts at triangle 0 of one triangle; every query
    // is answered from it, inside or outside.
    std::vector<double> three = {0, 0, 4, 0, 0, 2};
    // The last search stopped at triangle 1, which does not exist in this one-triangle list.
    // Values 1, 5, 3 at (0,0), (4,0), (0,2) fit 1 + x + y, which the checks below expect at (1,1),
    // (10,10) and (-3,0).
    std::vector<double> results = interpolate(three, {1, 5, 3}, {1, 1, 10, 10, -3, 0});
    EXPECT_EQ(get_last_search_triangle(), 0);
    EXPECT_DOUBLE_EQ(results[0], 1 + 1 + 1);
    EXPECT_DOUBLE_EQ(results[1], 1 + 10 + 10);
    EXPECT_DOUBLE_EQ(results[2], 1 - 3);
}

TEST_F(TriangleSearch, LinearFunctionsAreReproducedInsideAndOutsideTheHull) {
    auto f = [](double x, double y) { return 3.5 + 0.02 * x - 0.0007 * y; };
    struct Case {
        const char *name;
        std::vector<double> points;
    };
    // The fixed seed gives the same 200 scattered points and 150 queries on every run.
    std::mt19937 engine(41);
    std::uniform_real_distribution<double> t(0.0, 300.0), p(1.0, 5000.0);
    Case scattered{"random", {}};
    for (int j = 0; j < 200; ++j) {
        scattered.points.push_back(t(engine));
        scattered.points.push_back(p(engine));
    }
    Case grid{"grid", {}};
    for (double x : {0.01, 25.0, 60.0, 100.0, 150.0, 200.0, 300.0}) {
        for (double y : {1.0, 250.0, 500.0, 1000.0, 5000.0}) {
            grid.points.push_back(x);
            grid.points.push_back(y);
        }
    }
    // The queries reach beyond the data range on both axes, so many fall outside the hull and are
    // extrapolated from a boundary triangle. For a linear f this still reproduces f up to
    // rounding.
    std::uniform_real_distribution<double> wide_t(-200.0, 500.0), wide_p(-2000.0, 8000.0);
    std::vector<double> queries;
    for (int j = 0; j < 150; ++j) {
        queries.push_back(wide_t(engine));
        queries.push_back(wide_p(engine));
    }

    for (const Case &c : {scattered, grid}) {
        SCOPED_TRACE(c.name);
        std::vector<double> values;
        for (size_t j = 0; j < c.points.size() / 2; ++j) {
            values.push_back(f(c.points[2 * j], c.points[2 * j + 1]));
        }
        std::vector<double> points = c.points;
        std::vector<double> results(queries.size() / 2);
        interpolate_on_triangulation(static_cast<int32_t>(values.size()), points.data(),
                                     values.data(), static_cast<int32_t>(results.size()),
                                     queries.data(), results.data());
        // interpolate_on_triangulation takes the points writable, yet the caller must get them
        // back in the original order.
        EXPECT_EQ(points, c.points) << "data points not back in the caller's order";
        for (size_t j = 0; j < results.size(); ++j) {
            EXPECT_NEAR(results[j], f(queries[2 * j], queries[2 * j + 1]), 1e-9)
                << "query " << queries[2 * j] << ", " << queries[2 * j + 1];
        }
        // At a data point, its own value.
        std::vector<double> at_points = interpolate(c.points, values, c.points);
        for (size_t j = 0; j < values.size(); ++j) {
            EXPECT_NEAR(at_points[j], values[j], 1e-12);
        }
    }
}

TEST_F(TriangleSearch, GridCellsAreInterpolatedFromTheTriangleOnTheirSide) {
    // Cell corners (0,0), (1,0), (0,1), (1,1) with values 0, 0, 0, 4: the diagonal (1,0)-(0,1)
    // gives 0 below it and the plane through the upper triangle above it.
    std::vector<double> results = interpolate(square, {0, 0, 0, 4}, {0.2, 0.3, 0.6, 0.7, 0.5, 0.5});
    EXPECT_DOUBLE_EQ(results[0], 0);
    // The upper triangle's plane is 4(x + y - 1), so 4 * 0.3 = 1.2.
    EXPECT_DOUBLE_EQ(results[1], 4 * (0.6 + 0.7 - 1));
    // On the diagonal both planes give 0, but the weights carry rounding, so the check uses a
    // tolerance rather than equality.
    EXPECT_NEAR(results[2], 0, 1e-15);
}

TEST_F(TriangleSearchDeathTest, UntriangulableDataEndsTheRunAfterTheMessageOfR8tris2) {
    const std::vector<double> queries = {0.5, 0.5};
    // Two points, and then three points on one line, cannot be triangulated; r8tris2 prints only
    // its header for these.
    EXPECT_EXIT(interpolate({0, 0, 1, 1}, {1, 2}, queries), ::testing::ExitedWithCode(1),
                exactly("\nR8TRIS2 - Fatal error!\n"));
    EXPECT_EXIT(interpolate({0, 0, 1, 1, 2, 2}, {1, 2, 3}, queries), ::testing::ExitedWithCode(1),
                exactly("\nR8TRIS2 - Fatal error!\n"));
    // (1, 0) appears twice, and the message counts points from 1 and names both copies as points 2
    // and 3.
    EXPECT_EXIT(interpolate({0, 0, 1, 0, 1, 0}, {1, 2, 3}, queries), ::testing::ExitedWithCode(1),
                exactly("\nR8TRIS2 - Fatal error!\n"
                        "  Fails for point number I = 3\n"
                        "  M =  2\n"
                        "  M1 = 3\n"
                        "  X,Y(M)  = 1  0\n"
                        "  X,Y(M1) = 1  0\n"));
}

TEST_F(TriangleSearchDeathTest, ACyclingWalkEndsTheRun) {
    // Two copies of one triangle that name each other across every edge: a point outside
    // sends the walk back and forth.
    const std::vector<double> points = {0, 0, 1, 0, 0, 1};
    const std::vector<int32_t> vertices = {0, 1, 2, 0, 1, 2};
    // The neighbours are 0-based: each edge of triangle 0 leads to triangle 1, and each edge of 1
    // leads back to 0.
    const std::vector<int32_t> neighbors = {1, 1, 1, 0, 0, 0};
    const double at[2] = {5, 5};
    EXPECT_EXIT(triangulation_search_delaunay(3, points.data(), 3, 2, vertices.data(),
                                              neighbors.data(), at),
                ::testing::ExitedWithCode(1),
                exactly("\nTRIANGULATION_SEARCH_DELAUNAY - Fatal error!\n"
                        "  The algorithm seems to be cycling.\n"
                        "  Current triangle is 0\n"));
}

TEST_F(TriangleSearchDeathTest, AQueryThatIsNotANumberEndsTheRunAtADeadEnd) {
    const std::vector<double> queries = {0.5, std::numeric_limits<double>::quiet_NaN()};
    // Every comparison with NaN is false. The test expects the walk to stop at its first triangle
    // after 0 steps, reported under TRIANGULATION_ORDER3_SEARCH.
    EXPECT_EXIT(interpolate(square, {0, 0, 0, 1}, queries), ::testing::ExitedWithCode(1),
                exactly("\nTRIANGULATION_ORDER3_SEARCH - Fatal error!\n"
                        "  The algorithm seems to have reached a dead end\n"
                        "  after 0 steps.\n"));
}

} // namespace
