// The fits of the reaction file's reactions seen from outside: the console warning and
// "warning.txt" for a poor fit, and a reaction the report does not tabulate.
#include <gtest/gtest.h>

#include <string>

#include "support/complete_run.h"
#include "support/scratch_run.h"
#include "support/tool_doubles.h"

namespace {

const std::string CALCITE = "Calcite\n   1   2   0   0\n  -1.0000  Calcite\n   1.0000  Ca+2\n"
                            "   1.0000  CO3-2\n--------\n";

// A section of the reaction report with the given log K on the 11 rows.
ReportSection reaction_section(const std::string &title, const double *log_k) {
    ReportSection section{title, {}};
    for (int i = 0; i < 11; ++i)
        section.rows.push_back({25.0 + 12.5 * i, 1.0132, 0.99, log_k[i]});
    return section;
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

TEST(ReactionFit, ReactionMissingFromTheReportEndsTheRun) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("data/rxn.dat", CALCITE);
    const double smooth[11] = {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8};
    set_calculator_report(work, 2,
                          calculator_report({reaction_section("Dolomite", smooth)}, false));
    RunResult result = work.run_korvath("1\n25\n150\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "The calculator report \"logK.out\" has no section for the reaction "
                          "\"Calcite\" of \"./data/rxn.dat\".\n");
    EXPECT_FALSE(work.exists("diagenesis.dat"));
}

} // namespace
