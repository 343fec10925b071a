// The analytic log K fits of the reactions in the second calculator report and of the
// secondary master species O2 from the water reaction's log K.
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "data_model/data_file_parser.h"
#include "data_model/linear_grid.h"
#include "data_model/record_tables.h"
#include "data_model/text_helpers.h"
#include "database_assembly/database_assembly_stage.h"
#include "database_assembly/log_k_fit.h"
#include "run_control/run_settings.h"
#include "run_control/text_constants.h"
#include "water_model/external_tools.h"
#include "water_model/water_property_grids.h"

// The report's rows are taken to be the run's grid temperatures in grid order.
static void fit_on_grid(const double *log_k, AnalyticCoefficients &analytic, FitReport &fit) {
    double temperatures[GRID_POINTS];
    fill_linear_grid(GRID_POINTS, temperatures, get_min_temperature(), get_max_temperature());
    fit_log_k_analytic(temperatures, log_k, GRID_POINTS, analytic.data(), fit.max_rel_error,
                       fit.abs_error_at_max, fit.log_k_at_max, fit.temperature_at_max);
}

// A reaction of the reaction file that the report does not tabulate would go into the
// database with a log K of 0 at every temperature.
template <typename Record>
static void check_tabulated(const std::map<std::string, Record> &table,
                            const std::set<std::string> &tabulated) {
    for (const auto &entry : table)
        if (!entry.second.reaction.empty() && tabulated.count(entry.first) == 0)
            throw std::runtime_error("The calculator report \"" + CALCULATOR_REPORT_FILE +
                                     "\" has no section for the reaction \"" + entry.first +
                                     "\" of \"" + DATA_DIR + REACTION_FILE + "\".");
}

template <typename Record>
static bool store_fit_in(std::map<std::string, Record> &table, const std::string &name,
                         const AnalyticCoefficients &analytic, const FitReport &fit) {
    auto found = table.find(name);
    if (found == table.end())
        return false;
    found->second.analytic = analytic;
    found->second.fit = fit;
    return true;
}

// The first table that holds the name gets the fit; primary master species carry none.
static void store_fit(const std::string &name, const AnalyticCoefficients &analytic,
                      const FitReport &fit) {
    if (store_fit_in(secondary_master_species, name, analytic, fit))
        return;
    if (store_fit_in(aqueous_species, name, analytic, fit))
        return;
    if (store_fit_in(mineral_phases, name, analytic, fit))
        return;
    store_fit_in(gas_phases, name, analytic, fit);
}

void DatabaseAssemblyStage::fit_reaction_log_k() {
    std::ifstream stream(CALCULATOR_REPORT_FILE);
    if (!stream)
        throw std::runtime_error("Cannot open \"" + CALCULATOR_REPORT_FILE +
                                 "\": TERVEX left no report of the reaction file.");
    InputFile report{stream, CALCULATOR_REPORT_FILE};
    double log_k[GRID_POINTS] = {};
    double density[GRID_POINTS] = {};
    double pressure[GRID_POINTS] = {};

    // Every section is fitted, also one whose title no table holds: its poor fit still warns.
    DataFileParser parser;
    std::string title;
    std::set<std::string> tabulated;
    while (!stream.eof()) {
        if (!parser.parse_calculator_report(report, title, log_k, density, pressure, GRID_POINTS))
            break;

        parser.blank_aq_suffix(title);
        trim_blanks(title);

        AnalyticCoefficients analytic{};
        FitReport fit;
        fit_on_grid(log_k, analytic, fit);

        if (is_poor_fit(fit))
            fit_warning_flag = true;

        store_fit(title, analytic, fit);
        tabulated.insert(title);
    }

    // Every filed reaction needs a section of the report; the stream closes on return.
    check_tabulated(secondary_master_species, tabulated);
    check_tabulated(aqueous_species, tabulated);
    check_tabulated(mineral_phases, tabulated);
    check_tabulated(gas_phases, tabulated);
}

void DatabaseAssemblyStage::fit_o2_master_species() {
    // Creates the record when the master-species file had none.
    SecondaryMasterSpecies &o2 = secondary_master_species["O2"];
    o2.reaction = OXYGEN_HALF_REACTION;

    // The flag is for the reaction file's fits only.
    fit_on_grid(get_grid_log_k(), o2.analytic, o2.fit);
}
