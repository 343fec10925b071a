// The calculator report parser, timed per section of a report of 1,000 sections in the layout
// the calculator writes, for the saturation-curve and the constant-pressure columns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "data_model/data_file_parser.h"
#include "data_model/linear_grid.h"
#include "run_control/run_settings.h"

// Enough sections that one pass through the report covers many timed iterations before a rewind is
// needed.
static const int SECTIONS = 1000;

// Each section has the same shape: the marker, a title, the reaction lines, the table marker, six
// head lines, then one row for each grid point.
static std::string benchmark_report(bool constant_pressure) {
    std::string report = " TERVEX report\n";
    for (int s = 1; s <= SECTIONS; ++s) {
        report += "\n ************* REACTION " + std::to_string(s) + " *************\n\n";
        report += "   Species" + std::to_string(s) + ",aq\n\n";
        report += "        -1.0000  Ca+2\n        -1.0000  SO4-2\n\n";
        report += " STANDARD STATE PROPERTIES OF THE REACTION AT ELEVATED TEMPERATURES AND "
                  "PRESSURES\n\n";
        // With constant pressure the pressure comes first, in characters 0 to 10; on the
        // saturation curve it comes second, in 11 to 22. These are the columns the parser reads
        // for each format.
        report += constant_pressure ? "  PRES        TEMP" : "  TEMP        PRES";
        report += "        DH2O       LOG K     DELTA G\n  (bar)       (degC)      (g/cc)\n\n"
                  "  ---------\n\n";
        for (int i = 0; i < GRID_POINTS; ++i) {
            // From 0.01 to 300.00 oC over the 11 rows.
            const double t = 0.01 + 29.999 * i;
            const double log_k = -2.5 - 0.01 * t - 0.001 * s;
            char row[100];
            // The field widths 11, 12, 12, 12 and 12 put the density in characters 23 to 34 and
            // log K in 35 to 46.
            std::snprintf(row, sizeof row, "%11.3f%12.4f%12.6f%12.4f%12.1f\n",
                          constant_pressure ? 1000.0 : t, constant_pressure ? t : 1.01325 + t,
                          1.0 - 0.001 * t, log_k, -1364.3 * log_k);
            report += row;
        }
    }
    return report;
}

static void parse_report_section(benchmark::State &state) {
    const bool constant_pressure = state.range(0) != 0;
    // The parser chooses the pressure column from this global setting, so it must be set before
    // any parsing.
    set_database_format(constant_pressure ? LLNL_CONSTANT_PRESSURE : LLNL_PSAT);
    const std::string text = benchmark_report(constant_pressure);

    DataFileParser parser;
    std::istringstream stream(text);
    // report holds a reference to stream, so refilling stream rewinds the report.
    InputFile report{stream, "logK.out"};
    std::string title;
    double log_k[GRID_POINTS];
    double density[GRID_POINTS];
    double pressure[GRID_POINTS];
    int64_t sections = 0;
    for (auto _ : state) {
        // False once no section marker is left, which happens after the last of the 1,000
        // sections.
        if (!parser.parse_calculator_report(report, title, log_k, density, pressure, GRID_POINTS)) {
            // Back to the first section; rare enough not to count.
            state.PauseTiming();
            stream.clear();
            stream.str(text);
            // Counted again from the top so that lines are numbered as in a fresh file.
            report.line_number = 0;
            state.ResumeTiming();
            continue;
        }
        ++sections;
        benchmark::DoNotOptimize(log_k);
        benchmark::DoNotOptimize(pressure);
    }
    // Counts only the parses that succeeded, so the rate is reported per section.
    state.SetItemsProcessed(sections);
}
BENCHMARK(parse_report_section)->ArgName("constant_pressure")->Arg(0)->Arg(1);
