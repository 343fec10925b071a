// The temperature grid: GRID_POINTS values in equal steps from the lowest to the highest.
#pragma once

constexpr int GRID_POINTS = 11;

// values[0..n-1] from first in n-1 accumulated steps, the last exactly last (n 1: last only).
void fill_linear_grid(int n, double values[], double first, double last);
