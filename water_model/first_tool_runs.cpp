// The stage's entry, the compiler run and the calculator run for the water reaction.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data_model/data_file_parser.h"
#include "run_control/run_settings.h"
#include "run_control/text_constants.h"
#include "water_model/aqueous_model_stage.h"
#include "water_model/external_tools.h"
#include "water_model/water_property_grids.h"

// Each step reads what the previous one leaves. The compiler writes tervdb.dat, the calculator
// script names that file and the calculator writes logK.out, and read_water_properties stores the
// grids parsed from that report. The block itself is written only for the two LLNL formats.
void AqueousModelStage::build_aqueous_model_parameters() {
    run_data_compiler();
    run_water_reaction_calculation();
    read_water_properties();

    int format = get_database_format();
    if (format == LLNL_PSAT || format == LLNL_CONSTANT_PRESSURE) {
        write_aqueous_model_keyword();
        write_temperature_grid();
        write_debye_huckel_parameters();
        write_bdot_parameters();
        write_co2_coefficients();
    }
}

void AqueousModelStage::run_data_compiler() {
    // Removing the old output first means a failed run cannot leave a stale compiled file for the
    // calculator to use.
    write_command_file(DATA_DIR + CALCULATOR_SOURCE_FILE + "\n" + COMPILED_DATA_FILE + "\n");
    std::remove(COMPILED_DATA_FILE.c_str());
    run_data_compiler_tool();
}

// Numbers go out in the stream's default form: 25, 12.5, 0.01, 29.999.
std::string calculator_script_opening() {
    double min = get_min_temperature();
    double max = get_max_temperature();
    std::ostringstream script;
    script << "n\n" << COMPILED_DATA_FILE << "\n3\n";
    if (get_database_format() == LLNL_CONSTANT_PRESSURE) {
        double pressure = get_constant_pressure();
        script << "1\n2\nn\n1\n1\n" << pressure << ", " << pressure << ", 0\n";
    } else {
        script << "2\n1\n1\n";
    }
    // The step is a tenth of the range, giving 11 temperatures from min to max; for example, 0 to
    // 300 gives a step of 30.
    script << min << ", " << max << ", " << (max - min) / 10 << "\n";
    return script.str();
}

void AqueousModelStage::run_water_reaction_calculation() {
    write_command_file(calculator_script_opening() + "n\n2\n1\nO2,aq\n-2 H2O\n 1 O2,aq\n0\ny\nn\n" +
                       CALCULATOR_REPORT_FILE + "\n1\n");
    // The old report is removed so that, if the calculator writes none, the open in
    // read_water_properties fails instead of reading old values.
    std::remove(CALCULATOR_REPORT_FILE.c_str());
    run_calculator_tool();
}

void AqueousModelStage::read_water_properties() {
    std::ifstream report(CALCULATOR_REPORT_FILE);
    if (!report)
        throw std::runtime_error("Cannot open \"" + CALCULATOR_REPORT_FILE +
                                 "\": TERVEX left no report of the water reaction.");
    // The arrays are zero-filled, so any entry the parser leaves unset reads 0.
    double log_k[GRID_POINTS] = {};
    double density[GRID_POINTS] = {};
    double pressure[GRID_POINTS] = {};
    std::string title;
    InputFile file{report, CALCULATOR_REPORT_FILE};
    DataFileParser().parse_calculator_report(file, title, log_k, density, pressure, GRID_POINTS);
    set_grid_log_k(log_k, GRID_POINTS);
    set_grid_density(density, GRID_POINTS);
    set_grid_pressure(pressure, GRID_POINTS);
}
