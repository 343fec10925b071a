// The Delaunay triangulation of 10,000 scattered (temperature, pressure) points and the
// piecewise-linear interpolation over it, for the 11 grid points of a run and for as many
// query points as data points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "water_model/delaunay_triangulation.h"
#include "water_model/triangle_search.h"

static const int32_t POINTS = 10000;

// Points over the b-dot table's range, 0.01 to 1000 oC and 0.01 to 5000 bar; a fixed seed.
static std::vector<double> scattered_points(int32_t n, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> temperature(0.01, 1000.0);
    std::uniform_real_distribution<double> pressure(0.01, 5000.0);
    std::vector<double> points(2 * static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        points[2 * i] = temperature(generator);
        points[2 * i + 1] = pressure(generator);
    }
    return points;
}

static void triangulate(benchmark::State &state) {
    std::vector<double> points = scattered_points(POINTS, 1);
    std::vector<int32_t> vertices(6 * static_cast<size_t>(POINTS));
    std::vector<int32_t> neighbors(6 * static_cast<size_t>(POINTS));
    int32_t triangle_count = 0;
    for (auto _ : state) {
        // The points come back in their own order, so every pass triangulates the same input.
        if (r8tris2(POINTS, points.data(), triangle_count, vertices.data(), neighbors.data()) != 0)
            state.SkipWithError("r8tris2 failed");
        benchmark::DoNotOptimize(triangle_count);
    }
}
BENCHMARK(triangulate)->Unit(benchmark::kMillisecond);

static void interpolate(benchmark::State &state) {
    const int32_t queries = static_cast<int32_t>(state.range(0));
    std::vector<double> points = scattered_points(POINTS, 1);
    std::vector<double> values(POINTS);
    for (int32_t i = 0; i < POINTS; ++i)
        values[i] = 4.1 - 0.003 * points[2 * i] + 0.0002 * points[2 * i + 1];
    const std::vector<double> query_points = scattered_points(queries, 2);
    std::vector<double> results(queries);
    for (auto _ : state) {
        interpolate_on_triangulation(POINTS, points.data(), values.data(), queries,
                                     query_points.data(), results.data());
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(interpolate)->ArgName("queries")->Arg(11)->Arg(POINTS)->Unit(benchmark::kMillisecond);
