// The header comment block at the top of the database.
#include <ostream>

#include "run_control/credit_text.h"
#include "run_control/output_database.h"
#include "run_control/run_settings.h"

// The same credit text as the console banner, each line behind "# " and the citation's
// continuation lines behind "#    "; two empty lines follow the web line.
static void write_credit_block(std::ostream &out) {
    const CreditText &text = credit_text();
    out << "# " << text.credit << "\n"
        << "# " << text.contact << "\n"
        << "# On 4/1/2019\n"
        << "# " << text.citation[0] << "\n"
        << "#    " << text.citation[1] << "\n"
        << "#    " << text.citation[2] << "\n"
        << "#    " << text.citation[3] << "\n"
        << "# " << text.web << "\n"
        << "\n\n";
}

// The numbers go out in the stream's default format, so 25 prints as 25 and 0.01 as 0.01.
static void write_framework_lines(std::ostream &out) {
    // Only the three DatabaseFormat codes write anything here. The dialogue sets two fixed
    // decimals on std::cout, not on this file stream, so a range of 25 to 150 prints as "25 -
    // 150.". The constant-pressure lines end without a full stop.
    switch (get_database_format()) {
    case PHREEQC_PSAT:
        out << "# PHREEQC.DAT framework (LogKs are along Psat and molar volumes are included).\n"
            << "# Temperature(oC): " << get_min_temperature() << " - " << get_max_temperature()
            << ".\n"
            << "# Pressure is corrected up to 1000 bar by molar volumes.\n";
        break;
    case LLNL_PSAT:
        out << "# LLNL.DAT framework (LogKs are along Psat).\n"
            << "# Temperature(oC): " << get_min_temperature() << " - " << get_max_temperature()
            << ".\n";
        break;
    case LLNL_CONSTANT_PRESSURE:
        out << "# LLNL.DAT framework (LogKs are under varied T and constant P in one-phase "
               "region).\n"
            << "# Temperature(oC): " << get_min_temperature() << " - " << get_max_temperature()
            << "\n"
            << "# Constant pressure(bar): " << get_constant_pressure() << "\n";
        break;
    }
}

// Reads the run settings, so it must run after the dialogue. It writes into the temporary database
// stream and ends with two empty lines before whatever is written next.
void OutputDatabaseStage::write_database_header() {
    std::ofstream &out = get_output_stream();
    write_credit_block(out);
    write_framework_lines(out);
    out << "# It's users' responsibility to mind the valid upper limits of temperature and "
           "pressure for all data used.\n";
    out << "\n\n";
}
