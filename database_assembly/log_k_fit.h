// The six-term analytic log K expression fitted to tabulated values by linear least squares:
// log K = A1 + A2 T + A3/T + A4 log10 T + A5/T^2 + A6 T^2, with T in kelvin.
#pragma once

#include "data_model/records.h"

// Fits n >= 6 points (temperatures in oC) and reports the point of the largest signed
// relative error: that error in percent, fitted minus tabulated there, the tabulated value
// there and its temperature in oC.
void fit_log_k_analytic(const double *temperatures, const double *log_k, unsigned n,
                        double *coefficients, double &max_rel_error, double &abs_error_at_max,
                        double &log_k_at_max, double &temperature_at_max);

// The expression's value at a kelvin temperature, its terms summed in order.
double analytic_log_k(const double *coefficients, double temperature_k);

// A poor fit: its largest relative error above 5 % and the absolute error there above 0.05 in
// magnitude, both strictly; a not-a-number in either is never poor.
bool is_poor_fit(const FitReport &fit);
