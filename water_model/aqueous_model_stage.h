// The water-property stage: the first tool runs, the water-property grids and the
// LLNL_AQUEOUS_MODEL_PARAMETERS block of the llnl.dat frameworks.
#pragma once

#include <string>

class AqueousModelStage {
  public:
    void build_aqueous_model_parameters();
    void run_data_compiler();
    void run_water_reaction_calculation();
    void read_water_properties();

    double water_dielectric_constant(double temperature_k, double density);
    double debye_huckel_a(double temperature_k, double density, double dielectric_constant);
    double debye_huckel_b(double temperature_k, double density, double dielectric_constant);

    void write_aqueous_model_keyword();
    void write_temperature_grid();
    void write_debye_huckel_parameters();
    void write_bdot_parameters();
    void write_co2_coefficients();
};

// The answer lines that both calculator scripts open with: everything up to the grid line.
std::string calculator_script_opening();
