// Water density, pressure and the O2 half-reaction's log K at the 11 grid temperatures,
// filled from the first calculator report.
#pragma once

#include "data_model/linear_grid.h"

extern double grid_log_k[GRID_POINTS];
extern double grid_density[GRID_POINTS];
extern double grid_pressure[GRID_POINTS];

void set_grid_log_k(const double *values, unsigned count);
void set_grid_density(const double *values, unsigned count);
void set_grid_pressure(const double *values, unsigned count);
const double *get_grid_log_k();
const double *get_grid_density();
const double *get_grid_pressure();
