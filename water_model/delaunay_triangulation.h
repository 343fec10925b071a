// Delaunay triangulation of points of the plane (r8tris2) and the routines that serve it:
// side and empty-circle tests, the hull walk and the diagonal swaps.
//
// Points are flat arrays of 2n doubles (x0, y0, x1, y1, ...). Triangles are consecutive triples
// of 32-bit integers in two tables: vertices (counter-clockwise) and neighbours, where entry k
// describes the edge from vertex k to vertex k+1. A positive neighbour is a 1-based triangle
// number; a negative one is the hull link -(3s + f - 1) to edge f of triangle s, the next hull
// edge counter-clockwise.
#pragma once

#include <cstdint>

// r8tris2 statuses besides 0.
constexpr int32_t TRIANGULATION_IMPOSSIBLE = 225;
constexpr int32_t TRIANGULATION_STACK_OVERFLOW = 8;

// A hull edge named by its triangle (1-based) and edge number (1 to 3); triangle 0 designates
// nothing (a clear mark).
struct HullEdgeMark {
    int32_t triangle = 0;
    int32_t edge = 0;
};

// Triangulates the n points. Returns 0 (the tables hold the triangulation, vertices as 0-based
// caller indices, and the points are back in the caller's order), 225 (fewer than three points
// or all on one line; triangle_count untouched) or 8 (swap stack overflow). Duplicate points end
// the run. The tables need room for 2n triangles.
int32_t r8tris2(int32_t n, double points[], int32_t &triangle_count, int32_t triangle_vertices[],
                int32_t triangle_neighbors[]);

int32_t wrap_int_into_range(int32_t i, int32_t a, int32_t b);
double get_double_epsilon();
double max_of_doubles(double a, double b);

// +1 when U lies to the right of the directed line V1 -> V2 (shifted by dv), 0 on it within a
// relative tolerance of 1e-7, -1 to the left.
int32_t test_point_line_side(double xu, double yu, double x1, double y1, double x2, double y2,
                             double dv);

// For the counter-clockwise quadrilateral P0 P1 P2 P3: +1 chooses the diagonal P0-P2, -1 the
// diagonal P1-P3, 0 when the four points are cocircular within tolerance.
int32_t choose_delaunay_diagonal(double x0, double y0, double x1, double y1, double x2, double y2,
                                 double x3, double y3);

// Widens the run of hull edges that the point (x, y) sees: afterwards end_mark is the last
// visible edge counter-clockwise and start_mark the hull edge just before the run. A clear
// start_mark makes the search go backward from end_mark as well. Vertex entries are 1-based
// positions into points.
void find_visible_boundary_edges(double x, double y, int32_t n, const double points[],
                                 int32_t triangle_count, const int32_t triangle_vertices[],
                                 const int32_t triangle_neighbors[], HullEdgeMark &start_mark,
                                 HullEdgeMark &end_mark);

// Swaps diagonals around the new point at 1-based position i until the triangles on the stack
// are Delaunay; keeps start_mark on the hull edge that ends at i. Returns 0, or 8 when a push
// finds the stack full (n entries).
int32_t swapec(int32_t i, int32_t &stack_fill, HullEdgeMark &start_mark, int32_t n,
               const double points[], int32_t triangle_count, int32_t triangle_vertices[],
               int32_t triangle_neighbors[], int32_t swap_stack[]);
