// The output database stream, its closing and its final name.
#include "run_control/output_database.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "run_control/run_settings.h"
#include "run_control/text_constants.h"

// Opened before main so that an old temporary file is emptied before the dialogue starts.
std::ofstream output_database(TEMP_DATABASE_FILE);

std::ofstream &get_output_stream() {
    return output_database;
}

const char *final_database_name(int format) {
    switch (format) {
    case LLNL_PSAT:
        return "geothermal.dat";
    case LLNL_CONSTANT_PRESSURE:
        return "tv.dat";
    default:
        return "diagenesis.dat";
    }
}

void OutputDatabaseStage::close_output_database() {
    // A write that failed anywhere in the run leaves the stream failed; say so instead of
    // giving a truncated database its final name.
    bool written = output_database.good();
    output_database.close();
    if (!written || output_database.fail())
        throw std::runtime_error("Cannot write the database file \"" + TEMP_DATABASE_FILE + "\".");
}

void OutputDatabaseStage::finalize_output_name() {
    const char *old_names[] = {"PHREEQC-tv.DAT", "LLNL-tv.DAT", "diagenesis.dat", "geothermal.dat",
                               "tv.dat"};
    for (const char *name : old_names)
        std::remove(name);

    const char *final_name = final_database_name(get_database_format());
    if (std::rename(TEMP_DATABASE_FILE.c_str(), final_name) != 0)
        throw std::runtime_error("Cannot rename \"" + TEMP_DATABASE_FILE + "\" to \"" +
                                 std::string(final_name) + "\".");
}
