// The dielectric constant of water, Debye-Hueckel A and B, and the writers of the
// LLNL_AQUEOUS_MODEL_PARAMETERS block.
#include <cmath>
#include <iomanip>
#include <ostream>

#include "run_control/output_database.h"
#include "run_control/run_settings.h"
#include "run_control/text_constants.h"
#include "water_model/aqueous_model_block.h"
#include "water_model/aqueous_model_stage.h"
#include "water_model/water_property_grids.h"

// The constant is 1 plus a quartic in density with no constant term, each coefficient a function
// of th = T / 298.15, so at density 0 the result is exactly 1.
double AqueousModelStage::water_dielectric_constant(double temperature_k, double density) {
    double th = temperature_k / 298.15;
    double a1 = 14.70333593 / th;
    double a2 = 212.8462733 / th - 115.4445173 + 19.55210915 * th;
    double a3 = -83.3034798 / th + 32.13240048 * th - 6.694098645 * th * th;
    double a4 = -37.8620204 / (th * th) + 68.87359646 / th - 27.29401652;
    return 1 + a1 * density + a2 * density * density + a3 * pow(density, 3) + a4 * pow(density, 4);
}

double AqueousModelStage::debye_huckel_a(double temperature_k, double density,
                                         double dielectric_constant) {
    // A = 1824600 sqrt(ρ) / (ε T)^1.5. For 298.15 K, ρ 0.997047 and ε 78.2439 this gives 1824600 *
    // 0.99852 / 23328^1.5 ≈ 1821900 / 3563000 ≈ 0.5113.
    return 1824600 * pow(density, 0.5) / pow(dielectric_constant * temperature_k, 1.5);
}

double AqueousModelStage::debye_huckel_b(double temperature_k, double density,
                                         double dielectric_constant) {
    // This reduces to 50.29 sqrt(ρ / (ε T)); the same state gives 50.29 * 0.99852 / 152.7 ≈
    // 0.3288.
    return 5.029e9 * pow(density, 0.5) / pow(dielectric_constant * temperature_k, 0.5) / 1e8;
}

// The first eight values go four to a line and the rest share a final line. The fixed, 4-decimal
// format stays set on the shared output stream after return.
void write_value_rows(const char *keyword, const double *values) {
    std::ostream &out = get_output_stream();
    out << keyword << "\n";
    out << std::fixed << std::setprecision(4);
    for (int i = 0; i < GRID_POINTS; ++i) {
        out << std::setw(10) << values[i];
        if (i == 3 || i == 7 || i == GRID_POINTS - 1)
            out << "\n";
    }
}

// The grid is evenly spaced from get_min_temperature to get_max_temperature. The Debye-Hueckel
// writer adds 273.15 to these values before using them as Kelvin.
void grid_temperatures(double *temperatures) {
    fill_linear_grid(GRID_POINTS, temperatures, get_min_temperature(), get_max_temperature());
}

void AqueousModelStage::write_aqueous_model_keyword() {
    get_output_stream() << "LLNL_AQUEOUS_MODEL_PARAMETERS\n";
}

void AqueousModelStage::write_temperature_grid() {
    double temperatures[GRID_POINTS];
    grid_temperatures(temperatures);
    write_value_rows("-temperatures", temperatures);
}

void AqueousModelStage::write_debye_huckel_parameters() {
    double kelvin[GRID_POINTS];
    grid_temperatures(kelvin);
    for (double &t : kelvin)
        t += 273.15;

    double a[GRID_POINTS];
    double b[GRID_POINTS];
    for (int i = 0; i < GRID_POINTS; ++i) {
        // Each grid point uses the density at the same index of grid_density.
        double eps = water_dielectric_constant(kelvin[i], grid_density[i]);
        a[i] = debye_huckel_a(kelvin[i], grid_density[i], eps);
        b[i] = debye_huckel_b(kelvin[i], grid_density[i], eps);
    }
    write_value_rows("-dh_a", a);
    write_value_rows("-dh_b", b);
}

void AqueousModelStage::write_co2_coefficients() {
    // The block ends with a blank line.
    get_output_stream() << CO2_COEFS_BLOCK << "\n\n";
}
