// Piecewise-linear interpolation of scattered data over its Delaunay triangulation, and the walk
// that finds the triangle holding a query point.
#include "water_model/triangle_search.h"

#include <sstream>

#include "water_model/delaunay_triangulation.h"
#include "water_model/triangulation_exit.h"

// Interpolates data at query points in three steps: it triangulates the data points, then for each
// query walks across the triangles toward the point, then blends the three vertex values with the
// point's barycentric weights. Each walk starts from last_search_triangle, which every search
// updates and every later call reads, so queries close to each other start near their answer.
// Fatal cases end the run through end_run_with_message.
int32_t last_search_triangle = -1;

int32_t get_last_search_triangle() {
    return last_search_triangle;
}

void interpolate_on_triangulation(int32_t n, double data_points[], const double data_values[],
                                  int32_t ni, const double query_points[], double results[]) {
    // Three entries per triangle for up to 2n triangles, which is more than a triangulation of n
    // points can have; n <= 0 gives empty buffers.
    const size_t room = n > 0 ? 6 * static_cast<size_t>(n) : 0;
    std::vector<int32_t> triangle_vertices(room);
    std::vector<int32_t> triangle_neighbors(room);
    int32_t triangle_count = 0;

    // r8tris2 has written its message already.
    if (r8tris2(n, data_points, triangle_count, triangle_vertices.data(),
                triangle_neighbors.data()) != 0) {
        end_run_with_message("");
    }

    // Positive neighbour entries are lowered by one to become the 0-based triangle indices the
    // search uses. Negative entries stay as they are, and the search takes any negative entry as a
    // hull edge with no neighbour.
    for (int32_t k = 0; k < 3 * triangle_count; ++k) {
        if (triangle_neighbors[k] > 0) {
            triangle_neighbors[k] -= 1;
        }
    }

    std::vector<double> values = interpolate_scattered_linear(
        n, data_points, data_values, triangle_count, triangle_vertices.data(),
        triangle_neighbors.data(), ni, query_points);
    for (int32_t j = 0; j < ni; ++j) {
        results[j] = values[j];
    }
}

std::vector<double> interpolate_scattered_linear(int32_t n, const double data_points[],
                                                 const double data_values[], int32_t triangle_count,
                                                 const int32_t triangle_vertices[],
                                                 const int32_t triangle_neighbors[], int32_t ni,
                                                 const double query_points[]) {
    std::vector<double> results(ni > 0 ? ni : 0);
    for (int32_t j = 0; j < ni; ++j) {
        TriangleSearchResult found =
            triangulation_search_delaunay(n, data_points, 3, triangle_count, triangle_vertices,
                                          triangle_neighbors, query_points + 2 * j);
        const int32_t *vertex = triangle_vertices + 3 * found.triangle;
        results[j] = found.alpha * data_values[vertex[0]] + found.beta * data_values[vertex[1]] +
                     found.gamma * data_values[vertex[2]];
    }
    return results;
}

// Returns the cached triangle while it is still in range, else the middle one: 5 triangles give
// (5+1)/2 = 3, and fewer than 2 give 0.
static int32_t start_triangle(int32_t triangle_count) {
    if (0 <= last_search_triangle && last_search_triangle < triangle_count) {
        return last_search_triangle;
    }
    if (triangle_count >= 2) {
        return (triangle_count + 1) / 2;
    }
    return 0;
}

TriangleSearchResult triangulation_search_delaunay(int32_t n, const double data_points[],
                                                   int32_t triangle_order, int32_t triangle_count,
                                                   const int32_t triangle_vertices[],
                                                   const int32_t triangle_neighbors[],
                                                   const double query_point[]) {
    (void)n;
    const double px = query_point[0];
    const double py = query_point[1];
    TriangleSearchResult found;
    // steps starts at -1 so that the first pass counts as 0; more than triangle_count moves means
    // the walk is revisiting triangles.
    found.steps = -1;
    found.edge = 0;

    int32_t t = start_triangle(triangle_count);

    while (true) {
        found.steps += 1;
        if (found.steps > triangle_count) {
            std::ostringstream message;
            message << "\nTRIANGULATION_SEARCH_DELAUNAY - Fatal error!\n"
                    << "  The algorithm seems to be cycling.\n"
                    << "  Current triangle is " << t << "\n";
            end_run_with_message(message.str());
        }

        const int32_t *vertex = triangle_vertices + triangle_order * t;
        const int32_t *neighbor = triangle_neighbors + triangle_order * t;
        const double xa = data_points[2 * vertex[0]];
        const double ya = data_points[2 * vertex[0] + 1];
        const double xb = data_points[2 * vertex[1]];
        const double yb = data_points[2 * vertex[1] + 1];
        const double xc = data_points[2 * vertex[2]];
        const double yc = data_points[2 * vertex[2] + 1];
        // det is twice the signed area of ABC. For A=(0,0), B=(1,0), C=(0,1) and P=(0.25,0.25):
        // det=1, alpha=0.5, beta=0.25, gamma=0.25, and 0.5A+0.25B+0.25C gives back P.
        const double det = (xa - xc) * (yb - yc) - (ya - yc) * (xb - xc);
        const double alpha = ((yb - yc) * (px - xc) - (xb - xc) * (py - yc)) / det;
        const double beta = ((py - yc) * (xa - xc) - (px - xc) * (ya - yc)) / det;
        const double gamma = 1.0 - alpha - beta;
        found.triangle = t;
        found.alpha = alpha;
        found.beta = beta;
        found.gamma = gamma;

        if (alpha >= 0.0 && beta >= 0.0 && gamma >= 0.0) {
            last_search_triangle = t;
            return found;
        }

        // A negative weight puts the point beyond the edge opposite that vertex. Neighbour i lies
        // across the edge from vertex i to vertex i+1 (wrapping), so alpha moves through neighbour
        // 1 (BC), beta through 2 (CA) and gamma through 0 (AB).
        if (alpha < 0.0 && neighbor[1] >= 0) {
            t = neighbor[1];
            continue;
        }
        if (beta < 0.0 && neighbor[2] >= 0) {
            t = neighbor[2];
            continue;
        }
        if (gamma < 0.0 && neighbor[0] >= 0) {
            t = neighbor[0];
            continue;
        }

        // Each edge with a negative weight has no neighbour, so the point is outside the hull;
        // edge holds that edge's 1-based number negated: BC gives -2, CA -3, AB -1.
        if (alpha < 0.0 || beta < 0.0 || gamma < 0.0) {
            found.edge = alpha < 0.0 ? -2 : beta < 0.0 ? -3 : -1;
            last_search_triangle = t;
            return found;
        }

        // Reached only when a weight is NaN, as a zero det gives, since every comparison with NaN
        // is false.
        std::ostringstream message;
        message << "\nTRIANGULATION_ORDER3_SEARCH - Fatal error!\n"
                << "  The algorithm seems to have reached a dead end\n"
                << "  after " << found.steps << " steps.\n";
        end_run_with_message(message.str());
    }
}
