// Delaunay triangulation of points of the plane (r8tris2) by insertion in lexicographic order,
// each insertion followed by diagonal swaps under the empty-circle criterion.
#include "water_model/delaunay_triangulation.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <vector>

#include "water_model/point_permutation.h"
#include "water_model/triangulation_exit.h"

// Entry k (1 to 3) of triangle t (1-based) in a vertex or neighbour table.
static int32_t &slot(int32_t table[], int32_t t, int32_t k) {
    // Triangle t owns entries 3(t-1) to 3(t-1)+2, so t = 2, k = 3 reads index 5; the const
    // overload below does the same arithmetic for read-only tables.
    return table[3 * (t - 1) + k - 1];
}

static int32_t slot(const int32_t table[], int32_t t, int32_t k) {
    return table[3 * (t - 1) + k - 1];
}

// Positions are 1-based: position 1 reads points[0] and points[1].
static double x_of(const double points[], int32_t position) {
    return points[2 * (position - 1)];
}

static double y_of(const double points[], int32_t position) {
    return points[2 * (position - 1) + 1];
}

// Packs edge e (1 to 3) of triangle t into one negative value: t = 2, e = 3 gives -8, and
// decode_hull_link turns 8 back into 8 / 3 = 2 and 8 % 3 + 1 = 3. Being negative, a link cannot be
// mistaken for a triangle number kept in the same table.
static int32_t hull_link(int32_t t, int32_t e) {
    return -(3 * t + e - 1);
}

static HullEdgeMark decode_hull_link(int32_t link) {
    HullEdgeMark mark;
    mark.triangle = (-link) / 3;
    mark.edge = (-link) % 3 + 1;
    return mark;
}

static bool same_mark(const HullEdgeMark &a, int32_t t, int32_t e) {
    return a.triangle == t && a.edge == e;
}

// The slot (1 to 3) of the vertex in triangle t; 3 when it is not in slot 1 or 2.
static int32_t slot_of_vertex(const int32_t triangle_vertices[], int32_t t, int32_t vertex) {
    // A vertex that is absent from t also yields 3, so callers must pass a vertex of t.
    if (slot(triangle_vertices, t, 1) == vertex) {
        return 1;
    }
    if (slot(triangle_vertices, t, 2) == vertex) {
        return 2;
    }
    return 3;
}

// Edge k runs from slot k to slot k+1, so the edge ending at the vertex in slot s is s-1, wrapped:
// slot 1 gives edge 3.
static int32_t edge_ending_at(const int32_t triangle_vertices[], int32_t t, int32_t vertex) {
    return wrap_int_into_range(slot_of_vertex(triangle_vertices, t, vertex) - 1, 1, 3);
}

// Edge s+1 joins slots s+1 and s+2, the two slots other than s: slot 3 gives edge 1.
static int32_t edge_opposite(const int32_t triangle_vertices[], int32_t t, int32_t vertex) {
    return wrap_int_into_range(slot_of_vertex(triangle_vertices, t, vertex) + 1, 1, 3);
}

// From edge e of t, which ends at vertex, turns clockwise around vertex until the edge that
// ends there is a hull edge.
static HullEdgeMark hull_edge_ending_at(const int32_t triangle_vertices[],
                                        const int32_t triangle_neighbors[], int32_t t, int32_t e,
                                        int32_t vertex) {
    // Each step crosses edge e into the neighbour, where the same vertex ends a different edge.
    // The walk stops only at an edge that holds a hull link, so the vertex must lie on the hull
    // for it to end.
    while (slot(triangle_neighbors, t, e) > 0) {
        t = slot(triangle_neighbors, t, e);
        e = edge_ending_at(triangle_vertices, t, vertex);
    }
    HullEdgeMark mark;
    mark.triangle = t;
    mark.edge = e;
    return mark;
}

// Side of the point (x, y) relative to the hull edge as it is directed in its triangle.
static int32_t side_of_edge(double x, double y, const double points[],
                            const int32_t triangle_vertices[], const HullEdgeMark &edge) {
    // Vertices are counter-clockwise, so the interior lies to the left of a -> b. A result of +1
    // means the point is outside, across this edge, and therefore sees it.
    int32_t a = slot(triangle_vertices, edge.triangle, edge.edge);
    int32_t b = slot(triangle_vertices, edge.triangle, wrap_int_into_range(edge.edge + 1, 1, 3));
    return test_point_line_side(x, y, x_of(points, a), y_of(points, a), x_of(points, b),
                                y_of(points, b), 0.0);
}

static int32_t fail_without_triangulation() {
    std::cerr << "\nR8TRIS2 - Fatal error!\n";
    return TRIANGULATION_IMPOSSIBLE;
}

static int32_t fail_with_detail(const char *detail, int32_t status) {
    std::cerr << "\nR8TRIS2 - Fatal error!\n" << detail << "\n";
    return status;
}

static bool coordinates_distinct(double c1, double c2, double tol) {
    // The scale has 1 added so that values near zero are still held to an absolute floor: 1 and 1
    // + 1e-15 differ by less than about 4.4e-14 and count as equal.
    return std::fabs(c1 - c2) > tol * (max_of_doubles(std::fabs(c1), std::fabs(c2)) + 1.0);
}

// m is the 1-based sorted position, so the message shows the points at positions m and m+1; the
// run ends here and does not return.
[[noreturn]] static void end_run_on_duplicate(const double points[], int32_t m) {
    std::ostringstream message;
    message << "\nR8TRIS2 - Fatal error!\n"
            << "  Fails for point number I = " << m + 1 << "\n"
            << "  M =  " << m << "\n"
            << "  M1 = " << m + 1 << "\n"
            << "  X,Y(M)  = " << x_of(points, m) << "  " << y_of(points, m) << "\n"
            << "  X,Y(M1) = " << x_of(points, m + 1) << "  " << y_of(points, m + 1) << "\n";
    end_run_with_message(message.str());
}

// The initial fan of t_count triangles on the collinear points P_1 ... P_{m-1} with apex P_m.
// Returns the start mark: the hull edge that ends at the apex.
static HullEdgeMark build_initial_fan(int32_t m, int32_t apex_side, int32_t triangle_vertices[],
                                      int32_t triangle_neighbors[]) {
    // Points 1 to m-1 lie on one line, sorted along it, so each base segment k -> k+1 forms one
    // triangle with the apex. With m = 3 this is a single triangle whose three edges are all hull
    // edges, linked 1 to 2, 2 to 3 and 3 to 1.
    const int32_t t_count = m - 2;
    HullEdgeMark start_mark;
    start_mark.edge = 2;
    if (apex_side == -1) {
        // An apex_side of -1 puts the apex left of P1 -> P2, so (k, k+1, m) is already
        // counter-clockwise. Edge 1 is the base, edge 2 is shared with triangle k+1 and edge 3
        // with triangle k-1, and the ends of the fan close into hull links.
        for (int32_t k = 1; k <= t_count; ++k) {
            slot(triangle_vertices, k, 1) = k;
            slot(triangle_vertices, k, 2) = k + 1;
            slot(triangle_vertices, k, 3) = m;
            slot(triangle_neighbors, k, 1) = k < t_count ? hull_link(k + 1, 1) : hull_link(k, 2);
            slot(triangle_neighbors, k, 2) = k < t_count ? k + 1 : hull_link(1, 3);
            slot(triangle_neighbors, k, 3) = k > 1 ? k - 1 : hull_link(1, 1);
        }
        start_mark.triangle = t_count;
    } else {
        // With the apex on the right, each base segment is reversed to (k+1, k, m) to keep
        // counter-clockwise order, and the links along the base run the other way.
        for (int32_t k = 1; k <= t_count; ++k) {
            slot(triangle_vertices, k, 1) = k + 1;
            slot(triangle_vertices, k, 2) = k;
            slot(triangle_vertices, k, 3) = m;
            slot(triangle_neighbors, k, 1) = k > 1 ? hull_link(k - 1, 1) : hull_link(1, 2);
            slot(triangle_neighbors, k, 2) = k > 1 ? k - 1 : hull_link(t_count, 3);
            slot(triangle_neighbors, k, 3) = k < t_count ? k + 1 : hull_link(t_count, 1);
        }
        start_mark.triangle = 1;
    }
    return start_mark;
}

int32_t r8tris2(int32_t n, double points[], int32_t &triangle_count, int32_t triangle_vertices[],
                int32_t triangle_neighbors[]) {
    // About 2.2e-14; it is used only by the duplicate test below.
    const double tol = 100.0 * get_double_epsilon();
    // Every new triangle and every swapped triangle is pushed here; a push onto n entries reports
    // overflow instead of growing the stack.
    std::vector<int32_t> swap_stack(n > 0 ? n : 0);
    int32_t stack_fill = 0;

    // Sorted position j holds caller point index[j]. In lexicographic order each new point lies
    // outside the hull built so far, so it only ever attaches to hull edges it can see.
    std::vector<int32_t> index = sort_points_index_lexicographic(n, points);
    r82row_permute(n, index.data(), points);

    if (n <= 1) {
        return fail_without_triangulation();
    }

    // Sorting puts equal points next to each other, so comparing each point with its successor
    // finds every exact duplicate; both coordinates must match within tolerance.
    for (int32_t m = 1; m < n; ++m) {
        if (!coordinates_distinct(x_of(points, m), x_of(points, m + 1), tol) &&
            !coordinates_distinct(y_of(points, m), y_of(points, m + 1), tol)) {
            end_run_on_duplicate(points, m);
        }
    }

    if (n <= 2) {
        return fail_without_triangulation();
    }

    // Scans for the first point off the line P1 -> P2; the points skipped lie on that line and
    // become the base of the first fan.
    int32_t m = 3;
    int32_t apex_side = 0;
    for (; m <= n; ++m) {
        apex_side = test_point_line_side(x_of(points, m), y_of(points, m), x_of(points, 1),
                                         y_of(points, 1), x_of(points, 2), y_of(points, 2), 0.0);
        if (apex_side != 0) {
            break;
        }
    }
    if (m > n) {
        return fail_without_triangulation();
    }
    int32_t t_count = m - 2;

    // From here on, start_mark names the hull edge that ends at the most recently added point.
    HullEdgeMark start_mark =
        build_initial_fan(m, apex_side, triangle_vertices, triangle_neighbors);

    for (int32_t i = m + 1; i <= n; ++i) {
        const double x = x_of(points, i);
        const double y = y_of(points, i);

        HullEdgeMark end_mark;
        // If the point sees the edge into the last point, the visible run may also extend
        // backward, so start_mark is cleared to ask for a two-way search. Otherwise the run begins
        // with the next hull edge and start_mark stays as the edge before it.
        if (side_of_edge(x, y, points, triangle_vertices, start_mark) == 1) {
            end_mark = start_mark;
            start_mark = HullEdgeMark();
        } else {
            end_mark =
                decode_hull_link(slot(triangle_neighbors, start_mark.triangle, start_mark.edge));
        }

        find_visible_boundary_edges(x, y, n, points, t_count, triangle_vertices, triangle_neighbors,
                                    start_mark, end_mark);

        const int32_t first_new = t_count + 1;
        // Walks the visible run by following hull links, from the edge after start_mark up to
        // end_mark.
        HullEdgeMark edge =
            decode_hull_link(slot(triangle_neighbors, start_mark.triangle, start_mark.edge));
        int32_t end_link = 0;
        while (true) {
            // For a visible edge a -> b the new triangle is (b, a, i), counter-clockwise because i
            // lies right of a -> b. Its edge 2 and edge 3 entries assume new neighbours on both
            // sides; the first and last triangles are corrected after the loop.
            int32_t a = slot(triangle_vertices, edge.triangle, edge.edge);
            int32_t b =
                slot(triangle_vertices, edge.triangle, wrap_int_into_range(edge.edge + 1, 1, 3));
            ++t_count;
            slot(triangle_vertices, t_count, 1) = b;
            slot(triangle_vertices, t_count, 2) = a;
            slot(triangle_vertices, t_count, 3) = i;
            slot(triangle_neighbors, t_count, 1) = edge.triangle;
            slot(triangle_neighbors, t_count, 2) = t_count - 1;
            slot(triangle_neighbors, t_count, 3) = t_count + 1;

            // The old hull link is saved before it is overwritten. It leads to the next visible
            // edge, and at the end mark it becomes the link out of the new hull.
            int32_t link = slot(triangle_neighbors, edge.triangle, edge.edge);
            slot(triangle_neighbors, edge.triangle, edge.edge) = t_count;

            if (stack_fill >= n) {
                triangle_count = t_count;
                return fail_with_detail("  Stack overflow.", TRIANGULATION_STACK_OVERFLOW);
            }
            swap_stack[stack_fill++] = t_count;

            if (same_mark(end_mark, edge.triangle, edge.edge)) {
                end_link = link;
                break;
            }
            edge = decode_hull_link(link);
        }

        // Closes the new hull: the edge before the run now leads to a -> i of the first new
        // triangle, that edge leads to i -> b of the last one, and i -> b takes over the end
        // mark's old link. The new start mark is the hull edge ending at i.
        slot(triangle_neighbors, start_mark.triangle, start_mark.edge) = hull_link(first_new, 2);
        slot(triangle_neighbors, first_new, 2) = hull_link(t_count, 3);
        slot(triangle_neighbors, t_count, 3) = end_link;
        start_mark.triangle = first_new;
        start_mark.edge = 2;

        // Every new triangle is on the stack, so the swaps test each edge that lies opposite i.
        int32_t code = swapec(i, stack_fill, start_mark, n, points, t_count, triangle_vertices,
                              triangle_neighbors, swap_stack.data());
        if (code != 0) {
            triangle_count = t_count;
            return fail_with_detail("  Error return from SWAPEC.", code);
        }
    }

    // Converts 1-based sorted positions into 0-based caller indices, then inverts the sort index
    // to put the points back in the caller's order.
    for (int32_t k = 0; k < 3 * t_count; ++k) {
        triangle_vertices[k] = index[triangle_vertices[k] - 1];
    }
    perm_inverse(n, index.data());
    r82row_permute(n, index.data(), points);
    triangle_count = t_count;
    return 0;
}

// C++ % keeps the sign of the dividend, so negative remainders are shifted up. wrap(0, 1, 3) gives
// (0-1) % 3 = -1, plus 3 is 2, so the result is 3; wrap(4, 1, 3) gives 1. The bounds may come in
// either order.
int32_t wrap_int_into_range(int32_t i, int32_t a, int32_t b) {
    int32_t lo = a < b ? a : b;
    int32_t hi = a < b ? b : a;
    if (lo == hi) {
        return lo;
    }
    int32_t width = hi - lo + 1;
    int32_t remainder = (i - lo) % width;
    if (remainder < 0) {
        remainder += width;
    }
    return lo + remainder;
}

double get_double_epsilon() {
    // 2^-52, the spacing of doubles next to 1.
    return 2.220446049250313e-16;
}

double max_of_doubles(double a, double b) {
    return a > b ? a : b;
}

int32_t test_point_line_side(double xu, double yu, double x1, double y1, double x2, double y2,
                             double dv) {
    double dx = x2 - x1;
    double dy = y2 - y1;
    double dxu = xu - x1;
    double dyu = yu - y1;
    // The tolerance scales with the largest coordinate difference. For V1 = (0, 0), V2 = (5, 0)
    // and U = (5, 1e-8), t = -5e-8 lies within 5e-7, so U counts as on the line.
    double tol =
        1.0e-7 * max_of_doubles(
                     max_of_doubles(std::fabs(dx), std::fabs(dy)),
                     max_of_doubles(max_of_doubles(std::fabs(dxu), std::fabs(dyu)), std::fabs(dv)));
    // This is the cross product of the edge with V1 -> U; a nonzero dv measures against a line
    // shifted by dv times the edge length. For V1 = (0, 0), V2 = (1, 0) and U = (0, -1), t = 1, so
    // U is on the right.
    double t = dy * dxu - dx * dyu + dv * std::sqrt(dx * dx + dy * dy);
    if (t > tol) {
        return 1;
    }
    if (t < -tol) {
        return -1;
    }
    return 0;
}

int32_t choose_delaunay_diagonal(double x0, double y0, double x1, double y1, double x2, double y2,
                                 double x3, double y3) {
    double tol = 100.0 * get_double_epsilon();
    double tola = tol * max_of_doubles(max_of_doubles(std::fabs(x1 - x0), std::fabs(y1 - y0)),
                                       max_of_doubles(std::fabs(x3 - x0), std::fabs(y3 - y0)));
    double tolb = tol * max_of_doubles(max_of_doubles(std::fabs(x1 - x2), std::fabs(y1 - y2)),
                                       max_of_doubles(std::fabs(x3 - x2), std::fabs(y3 - y2)));

    // ca and cb are the dot products at P0 and P2, positive when the angle there is acute. Two
    // acute angles sum to under 180 degrees and keep P1-P3; two obtuse ones exceed 180 and pick
    // P0-P2.
    double ca = (x1 - x0) * (x3 - x0) + (y1 - y0) * (y3 - y0);
    double cb = (x1 - x2) * (x3 - x2) + (y1 - y2) * (y3 - y2);

    if (ca > tola && cb > tolb) {
        return -1;
    }
    if (ca < -tola && cb < -tolb) {
        return 1;
    }

    double tolc = max_of_doubles(tola, tolb);
    // In the mixed case, s is proportional to the sine of the two angles' sum and is positive
    // below 180 degrees. For the unit square both dot products and s are 0, so the points count as
    // cocircular and 0 is returned.
    double s = ((x1 - x0) * (y3 - y0) - (x3 - x0) * (y1 - y0)) * cb +
               ((x3 - x2) * (y1 - y2) - (x1 - x2) * (y3 - y2)) * ca;
    if (s > tolc) {
        return -1;
    }
    if (s < -tolc) {
        return 1;
    }
    return 0;
}

void find_visible_boundary_edges(double x, double y, int32_t n, const double points[],
                                 int32_t triangle_count, const int32_t triangle_vertices[],
                                 const int32_t triangle_neighbors[], HullEdgeMark &start_mark,
                                 HullEdgeMark &end_mark) {
    (void)n;
    (void)triangle_count;
    // n and triangle_count are not used.
    const bool search_backward = start_mark.triangle == 0;
    if (search_backward) {
        start_mark = end_mark;
    }

    while (true) {
        // Forward search: end_mark advances along hull links while the next edge is still visible.
        HullEdgeMark next =
            decode_hull_link(slot(triangle_neighbors, end_mark.triangle, end_mark.edge));
        if (side_of_edge(x, y, points, triangle_vertices, next) != 1) {
            break;
        }
        end_mark = next;
    }

    if (!search_backward) {
        return;
    }
    // Backward search: turning around the start vertex b of the current edge finds the hull edge
    // that ends at b. The first such edge that is not visible becomes start_mark, the edge just
    // before the run.
    int32_t t = start_mark.triangle;
    int32_t e = start_mark.edge;
    int32_t b = slot(triangle_vertices, t, e);
    while (true) {
        HullEdgeMark edge = hull_edge_ending_at(triangle_vertices, triangle_neighbors, t,
                                                wrap_int_into_range(e - 1, 1, 3), b);
        t = edge.triangle;
        e = edge.edge;
        if (side_of_edge(x, y, points, triangle_vertices, edge) != 1) {
            start_mark = edge;
            return;
        }
        b = slot(triangle_vertices, t, e);
    }
}

// Replaces the first entry of triangle t (in the order 1, 2, 3) that equals from by to.
static void replace_neighbor(int32_t triangle_neighbors[], int32_t t, int32_t from, int32_t to) {
    // Stops at the first match; if from is absent, t is left unchanged.
    for (int32_t k = 1; k <= 3; ++k) {
        if (slot(triangle_neighbors, t, k) == from) {
            slot(triangle_neighbors, t, k) = to;
            return;
        }
    }
}

// A swap moved a hull edge from slot (old_t, old_e) to (new_t, new_e): the start mark follows
// it, and the hull edge before it (found by turning around its start vertex) links to it anew.
static void hull_edge_moved(const int32_t triangle_vertices[], int32_t triangle_neighbors[],
                            HullEdgeMark &start_mark, int32_t old_t, int32_t old_e, int32_t new_t,
                            int32_t new_e) {
    // The moved edge's own outgoing link came along with the neighbour value placed into its new
    // slot; only the incoming link from the previous hull edge must be rewritten.
    if (same_mark(start_mark, old_t, old_e)) {
        start_mark.triangle = new_t;
        start_mark.edge = new_e;
    }
    HullEdgeMark before = hull_edge_ending_at(triangle_vertices, triangle_neighbors, new_t,
                                              wrap_int_into_range(new_e - 1, 1, 3),
                                              slot(triangle_vertices, new_t, new_e));
    slot(triangle_neighbors, before.triangle, before.edge) = hull_link(new_t, new_e);
}

int32_t swapec(int32_t i, int32_t &stack_fill, HullEdgeMark &start_mark, int32_t n,
               const double points[], int32_t triangle_count, int32_t triangle_vertices[],
               int32_t triangle_neighbors[], int32_t swap_stack[]) {
    (void)triangle_count;
    while (stack_fill > 0) {
        // t's edge opposite i runs a -> b, and u lies across it. An entry is pushed only when that
        // neighbour is a triangle, so u is positive.
        const int32_t t = swap_stack[--stack_fill];
        const int32_t e = edge_opposite(triangle_vertices, t, i);
        const int32_t a = slot(triangle_vertices, t, e);
        const int32_t b = slot(triangle_vertices, t, wrap_int_into_range(e + 1, 1, 3));
        const int32_t u = slot(triangle_neighbors, t, e);

        int32_t f = 1;
        // f is u's edge back to t, taken as 3 when neither 1 nor 2 matches. In u that edge runs b
        // -> a, so slot f-1 holds c, the fourth vertex.
        while (f < 3 && slot(triangle_neighbors, u, f) != t) {
            ++f;
        }
        const int32_t c = slot(triangle_vertices, u, wrap_int_into_range(f - 1, 1, 3));

        // The quadrilateral i, a, c, b is counter-clockwise. Only a strict +1 (diagonal i-c)
        // swaps, so cocircular points keep the current diagonal.
        if (choose_delaunay_diagonal(x_of(points, i), y_of(points, i), x_of(points, a),
                                     y_of(points, a), x_of(points, c), y_of(points, c),
                                     x_of(points, b), y_of(points, b)) != 1) {
            continue;
        }

        const int32_t e_plus = wrap_int_into_range(e + 1, 1, 3);
        const int32_t f_minus = wrap_int_into_range(f - 1, 1, 3);
        const int32_t f_plus = wrap_int_into_range(f + 1, 1, 3);

        // After the swap t is (a, c, i) and u is (b, i, c), and both share the new diagonal i-c.
        slot(triangle_vertices, t, e_plus) = c;
        slot(triangle_vertices, u, f_plus) = i;

        // r lay across b -> i and s across a -> c. s moves to t's edge a -> c, and r moves to u's
        // edge b -> i.
        const int32_t r = slot(triangle_neighbors, t, e_plus);
        const int32_t s = slot(triangle_neighbors, u, f_plus);
        slot(triangle_neighbors, t, e_plus) = u;
        slot(triangle_neighbors, u, f_plus) = t;
        slot(triangle_neighbors, t, e) = s;
        slot(triangle_neighbors, u, f) = r;

        // u's edge opposite i is now c -> b, and it is worth testing only when a triangle lies
        // across it.
        if (slot(triangle_neighbors, u, f_minus) > 0) {
            if (stack_fill >= n) {
                return TRIANGULATION_STACK_OVERFLOW;
            }
            swap_stack[stack_fill++] = u;
        }

        // When s is a triangle, its entry that pointed at u must now point at t, and t's new outer
        // edge a -> c is tested. Otherwise a -> c is a hull edge that moved from (u, f+1) to (t,
        // e).
        if (s > 0) {
            replace_neighbor(triangle_neighbors, s, u, t);
            if (stack_fill >= n) {
                return TRIANGULATION_STACK_OVERFLOW;
            }
            swap_stack[stack_fill++] = t;
        } else {
            hull_edge_moved(triangle_vertices, triangle_neighbors, start_mark, u, f_plus, t, e);
        }

        // Edge b -> i contains i, so r is never pushed; only its back entry or the hull
        // bookkeeping changes.
        if (r > 0) {
            replace_neighbor(triangle_neighbors, r, t, u);
        } else {
            hull_edge_moved(triangle_vertices, triangle_neighbors, start_mark, t, e_plus, u, f);
        }
    }
    return 0;
}
