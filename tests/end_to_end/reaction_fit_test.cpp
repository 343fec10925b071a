// The analytic fits seen from outside: the console warning and "warning.txt" for a poor fit of
// a reaction, a reaction the report does not tabulate, and the O2 record's fit of the water
// report.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "data_model/linear_grid.h"
#include "database_assembly/log_k_fit.h"
#include "support/complete_run.h"
#include "support/scratch_run.h"
#include "support/tool_doubles.h"

namespace {

const std::string CALCITE = "Calcite\n   1   2   0   0\n  -1.0000  Calcite\n   1.0000  Ca+2\n"
                            "   1.0000  CO3-2\n--------\n";

// A section of the reaction report for 25 to 150 oC with the given log K on the 11 rows.
ReportSection reaction_section(const std::string &title, const double *log_k) {
    return grid_section(title, 25, 150, 0.99, std::vector<double>(11, 1.0132),
                        std::vector<double>(log_k, log_k + 11));
}

TEST(ReactionFit, PoorFitWarnsOnTheConsoleAndInWarningFile) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("data/rxn.dat", CALCITE);
    // No smooth curve follows a zigzag: the fit misses by far more than 5 %.
    const double zigzag[11] = {1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1};
    set_calculator_report(work, 2, calculator_report({reaction_section("Calcite", zigzag)}, false));
    RunResult result = work.run_korvath("1\n25\n150\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    const std::string warning =
        "\nWarning! Maximum relative error of logK analytic formula fitting is > 5%.\n"
        "Before using database file, please check warning information in \"warning.txt\".\n"
        "\n\nDone!\n";
    ASSERT_GE(result.out.size(), warning.size());
    EXPECT_EQ(result.out.substr(result.out.size() - warning.size()), warning);
    ASSERT_TRUE(work.exists("warning.txt"));
    std::string table = work.read("warning.txt");
    size_t row = table.find("                  Calcite");
    ASSERT_NE(row, std::string::npos) << table;
}

TEST(ReactionFit, GoodFitRemovesAnOldWarningFile) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("data/rxn.dat", CALCITE);
    work.write("warning.txt", "from an earlier run\n");
    const double smooth[11] = {-8.48, -8.55, -8.63, -8.72, -8.82, -8.93,
                               -9.05, -9.18, -9.32, -9.47, -9.63};
    set_calculator_report(work, 2, calculator_report({reaction_section("Calcite", smooth)}, false));
    RunResult result = work.run_korvath("1\n25\n150\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.out.find("Warning!"), std::string::npos);
    EXPECT_FALSE(work.exists("warning.txt"));
    EXPECT_NE(work.read("diagenesis.dat")
                  .find("\nCalcite\nCalcite = 1.0000 Ca+2 + 1.0000 CO3-2\n"
                        "\t-analytic\t"),
              std::string::npos);
}

// One reaction of each record kind: a mineral, a gas, an aqueous species and the reaction of a
// secondary master species that the master-species file lists.
const std::string FOUR_KINDS =
    CALCITE + "CO2(g)\n   0   1   1   0\n  -1.0000  CO2(g)\n   1.0000  CO2,aq\n--------\n" +
    "OH-\n   0   3   0   0\n  -1.0000  H2O\n   1.0000  OH-\n   1.0000  H+\n--------\n" +
    "Fe+3\n   0   3   0   0\n  -1.0000  Fe+2\n   1.0000  Fe+3\n   1.0000  e-\n--------\n";

struct MissingCase {
    const char *kind;
    const char *missing;
};

void PrintTo(const MissingCase &c, std::ostream *os) {
    *os << c.kind;
}

class MissingSectionTest : public ::testing::TestWithParam<MissingCase> {};

// The report tabulates the other three reactions, so only the missing one can stop the run.
TEST_P(MissingSectionTest, EndsTheRunNamingTheReaction) {
    const MissingCase &c = GetParam();
    ScratchDir work;
    prepare_complete_run(work);
    work.write("data/SOLUTION_MASTER_SPECIES.txt", "Fe(+3)   Fe+3     -2.0    Fe\n");
    work.write("data/rxn.dat", FOUR_KINDS);
    const double smooth[11] = {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8};
    std::vector<ReportSection> sections;
    for (const char *title : {"Calcite", "CO2(g)", "OH-", "Fe+3"})
        if (title != std::string(c.missing))
            sections.push_back(reaction_section(title, smooth));
    set_calculator_report(work, 2, calculator_report(sections, false));
    RunResult result = work.run_korvath("1\n25\n150\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "The calculator report \"logK.out\" has no section for the reaction \"" +
                              std::string(c.missing) + "\" of \"./data/rxn.dat\".\n");
    EXPECT_TRUE(work.exists("PHREEQC-temporary.DAT"));
    for (const char *name :
         {"diagenesis.dat", "geothermal.dat", "tv.dat", "PHREEQC-tv.DAT", "LLNL-tv.DAT"})
        EXPECT_FALSE(work.exists(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(RecordKinds, MissingSectionTest,
                         ::testing::Values(MissingCase{"mineral", "Calcite"},
                                           MissingCase{"gas", "CO2(g)"},
                                           MissingCase{"aqueous_species", "OH-"},
                                           MissingCase{"secondary_master_species", "Fe+3"}),
                         [](const ::testing::TestParamInfo<MissingCase> &info) {
                             return std::string(info.param.kind);
                         });

// A known expression for the water report's log K column.
const double WATER_ANALYTIC[6] = {-50, 0.02, -12000, 5, 1e5, -1e-5};

struct O2Case {
    const char *name;
    std::string input;
    double min, max;
    bool constant_pressure;
    const char *database;
};

void PrintTo(const O2Case &c, std::ostream *os) {
    *os << c.name;
}

class O2FitTest : public ::testing::TestWithParam<O2Case> {};

// The six coefficients after the half-reaction give back the water report's log K at every
// grid temperature, not its pressures.
TEST_P(O2FitTest, AnalyticLineFitsTheWaterLogK) {
    const O2Case &c = GetParam();
    ScratchDir work;
    prepare_complete_run(work);
    double temperature[GRID_POINTS];
    fill_linear_grid(GRID_POINTS, temperature, c.min, c.max);
    std::vector<double> pressure, log_k;
    for (int i = 0; i < GRID_POINTS; ++i) {
        pressure.push_back(c.constant_pressure ? 500 : 1 + 10 * i);
        log_k.push_back(analytic_log_k(WATER_ANALYTIC, temperature[i] + 273.15));
    }
    set_calculator_report(
        work, 1,
        calculator_report({grid_section("O2,aq", c.min, c.max, 0.99, pressure, log_k)},
                          c.constant_pressure));
    RunResult result = work.run_korvath(c.input);
    ASSERT_EQ(result.exit_status, 0) << result.err;

    std::string database = work.read(c.database);
    size_t record = database.find("\n2 H2O = O2 + 4 H+ + 4 e-\n");
    ASSERT_NE(record, std::string::npos);
    const std::string head = "\n\t-analytic\t";
    size_t start = database.find(head, record);
    ASSERT_NE(start, std::string::npos);
    start += head.size();
    const std::string line = database.substr(start, database.find('\n', start) - start);
    std::istringstream fields(line);
    double fitted[6];
    for (double &coefficient : fitted)
        ASSERT_TRUE(fields >> coefficient) << line;
    // The report holds log K to four decimals.
    for (int i = 0; i < GRID_POINTS; ++i)
        EXPECT_NEAR(analytic_log_k(fitted, temperature[i] + 273.15), log_k[i], 1e-3)
            << temperature[i] << " oC";
}

INSTANTIATE_TEST_SUITE_P(
    Frameworks, O2FitTest,
    ::testing::Values(O2Case{"phreeqc", "1\n25\n150\n", 25, 150, false, "diagenesis.dat"},
                      O2Case{"llnl_psat", "2\n0.01\n300\n", 0.01, 300, false, "geothermal.dat"},
                      O2Case{"llnl_isobaric", "3\n25\n1000\n500\n", 25, 1000, true, "tv.dat"}),
    [](const ::testing::TestParamInfo<O2Case> &info) { return std::string(info.param.name); });

} // namespace
