// The analytic log K fit of 11 grid points, as every reaction of a run has it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "data_model/linear_grid.h"
#include "database_assembly/log_k_fit.h"

static void fit_log_k(benchmark::State &state) {
    double temperatures[GRID_POINTS];
    double log_k[GRID_POINTS];
    // Eleven temperatures from 0.01 to 300 oC in steps of 29.999, the last set exactly to 300.
    fill_linear_grid(GRID_POINTS, temperatures, 0.01, 300.0);
    for (int i = 0; i < GRID_POINTS; ++i) {
        const double kelvin = temperatures[i] + 273.15;
        // A smooth log K in kelvin with a small quadratic term in the point index, so the fit has
        // a curved but regular set of values to match.
        log_k[i] = 12.0 - 2400.0 / kelvin + 0.5 * std::log10(kelvin) + 0.02 * i * i;
    }
    double coefficients[6];
    double max_rel_error = 0;
    double abs_error_at_max = 0;
    double log_k_at_max = 0;
    double temperature_at_max = 0;
    // The grid, the values and the outputs are set up once outside the loop, so only the fit
    // itself is timed.
    for (auto _ : state) {
        fit_log_k_analytic(temperatures, log_k, GRID_POINTS, coefficients, max_rel_error,
                           abs_error_at_max, log_k_at_max, temperature_at_max);
        benchmark::DoNotOptimize(coefficients);
        benchmark::DoNotOptimize(max_rel_error);
    }
}
BENCHMARK(fit_log_k);
