// Helpers of the aqueous-model block that the b-dot writer shares.
#pragma once

// The keyword line and 11 values, fixed with 4 decimals in fields of 10, four to a row.
void write_value_rows(const char *keyword, const double *values);

// The 11 grid temperatures in oC of the run's range.
void grid_temperatures(double *temperatures);
