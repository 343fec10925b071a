// Piecewise-linear interpolation of scattered data over its Delaunay triangulation, and the walk
// that finds the triangle holding a query point.
#pragma once

#include <cstdint>
#include <vector>

// The 0-based triangle where the latest search stopped; -1 at program start. Only
// triangulation_search_delaunay writes it, and nothing resets it between calls.
extern int32_t last_search_triangle;

int32_t get_last_search_triangle();

// Where a search stopped and the point's barycentric weights there (for vertices 1, 2, 3);
// edge is 0 inside the triangle, -1, -2 or -3 (minus the hull edge) outside the hull.
struct TriangleSearchResult {
    int32_t triangle = -1;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    int32_t edge = 0;
    int32_t steps = 0;
};

// Interpolates the n data values at the ni query points (points are interleaved x, y pairs)
// into results. The data points are reordered during the call and restored before it returns.
// Ends the run when the data cannot be triangulated.
void interpolate_on_triangulation(int32_t n, double data_points[], const double data_values[],
                                  int32_t ni, const double query_points[], double results[]);

// The interpolated value at each query point; neighbour entries are 0-based triangle indices
// (negative on the hull). Outside the hull a point gets the plane of the triangle where the
// walk stopped.
std::vector<double> interpolate_scattered_linear(int32_t n, const double data_points[],
                                                 const double data_values[], int32_t triangle_count,
                                                 const int32_t triangle_vertices[],
                                                 const int32_t triangle_neighbors[], int32_t ni,
                                                 const double query_points[]);

// Walks from last_search_triangle toward the query point (x, y at query_point[0], [1]).
// n is not used; triangle_order is the number of entries per triangle (3). Ends the run when
// the walk cycles or meets weights that are not numbers.
TriangleSearchResult triangulation_search_delaunay(int32_t n, const double data_points[],
                                                   int32_t triangle_order, int32_t triangle_count,
                                                   const int32_t triangle_vertices[],
                                                   const int32_t triangle_neighbors[],
                                                   const double query_point[]);
