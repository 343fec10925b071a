/*
 * Tests r8tris2, which triangulates n points given as a flat array of x, y pairs into a table of
 * three 0-based vertex numbers per triangle and a matching neighbour table, along with its helpers
 * for side of line, diagonal choice and edge-number wrapping. triangulate runs r8tris2 with
 * standard error captured and cuts the tables to the triangle count. expect_valid_delaunay checks
 * each table entry on its own: vertex ranges, counter-clockwise order, paired neighbour entries,
 * the empty-circle test, one counter-clockwise hull cycle, and the triangle count from the hull
 * size. Worked examples pin exact tables, and random, lattice and grid sets check these
 * properties, independence from input order and the diagonal chosen in grid cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "tests/water_model/stream_capture.h"
#include "water_model/delaunay_triangulation.h"

namespace {

struct Triangulation {
    int32_t status = -1;
    // r8tris2 takes the count by reference; the start value -7 shows whether it was ever written.
    int32_t count = -7; // stays when r8tris2 does not write it
    std::vector<int32_t> vertices;
    std::vector<int32_t> neighbors;
    std::string err;
};

// Runs r8tris2 on a copy of the points with tables of room 2n triangles; the copy is returned
// through points so that the caller can see the order r8tris2 left.
Triangulation triangulate(std::vector<double> &points) {
    Triangulation result;
    const int32_t n = static_cast<int32_t>(points.size() / 2);
    // Room for 2n triangles of three entries each. A triangulation of n points has 2n - h - 2
    // triangles, h being the number of hull points, which is always fewer than 2n.
    result.vertices.assign(6 * n, 0);
    result.neighbors.assign(6 * n, 0);
    StreamCapture err(std::cerr);
    result.status =
        r8tris2(n, points.data(), result.count, result.vertices.data(), result.neighbors.data());
    // On failure both tables are emptied so that no stale entries are compared.
    result.vertices.resize(result.status == 0 ? 3 * result.count : 0);
    result.neighbors.resize(result.status == 0 ? 3 * result.count : 0);
    result.err = err.text();
    return result;
}

Triangulation triangulate_copy(std::vector<double> points) {
    return triangulate(points);
}

double px(const std::vector<double> &p, int32_t j) {
    return p[2 * j];
}
double py(const std::vector<double> &p, int32_t j) {
    return p[2 * j + 1];
}

// Twice the signed area of a, b, c, positive when they turn counter-clockwise. The differences are
// taken in long double to keep rounding low.
long double cross(const std::vector<double> &p, int32_t a, int32_t b, int32_t c) {
    return (static_cast<long double>(px(p, b)) - px(p, a)) * (py(p, c) - py(p, a)) -
           (static_cast<long double>(py(p, b)) - py(p, a)) * (px(p, c) - px(p, a));
}

// Positive when d lies strictly inside the circle through the counter-clockwise a, b, c; scaled
// by the fourth power of the largest coordinate difference, so that it compares with a plain
// relative tolerance.
long double in_circle(const std::vector<double> &p, int32_t a, int32_t b, int32_t c, int32_t d) {
    long double m[3][3];
    long double size = 0;
    const int32_t abc[3] = {a, b, c};
    // Each row holds a, b or c moved so that d is at the origin: dx, dy and dx² + dy². The
    // determinant of these rows has the sign of the in-circle test.
    for (int r = 0; r < 3; ++r) {
        long double dx = static_cast<long double>(px(p, abc[r])) - px(p, d);
        long double dy = static_cast<long double>(py(p, abc[r])) - py(p, d);
        m[r][0] = dx;
        m[r][1] = dy;
        m[r][2] = dx * dx + dy * dy;
        size = std::max(size, std::max(std::fabs(dx), std::fabs(dy)));
    }
    long double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The determinant grows with the fourth power of the coordinates, so dividing by size⁴ makes
    // the result comparable across point sets of any scale.
    return det / (size * size * size * size);
}

// Points on the boundary of the convex hull (corners and points on hull edges), found by
// looking for a half-plane through the point that holds all the others.
int32_t count_hull_points(const std::vector<double> &p) {
    const int32_t n = static_cast<int32_t>(p.size() / 2);
    const double pi = std::acos(-1.0);
    int32_t h = 0;
    // A point is on the hull boundary when all the others lie in a closed half-plane through it,
    // that is, when the largest gap between the sorted directions to them is at least pi. For a
    // square's corner the others lie at 0, pi/4 and pi/2, and the wrap-around gap is 3pi/2. A
    // point in the middle of a hull edge has a gap of exactly pi, hence the 1e-9 allowance.
    for (int32_t j = 0; j < n; ++j) {
        std::vector<double> angles;
        for (int32_t k = 0; k < n; ++k) {
            if (k != j) {
                angles.push_back(std::atan2(py(p, k) - py(p, j), px(p, k) - px(p, j)));
            }
        }
        std::sort(angles.begin(), angles.end());
        // This is the gap that wraps from the last angle back around to the first. At least two
        // points are needed, since front() and back() require a non-empty list.
        double largest_gap = angles.front() + 2 * pi - angles.back();
        for (size_t k = 1; k < angles.size(); ++k) {
            largest_gap = std::max(largest_gap, angles[k] - angles[k - 1]);
        }
        if (largest_gap >= pi - 1e-9) {
            ++h;
        }
    }
    return h;
}

// k counts from 1 and wraps modulo 3, so k = 4 gives vertex 1 and k = 5 gives vertex 2. This lets
// the edge k to k + 1 and the vertex k + 2 be read directly.
int32_t vertex(const Triangulation &tr, int32_t t, int32_t k) {
    return tr.vertices[3 * t + (k - 1) % 3];
}

// Every property a Delaunay triangulation of the points in these tables must have.
void expect_valid_delaunay(const std::vector<double> &p, const Triangulation &tr) {
    ASSERT_EQ(tr.status, 0) << tr.err;
    const int32_t n = static_cast<int32_t>(p.size() / 2);
    const int32_t t_count = tr.count;
    std::set<int32_t> used;

    int32_t hull_edges = 0;
    for (int32_t t = 0; t < t_count; ++t) {
        for (int32_t k = 1; k <= 3; ++k) {
            ASSERT_GE(vertex(tr, t, k), 0);
            ASSERT_LT(vertex(tr, t, k), n);
            used.insert(vertex(tr, t, k));
        }
        EXPECT_GT(cross(p, vertex(tr, t, 1), vertex(tr, t, 2), vertex(tr, t, 3)), 0)
            << "triangle " << t + 1 << " is not counter-clockwise";

        for (int32_t k = 1; k <= 3; ++k) {
            // A neighbour entry is never 0. A negative entry marks a hull edge and encodes the
            // next hull edge; a positive entry is the 1-based number of the triangle across edge
            // k.
            const int32_t entry = tr.neighbors[3 * t + k - 1];
            ASSERT_NE(entry, 0);
            if (entry < 0) {
                ++hull_edges;
                continue;
            }
            ASSERT_LE(entry, t_count);
            const int32_t u = entry - 1;
            // Edge k runs from vertex k to vertex k + 1. The neighbour must hold the same edge in
            // reverse, exactly once, and must name t in turn.
            const int32_t from = vertex(tr, t, k);
            const int32_t to = vertex(tr, t, k + 1);
            int32_t matched = 0;
            int32_t opposite = -1;
            for (int32_t f = 1; f <= 3; ++f) {
                if (vertex(tr, u, f) == to && vertex(tr, u, f + 1) == from) {
                    EXPECT_EQ(tr.neighbors[3 * u + f - 1], t + 1)
                        << "neighbour entries of triangles " << t + 1 << " and " << u + 1;
                    ++matched;
                    // The neighbour's vertex that is not on the shared edge must not lie inside
                    // t's circumcircle.
                    opposite = vertex(tr, u, f + 2);
                }
            }
            ASSERT_EQ(matched, 1) << "triangle " << u + 1 << " lacks the edge of " << t + 1;
            long double inside =
                in_circle(p, vertex(tr, t, 1), vertex(tr, t, 2), vertex(tr, t, 3), opposite);
            // The small allowance accepts cocircular points, such as the square's corners or
            // lattice points, whose determinant is zero up to rounding.
            EXPECT_LE(inside, 1e-10L)
                << "edge " << k << " of triangle " << t + 1 << " fails the empty-circle test";
        }
    }
    EXPECT_EQ(static_cast<int32_t>(used.size()), n) << "a point is in no triangle";

    // The hull links: one counter-clockwise cycle through every hull edge.
    int32_t start_t = -1, start_e = 0;
    // Takes the first hull edge found as the start of the walk around the hull.
    for (int32_t t = 0; t < t_count && start_t < 0; ++t) {
        for (int32_t k = 1; k <= 3 && start_t < 0; ++k) {
            if (tr.neighbors[3 * t + k - 1] < 0) {
                start_t = t;
                start_e = k;
            }
        }
    }
    ASSERT_GE(start_t, 0);
    int32_t t = start_t, e = start_e, steps = 0;
    long double twice_area = 0;
    std::set<std::pair<int32_t, int32_t>> visited;
    do {
        ASSERT_TRUE(visited.insert({t, e}).second) << "hull edge visited twice";
        const int32_t link = tr.neighbors[3 * t + e - 1];
        ASSERT_LT(link, 0) << "hull link leads to an interior edge";
        // A hull link -L names triangle L / 3 - 1 (0-based) and edge L % 3 + 1. In the unit
        // square, -4 on triangle 1's edge 1 gives triangle 0 (the first) and edge 2.
        const int32_t next_t = (-link) / 3 - 1;
        const int32_t next_e = (-link) % 3 + 1;
        ASSERT_GE(next_t, 0);
        ASSERT_LT(next_t, t_count);
        ASSERT_LT(tr.neighbors[3 * next_t + next_e - 1], 0) << "hull link names an interior edge";
        EXPECT_EQ(vertex(tr, next_t, next_e), vertex(tr, t, e + 1))
            << "next hull edge does not start where this one ends";
        const int32_t a = vertex(tr, t, e), b = vertex(tr, t, e + 1);
        // The shoelace terms over the hull edges sum to twice the enclosed area, which is positive
        // only when the cycle runs counter-clockwise.
        twice_area += static_cast<long double>(px(p, a)) * py(p, b) -
                      static_cast<long double>(px(p, b)) * py(p, a);
        t = next_t;
        e = next_e;
        ++steps;
        // The walk can never take more steps than there are hull edges, which bounds the loop even
        // if the links are wrong.
        ASSERT_LE(steps, hull_edges);
    } while (t != start_t || e != start_e);
    // Returning to the start after exactly hull_edges steps means the one cycle passed through
    // every hull edge.
    EXPECT_EQ(steps, hull_edges) << "the hull links form more than one cycle";
    EXPECT_GT(twice_area, 0) << "the hull cycle is not counter-clockwise";

    // Each hull point starts exactly one hull edge, so the two counts agree, including points
    // lying on a straight stretch of the hull.
    EXPECT_EQ(hull_edges, count_hull_points(p));
    // The triangle count must be 2n - h - 2. For the unit square this is 2 × 4 - 4 - 2 = 2.
    EXPECT_EQ(t_count, 2 * n - hull_edges - 2);
}

std::vector<double> random_points(uint32_t seed, int32_t n, double x_span, double y_span) {
    // Fixed seeds make every random set the same on each run.
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> x(0.0, x_span), y(0.0, y_span);
    std::vector<double> p;
    for (int32_t j = 0; j < n; ++j) {
        p.push_back(x(engine));
        p.push_back(y(engine));
    }
    return p;
}

// A random subset of an integer lattice: many collinear and cocircular points.
std::vector<double> random_lattice_points(uint32_t seed, int32_t n, int32_t side) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int32_t> coordinate(0, side - 1);
    std::set<std::pair<int32_t, int32_t>> taken;
    std::vector<double> p;
    // Draws until n distinct lattice nodes are taken, which requires n to be at most side².
    while (static_cast<int32_t>(taken.size()) < n) {
        std::pair<int32_t, int32_t> node(coordinate(engine), coordinate(engine));
        if (taken.insert(node).second) {
            p.push_back(node.first);
            p.push_back(node.second);
        }
    }
    return p;
}

std::vector<double> grid_points(const std::vector<double> &xs, const std::vector<double> &ys,
                                uint32_t shuffle_seed) {
    std::vector<std::pair<double, double>> nodes;
    for (double x : xs) {
        for (double y : ys) {
            nodes.push_back({x, y});
        }
    }
    // Shuffling keeps r8tris2 from receiving the grid in sorted order.
    std::shuffle(nodes.begin(), nodes.end(), std::mt19937(shuffle_seed));
    std::vector<double> p;
    for (const auto &node : nodes) {
        p.push_back(node.first);
        p.push_back(node.second);
    }
    return p;
}

struct WorkedExample {
    const char *name;
    std::vector<double> points;
    std::vector<int32_t> vertices;
    std::vector<int32_t> neighbors;
};

TEST(R8tris2, WorkedExamplesGiveTheseTablesExactly) {
    // Vertex numbers are 0-based positions in the points list; neighbour entries follow the
    // encoding described at the hull walk. In the first case, triangle 1 is (2, 0, 1) and triangle
    // 2 is (2, 1, 3), sharing the diagonal from point 1 to point 2.
    const std::vector<WorkedExample> cases = {
        {"unit square, cocircular: the inserted diagonal stays",
         {0, 0, 1, 0, 0, 1, 1, 1},
         {2, 0, 1, 2, 1, 3},
         {-4, -7, 2, 1, -8, -3}},
        {"apex left of a collinear run",
         {0, 0, 1, 0, 2, 0, 3, 0, 3, 5},
         {0, 1, 4, 1, 2, 4, 2, 3, 4},
         {-6, 2, -3, -9, 3, 1, -10, -5, 2}},
        {"apex right of a collinear run",
         {0, 0, 0, 1, 0, 2, 1, 0},
         {1, 0, 3, 2, 1, 3},
         {-4, -8, 2, -3, 1, -6}},
        // The fourth point lies inside the circle of the first triangle: one swap, which
        // leaves t = (i, A, C) and u = (C, B, i) in these slots and re-links both hull edges.
        {"one swap", {0, 0, 0, 1, 1, 0, 1, 0.2}, {3, 0, 2, 1, 0, 3}, {2, -5, -8, -4, 1, -6}},
    };
    for (const WorkedExample &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> points = c.points;
        Triangulation tr = triangulate(points);
        ASSERT_EQ(tr.status, 0) << tr.err;
        EXPECT_EQ(tr.count, static_cast<int32_t>(c.vertices.size() / 3));
        EXPECT_EQ(tr.vertices, c.vertices);
        EXPECT_EQ(tr.neighbors, c.neighbors);
        // r8tris2 reorders the points while working but must hand them back in the caller's order
        // when it succeeds.
        EXPECT_EQ(points, c.points) << "points not back in the caller's order";
        EXPECT_EQ(tr.err, "");
        expect_valid_delaunay(points, tr);
    }
}

// Fewer than three points, or points that all lie on one line within the tolerance, cannot be
// triangulated. The count stays unwritten and standard error gets only the header.
TEST(R8tris2, NoTriangulationGivesStatus225AndTheHeaderAlone) {
    const std::vector<std::vector<double>> cases = {
        {},
        {5, 5},
        {0, 0, 1, 1},
        {0, 0, 1e-13, 0}, // distinct, not a duplicate
        {0, 0, 1, 0, 2, 0, 3, 0},
        {0, 0, 1, 0, 2, 1e-8, 3, 0}, // on the line within the relative 1e-7
        {0, 0, 1, 1, 2, 2, -4, -4},
    };
    for (const std::vector<double> &points : cases) {
        Triangulation tr = triangulate_copy(points);
        EXPECT_EQ(tr.status, TRIANGULATION_IMPOSSIBLE) << points.size() / 2 << " points";
        EXPECT_EQ(tr.count, -7) << "triangle_count written";
        EXPECT_EQ(tr.err, "\nR8TRIS2 - Fatal error!\n");
    }
}

// On failure the points stay in the order r8tris2 sorted them into; here {2,0, 0,0, 1,0} comes
// back as {0,0, 1,0, 2,0}.
TEST(R8tris2, FailureLeavesThePointsSorted) {
    std::vector<double> points = {2, 0, 0, 0, 1, 0};
    Triangulation tr = triangulate(points);
    EXPECT_EQ(tr.status, TRIANGULATION_IMPOSSIBLE);
    EXPECT_EQ(points, (std::vector<double>{0, 0, 1, 0, 2, 0}));
}

TEST(R8tris2, PointsJustOffTheLineAreTriangulated) {
    // Here 1e-6 off the line at x = 2 lies outside the relative 1e-7 allowance, so the four points
    // give two triangles.
    std::vector<double> points = {0, 0, 1, 0, 2, 1e-6, 3, 0};
    Triangulation tr = triangulate(points);
    EXPECT_EQ(tr.status, 0) << tr.err;
    EXPECT_EQ(tr.count, 2);
}

// Runs r8tris2 for its side effects only, in the child process of a death test.
void run_r8tris2_on(std::vector<double> points) {
    int32_t count = 0;
    std::vector<int32_t> vertices(6 * points.size() / 2), neighbors(6 * points.size() / 2);
    r8tris2(static_cast<int32_t>(points.size() / 2), points.data(), count, vertices.data(),
            neighbors.data());
}

// Duplicate points end the process with exit code 1. The message gives the 1-based positions M and
// M1 of the pair after sorting, and point number I. In the first case the sorted order is (0,0),
// (1,1), (1,1), so M = 2 and M1 = 3.
TEST(R8tris2DeathTest, DuplicatePointsEndTheRunWithTheirSortedPositions) {
    EXPECT_EXIT(run_r8tris2_on({1, 1, 0, 0, 1, 1}), ::testing::ExitedWithCode(1),
                exactly("\nR8TRIS2 - Fatal error!\n"
                        "  Fails for point number I = 3\n"
                        "  M =  2\n"
                        "  M1 = 3\n"
                        "  X,Y(M)  = 1  1\n"
                        "  X,Y(M1) = 1  1\n"));
    // Within 100 x 2^-52 (about 2.2e-14 at 0) a point is the same point, even with only two.
    EXPECT_EXIT(run_r8tris2_on({1e-14, 0, 0, 0}), ::testing::ExitedWithCode(1),
                exactly("\nR8TRIS2 - Fatal error!\n"
                        "  Fails for point number I = 2\n"
                        "  M =  1\n"
                        "  M1 = 2\n"
                        "  X,Y(M)  = 0  0\n"
                        "  X,Y(M1) = 1e-14  0\n"));
    // The first duplicate pair in sorted order is the one named.
    EXPECT_EXIT(run_r8tris2_on({5, 5, 2.5, 1, 0, 0, 2.5, 1, 5, 5}), ::testing::ExitedWithCode(1),
                exactly("\nR8TRIS2 - Fatal error!\n"
                        "  Fails for point number I = 3\n"
                        "  M =  2\n"
                        "  M1 = 3\n"
                        "  X,Y(M)  = 2.5  1\n"
                        "  X,Y(M1) = 2.5  1\n"));
}

TEST(R8tris2, RandomPointSetsGiveValidDelaunayTriangulations) {
    struct Case {
        const char *name;
        std::vector<double> points;
    };
    const std::vector<Case> cases = {
        {"uniform square", random_points(11, 300, 1000.0, 1000.0)},
        {"temperature and pressure spans", random_points(12, 250, 300.0, 5000.0)},
        {"small coordinates", random_points(13, 200, 1.0, 1.0)},
        {"lattice subset", random_lattice_points(14, 300, 25)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> points = c.points;
        // Each set is checked for an unchanged point order and then for every Delaunay property.
        Triangulation tr = triangulate(points);
        EXPECT_EQ(points, c.points);
        expect_valid_delaunay(points, tr);
    }
}

TEST(R8tris2, AnotherInputOrderGivesTheSameTablesUpToVertexNumbers) {
    const std::vector<std::vector<double>> sets = {
        random_points(21, 200, 1000.0, 1000.0),
        random_lattice_points(22, 150, 20),
        grid_points({0, 1, 2, 3, 4, 5}, {0, 10, 20, 30}, 23),
    };
    for (const std::vector<double> &points : sets) {
        const int32_t n = static_cast<int32_t>(points.size() / 2);
        Triangulation first = triangulate_copy(points);
        ASSERT_EQ(first.status, 0);

        std::vector<int32_t> order(n);
        for (int32_t j = 0; j < n; ++j) {
            order[j] = j;
        }
        std::shuffle(order.begin(), order.end(), std::mt19937(24));
        std::vector<double> shuffled;
        for (int32_t j : order) {
            shuffled.push_back(points[2 * j]);
            shuffled.push_back(points[2 * j + 1]);
        }
        Triangulation second = triangulate_copy(shuffled);
        ASSERT_EQ(second.status, 0);

        // The second run's vertex numbers are positions in the shuffled list, and order[v] maps
        // each one back to the original position. Equal tables then mean the triangles, their
        // order and their neighbour entries depend only on the point set, not on the input order.
        for (int32_t &v : second.vertices) {
            v = order[v];
        }
        EXPECT_EQ(second.count, first.count);
        EXPECT_EQ(second.vertices, first.vertices);
        EXPECT_EQ(second.neighbors, first.neighbors);
    }
}

TEST(R8tris2, RectangularGridCellsTakeTheDiagonalFromLowerRightToUpperLeft) {
    struct Case {
        std::vector<double> xs;
        std::vector<double> ys;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2, 3}, {0, 1, 2}},
        {{0, 0.5, 2, 3.25, 7}, {-1, 0, 10, 10.5, 40, 41}},
        {{0.01, 25, 50, 100, 150, 200, 250, 300}, {1, 100, 500, 1000, 2000, 5000}},
        {{0, 1e-3, 2e-3}, {0, 1e3, 2e3, 3e3}},
    };
    for (const Case &c : cases) {
        std::vector<double> points = grid_points(c.xs, c.ys, 31);
        Triangulation tr = triangulate(points);
        expect_valid_delaunay(points, tr);
        const int32_t nx = static_cast<int32_t>(c.xs.size());
        const int32_t ny = static_cast<int32_t>(c.ys.size());
        // Every cell of the (nx - 1) × (ny - 1) grid splits into exactly two triangles.
        EXPECT_EQ(tr.count, 2 * (nx - 1) * (ny - 1));

        // Exact double keys work because every point was copied from xs and ys without arithmetic.
        std::map<std::pair<double, double>, std::pair<int32_t, int32_t>> node_of;
        for (int32_t ix = 0; ix < nx; ++ix) {
            for (int32_t iy = 0; iy < ny; ++iy) {
                node_of[{c.xs[ix], c.ys[iy]}] = {ix, iy};
            }
        }
        for (int32_t t = 0; t < tr.count; ++t) {
            std::set<std::pair<int32_t, int32_t>> corners;
            for (int32_t k = 1; k <= 3; ++k) {
                int32_t v = vertex(tr, t, k);
                corners.insert(node_of.at({points[2 * v], points[2 * v + 1]}));
            }
            // The set is ordered by x index first, so its first element has the cell's smallest x;
            // y0 is the smallest y index among the corners.
            int32_t x0 = corners.begin()->first, y0 = corners.begin()->second;
            for (const auto &corner : corners) {
                y0 = std::min(y0, corner.second);
            }
            // The cell's corners with larger x and smaller y, and smaller x and larger y.
            EXPECT_EQ(corners.count({x0 + 1, y0}), 1u) << "triangle " << t + 1;
            EXPECT_EQ(corners.count({x0, y0 + 1}), 1u) << "triangle " << t + 1;
        }
    }
}

TEST(GeometricTests, SideOfLineAndDiagonalChoice) {
    // The point (0.5, -1) lies right of the direction from (0,0) to (1,0) and gives 1; the point
    // above gives -1.
    EXPECT_EQ(test_point_line_side(0.5, -1, 0, 0, 1, 0, 0), 1);
    EXPECT_EQ(test_point_line_side(0.5, 1, 0, 0, 1, 0, 0), -1);
    // An offset of 1e-7 times x counts as on the line and gives 0, while 1e-6 times x is off the
    // line.
    EXPECT_EQ(test_point_line_side(5, 1e-7 * 5, 0, 0, 1, 0, 0), 0);
    EXPECT_EQ(test_point_line_side(5, 1e-6 * 5, 0, 0, 1, 0, 0), -1);

    // Square: cocircular. A long P0-P2 (P0, P2 outside each other's circle) keeps P1-P3.
    EXPECT_EQ(choose_delaunay_diagonal(0, 0, 1, 0, 1, 1, 0, 1), 0);
    EXPECT_EQ(choose_delaunay_diagonal(-1, 0, 0, -0.2, 1, 0, 0, 0.2), -1);
    EXPECT_EQ(choose_delaunay_diagonal(-0.2, 0, 0, -1, 0.2, 0, 0, 1), 1);
    // One angle right, the other obtuse: decided by the sine term.
    EXPECT_EQ(choose_delaunay_diagonal(0, 0, 1, 0, 0.4, 0.4, 0, 1), 1);
}

TEST(GeometricTests, EdgeNumbersWrapIntoOneToThree) {
    // Each case is value, first bound, second bound, expected result. The bounds may come in
    // either order, a one-value range maps everything to that value, and values below the range
    // wrap from the top, so 0 in 1..3 gives 3.
    const int32_t cases[][4] = {{0, 1, 3, 3}, {4, 1, 3, 1}, {-3, 1, 3, 3},
                                {5, 3, 1, 2}, {7, 2, 2, 2}, {-1, 3, 1, 2}};
    for (const auto &c : cases) {
        EXPECT_EQ(wrap_int_into_range(c[0], c[1], c[2]), c[3]) << c[0];
    }
}

} // namespace
