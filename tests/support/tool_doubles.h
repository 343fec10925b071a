// Test doubles of the data compiler and the calculator. Each run saves the "command.txt" it was
// given under double/ and notes whether its output file was already there; the calculator's
// n-th run copies double/report-n.out (if present) to "logK.out".
#pragma once

#include <string>
#include <vector>

#include "support/scratch_run.h"

void install_tool_doubles(const ScratchDir &work);
void set_calculator_report(const ScratchDir &work, int run, const std::string &report);
// The "command.txt" that the calculator's n-th run, or the compiler's run, was given.
std::string calculator_command(const ScratchDir &work, int run);
std::string compiler_command(const ScratchDir &work);
// True when the tool's output file existed as the tool started.
bool calculator_found_old_report(const ScratchDir &work, int run);
bool compiler_found_old_output(const ScratchDir &work);

struct ReportRow {
    double temperature;
    double pressure;
    double density;
    double log_k;
};

struct ReportSection {
    std::string title;
    std::vector<ReportRow> rows;
};

// A calculator report in the layout that korvath reads; constant_pressure puts pressure first.
std::string calculator_report(const std::vector<ReportSection> &sections, bool constant_pressure);

// The water reaction's section with the same density and log K on every one of 11 rows.
ReportSection water_section(double density, double log_k);

// A section of 11 rows at the grid temperatures from min to max, with the same density on every
// row and the given pressure and log K of each row.
ReportSection grid_section(const std::string &title, double min, double max, double density,
                           const std::vector<double> &pressure, const std::vector<double> &log_k);
