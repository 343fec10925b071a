// Test doubles of the external tools and calculator reports for them to hand out.
#include "support/tool_doubles.h"

#include <cstdio>

#include "data_model/linear_grid.h"

void install_tool_doubles(const ScratchDir &work) {
    // Writing a placeholder creates the double/ folder, which both scripts copy into and which
    // never holds the tools' real output.
    work.write("double/.keep", "");
    // The compiler double saves its command.txt, notes whether tervdb.dat was already present
    // before it writes one, and always succeeds.
    work.write_script("tervcomp", "#!/bin/sh\n"
                                  "cp command.txt double/tervcomp-command.txt\n"
                                  "[ -e tervdb.dat ] && touch double/tervcomp-found-old\n"
                                  "echo compiled > tervdb.dat\n"
                                  "exit 0\n");
    // The calculator double keeps a call counter in double/tervex-calls, which starts from 0 when
    // the file is missing. Call n saves its command.txt as tervex-command-n.txt and notes an
    // existing logK.out. It copies double/report-n.out to logK.out only when that report exists,
    // so a call without a prepared report leaves any earlier logK.out in place.
    work.write_script("TERVEX", "#!/bin/sh\n"
                                "n=$(( $(cat double/tervex-calls 2>/dev/null || echo 0) + 1 ))\n"
                                "echo $n > double/tervex-calls\n"
                                "cp command.txt double/tervex-command-$n.txt\n"
                                "[ -e logK.out ] && touch double/tervex-found-old-$n\n"
                                "[ -e double/report-$n.out ] && cp double/report-$n.out logK.out\n"
                                "exit 0\n");
}

// Run numbers count from 1, matching the double's counter for its first call.
void set_calculator_report(const ScratchDir &work, int run, const std::string &report) {
    work.write("double/report-" + std::to_string(run) + ".out", report);
}

std::string calculator_command(const ScratchDir &work, int run) {
    return work.read("double/tervex-command-" + std::to_string(run) + ".txt");
}

std::string compiler_command(const ScratchDir &work) {
    return work.read("double/tervcomp-command.txt");
}

bool calculator_found_old_report(const ScratchDir &work, int run) {
    return work.exists("double/tervex-found-old-" + std::to_string(run));
}

bool compiler_found_old_output(const ScratchDir &work) {
    return work.exists("double/tervcomp-found-old");
}

// Each section gets the heading "REACTION n", with n counting from 1, then its title and the
// column heads. Pressure and temperature swap both in the heads and in the first two columns when
// constant_pressure is set. Every row has the same fixed widths, and delta G is always -1234.5.
std::string calculator_report(const std::vector<ReportSection> &sections, bool constant_pressure) {
    std::string report = " TERVEX test double\n\n";
    int number = 0;
    for (const ReportSection &section : sections) {
        report += "\n ************* REACTION " + std::to_string(++number) + " *************\n\n";
        report += "   " + section.title + "\n\n";
        report += " STANDARD STATE PROPERTIES OF THE REACTION AT ELEVATED TEMPERATURES AND "
                  "PRESSURES\n";
        report += "\n";
        report += constant_pressure ? "  PRES        TEMP" : "  TEMP        PRES";
        report += "       DH2O        LOG K      DELTA G\n";
        report += "  (bar)       (degC)     (g/cc)\n\n  ---------\n\n";
        for (const ReportRow &row : section.rows) {
            // The five fields take 11 + 4 × 12 = 59 characters plus the line break, well inside
            // 120.
            char line[120];
            double first = constant_pressure ? row.pressure : row.temperature;
            double second = constant_pressure ? row.temperature : row.pressure;
            std::snprintf(line, sizeof line, "%11.3f%12.4f%12.6f%12.4f%12.1f\n", first, second,
                          row.density, row.log_k, -1234.5);
            report += line;
        }
        report += "\n";
    }
    return report;
}

ReportSection water_section(double density, double log_k) {
    ReportSection section{"O2,aq", {}};
    for (int i = 0; i < 11; ++i)
        section.rows.push_back({25.0 + i, 1.0132, density, log_k});
    return section;
}

ReportSection grid_section(const std::string &title, double min, double max, double density,
                           const std::vector<double> &pressure, const std::vector<double> &log_k) {
    double temperatures[GRID_POINTS];
    fill_linear_grid(GRID_POINTS, temperatures, min, max);
    ReportSection section{title, {}};
    // at() throws if the pressure or log K list is shorter than GRID_POINTS.
    for (int i = 0; i < GRID_POINTS; ++i)
        section.rows.push_back({temperatures[i], pressure.at(i), density, log_k.at(i)});
    return section;
}
