// The SOLUTION_SPECIES and PHASES blocks of the database, written from the record tables, and
// the removal of the tool runs' scratch files.
#include <cstdio>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>

#include "data_model/record_tables.h"
#include "database_assembly/database_assembly_stage.h"
#include "database_assembly/fit_warnings.h"
#include "run_control/output_database.h"
#include "water_model/external_tools.h"

static const char *const ZERO_FILE = "zero.dat";

// Writes a field of the record's extras as the line it replaces and drops it from the working
// copy, so that it is not written again among the remaining lines.
static bool write_replacing_field(std::ostream &out, ExtraFields &extras,
                                  const std::string &field) {
    ExtraFields::iterator found = extras.find(field);
    if (found == extras.end())
        return false;
    out << '\t' << found->first << found->second << '\n';
    extras.erase(found);
    return true;
}

// "-log_k" and "-delta_h" of a primary record.
static void write_value_line(std::ostream &out, ExtraFields &extras, const std::string &field,
                             double value) {
    if (write_replacing_field(out, extras, field))
        return;
    out << '\t' << field << '\t' << value << '\n';
}

// A "-CO2_llnl_gamma" field is tested only when there is no "-llnl_gamma" field.
static void write_gamma_line(std::ostream &out, ExtraFields &extras, double llnl_gamma) {
    if (write_replacing_field(out, extras, "-llnl_gamma"))
        return;
    if (write_replacing_field(out, extras, "-CO2_llnl_gamma"))
        return;
    // an analytic line of an earlier record left precision 6
    out << "\t-llnl_gamma\t" << std::setprecision(2) << llnl_gamma << '\n';
}

// Leaves the stream fixed with precision 6.
static void write_analytic_line(std::ostream &out, ExtraFields &extras,
                                const AnalyticCoefficients &analytic) {
    if (write_replacing_field(out, extras, "-analytic"))
        return;
    out << "\t-analytic" << std::setprecision(6) << std::scientific;
    for (double coefficient : analytic)
        out << '\t' << coefficient;
    out << '\n';
    out << std::fixed;
}

static void write_remaining_extras(std::ostream &out, const ExtraFields &extras) {
    for (const ExtraFields::value_type &field : extras)
        out << '\t' << field.first << field.second << '\n';
}

static void write_primary_record(std::ostream &out, const MasterSpecies &record, bool llnl) {
    ExtraFields extras = record.extras;
    out << record.reaction << '\n';
    if (llnl)
        write_gamma_line(out, extras, record.llnl_gamma);
    write_value_line(out, extras, "-log_k", record.log_k);
    write_value_line(out, extras, "-delta_h", record.delta_h);
    write_remaining_extras(out, extras);
}

// Secondary master species, aqueous species and phases (after their name line): the gamma
// line only for species in the llnl.dat layout.
static void write_fitted_record(std::ostream &out, const std::string &reaction, bool with_gamma,
                                double llnl_gamma, const AnalyticCoefficients &analytic,
                                ExtraFields extras) {
    out << reaction << '\n';
    if (with_gamma)
        write_gamma_line(out, extras, llnl_gamma);
    write_analytic_line(out, extras, analytic);
    write_remaining_extras(out, extras);
}

// Secondary master species and aqueous species share the fields written here.
template <typename Record>
static void write_species_records(std::ostream &out, const std::map<std::string, Record> &table,
                                  bool llnl) {
    for (const auto &entry : table) {
        const Record &record = entry.second;
        write_fitted_record(out, record.reaction, llnl, record.llnl_gamma, record.analytic,
                            record.extras);
    }
}

static void write_phase_records(std::ostream &out, const std::map<std::string, PhaseEntry> &table) {
    for (const auto &entry : table) {
        out << entry.first << '\n';
        write_fitted_record(out, entry.second.reaction, false, 0, entry.second.analytic,
                            entry.second.extras);
    }
}

static void write_blocks(bool llnl) {
    std::ostream &out = get_output_stream();

    // Lines end in a bare line feed: a flush per line cost a write call per line, and the
    // stream is flushed when the database is closed.
    out << "SOLUTION_SPECIES\n";
    out << std::fixed << std::setprecision(2);

    for (const auto &entry : primary_master_species)
        write_primary_record(out, entry.second, llnl);

    out << '\n';
    out << "#**************** secondary master species *********************\n";

    write_species_records(out, secondary_master_species, llnl);

    out << '\n';
    out << "#**************** secondary species *********************\n";

    write_species_records(out, aqueous_species, llnl);

    out << '\n';
    out << '\n';
    out << "PHASES\n";

    write_phase_records(out, mineral_phases);
    write_phase_records(out, gas_phases);

    // Scratch files of the tool runs, and the warning table of an earlier run.
    std::remove(COMMAND_FILE.c_str());
    std::remove(COMPILED_DATA_FILE.c_str());
    std::remove(ZERO_FILE);
    std::remove(FIT_WARNING_FILE.c_str());
}

void DatabaseAssemblyStage::write_species_and_phases() {
    write_blocks(false);
}

void DatabaseAssemblyStage::write_species_and_phases_llnl() {
    write_blocks(true);
}
