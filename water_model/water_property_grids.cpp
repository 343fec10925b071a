// The water-property grids and their setters and getters.
#include "water_model/water_property_grids.h"

#include <algorithm>

// Three program-wide grids of GRID_POINTS doubles, zero at start. Each setter copies count values
// into the front of its grid and leaves later entries unchanged; count must not exceed
// GRID_POINTS. Getters return the arrays themselves, so later sets show through earlier pointers.
double grid_log_k[GRID_POINTS] = {};
double grid_density[GRID_POINTS] = {};
double grid_pressure[GRID_POINTS] = {};

void set_grid_log_k(const double *values, unsigned count) {
    std::copy(values, values + count, grid_log_k);
}
void set_grid_density(const double *values, unsigned count) {
    std::copy(values, values + count, grid_density);
}
void set_grid_pressure(const double *values, unsigned count) {
    std::copy(values, values + count, grid_pressure);
}
const double *get_grid_log_k() {
    return grid_log_k;
}
const double *get_grid_density() {
    return grid_density;
}
const double *get_grid_pressure() {
    return grid_pressure;
}
