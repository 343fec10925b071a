// The warning about poor analytic log K fits: a message on the console and the table of the
// poor fits in "warning.txt".
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "data_model/record_tables.h"
#include "database_assembly/database_assembly_stage.h"
#include "database_assembly/fit_warnings.h"
#include "database_assembly/log_k_fit.h"

template <typename Record>
static void write_poor_fit_rows(std::ostream &out, const std::map<std::string, Record> &table) {
    for (const auto &entry : table) {
        const FitReport &fit = entry.second.fit;
        if (!is_poor_fit(fit))
            continue;
        out << std::setw(25) << entry.first << std::setw(25) << fit.max_rel_error << std::setw(30)
            << fit.abs_error_at_max << std::endl;
    }
}

void DatabaseAssemblyStage::write_fit_warnings() {
    if (!fit_warning_flag)
        return;

    std::cout << std::endl;
    std::cout << "Warning! Maximum relative error of logK analytic formula fitting is > 5%.\n"
              << "Before using database file, please check warning information in \""
              << FIT_WARNING_FILE << "\"." << std::endl;
    std::cout << "\n" << std::endl;

    // A table that cannot be written must not vanish without a word.
    std::ofstream out(FIT_WARNING_FILE);
    if (!out)
        throw std::runtime_error("Cannot write the fit warnings \"" + FIT_WARNING_FILE + "\".");

    out << "# Maximum relative error of logK analytic formula fitting is > 5%, and corresponding "
           "absolute logK error is > 0.05.\n"
        << "# Detailed information is listed below. Please carefully check these information "
           "before using the database.\n\n"
        << std::endl;

    out << std::right << std::setw(25) << "species or phase," << std::setw(25)
        << "maximum relative error," << std::setw(30) << "corresponding absolute error"
        << "\n"
        << std::endl;

    out << std::fixed << std::setprecision(2);

    write_poor_fit_rows(out, secondary_master_species);
    write_poor_fit_rows(out, aqueous_species);
    write_poor_fit_rows(out, mineral_phases);
    write_poor_fit_rows(out, gas_phases);

    // A failed write shows only once the stream is closed.
    out.close();
    if (out.fail())
        throw std::runtime_error("Cannot write the fit warnings \"" + FIT_WARNING_FILE + "\".");
}
