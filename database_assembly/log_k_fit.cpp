// The analytic log K fit with GSL's unweighted linear least squares.
#include "database_assembly/log_k_fit.h"

#include <gsl/gsl_multifit.h>

#include <cmath>
#include <stdexcept>
#include <vector>

// The temperature is in kelvin and is never zero in practice; the term order matches the design
// matrix columns, so coefficients[j] pairs with column j.
double analytic_log_k(const double *a, double t) {
    return a[0] + a[1] * t + a[2] / t + a[3] * log10(t) + a[4] / (t * t) + a[5] * (t * t);
}

void fit_log_k_analytic(const double *temperatures, const double *log_k, unsigned n,
                        double *coefficients, double &max_rel_error, double &abs_error_at_max,
                        double &log_k_at_max, double &temperature_at_max) {
    // Fewer points than coefficients leave the fit undetermined.
    if (n < 6)
        throw std::invalid_argument("The log K fit needs at least 6 points.");

    // The fit, the residuals and the reported temperature all use these kelvin values; only
    // temperature_at_max is turned back into oC.
    std::vector<double> kelvin(n);
    for (unsigned i = 0; i < n; ++i)
        kelvin[i] = temperatures[i] + 273.15;

    // Row i of the design matrix holds the six basis terms at kelvin[i], so the solved vector
    // comes out in the order A1 to A6.
    gsl_matrix *design = gsl_matrix_alloc(n, 6);
    gsl_matrix *covariance = gsl_matrix_alloc(6, 6);
    gsl_vector *observed = gsl_vector_alloc(n);
    gsl_vector *fitted = gsl_vector_alloc(6);
    for (unsigned i = 0; i < n; ++i) {
        double t = kelvin[i];
        gsl_matrix_set(design, i, 0, 1.0);
        gsl_matrix_set(design, i, 1, t);
        gsl_matrix_set(design, i, 2, 1.0 / t);
        gsl_matrix_set(design, i, 3, log10(t));
        gsl_matrix_set(design, i, 4, 1.0 / (t * t));
        gsl_matrix_set(design, i, 5, t * t);
        gsl_vector_set(observed, i, log_k[i]);
    }
    double chi_square = 0;
    gsl_multifit_linear_workspace *work = gsl_multifit_linear_alloc(n, 6);
    gsl_multifit_linear(design, observed, fitted, covariance, &chi_square, work);
    // The coefficients are already in fitted, so the workspace can go before they are copied out.
    gsl_multifit_linear_free(work);
    for (int j = 0; j < 6; ++j)
        coefficients[j] = gsl_vector_get(fitted, j);
    gsl_matrix_free(design);
    gsl_matrix_free(covariance);
    gsl_vector_free(observed);
    gsl_vector_free(fitted);

    // Signed errors: the largest value is reported, not the largest magnitude, and of equal
    // values the first; a not-a-number never takes the place of the current point.
    std::vector<double> value(n);
    std::vector<double> relative(n);
    for (unsigned i = 0; i < n; ++i) {
        value[i] = analytic_log_k(coefficients, kelvin[i]);
        // The percent is taken relative to the tabulated value with its sign: tabulated -2.0 and
        // fitted -2.2 give (-0.2 / -2.0) * 100 = +10. A tabulated 0 gives an infinite or
        // not-a-number error.
        relative[i] = (value[i] - log_k[i]) / log_k[i] * 100;
    }
    unsigned k = 0;
    for (unsigned i = 1; i < n; ++i)
        if (relative[i] > relative[k])
            k = i;

    max_rel_error = relative[k];
    abs_error_at_max = value[k] - log_k[k];
    log_k_at_max = log_k[k];
    // Turns the kelvin value back into the oC of the caller's temperatures.
    temperature_at_max = kelvin[k] - 273.15;
}

bool is_poor_fit(const FitReport &fit) {
    // A 10 % error with 0.2 absolute is poor; the same 10 % with 0.04 absolute is not.
    return fit.max_rel_error > 5 && std::fabs(fit.abs_error_at_max) > 0.05;
}
