// The fit warning on the console and the table of poor fits in "warning.txt".
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

#include "database_assembly/database_assembly_stage.h"
#include "support/stage_test.h"

namespace {

const std::string CONSOLE_WARNING =
    "\nWarning! Maximum relative error of logK analytic formula fitting is > 5%.\n"
    "Before using database file, please check warning information in \"warning.txt\".\n\n\n";
const std::string COLUMN_HEADER =
    "        species or phase,  maximum relative error,  corresponding absolute error";
const std::string TABLE_HEADING =
    "# Maximum relative error of logK analytic formula fitting is > 5%, and corresponding "
    "absolute logK error is > 0.05.\n"
    "# Detailed information is listed below. Please carefully check these information before "
    "using the database.\n\n\n" +
    COLUMN_HEADER + "\n\n";

FitReport fit_of(double max_rel_error, double abs_error_at_max) {
    FitReport fit;
    fit.max_rel_error = max_rel_error;
    fit.abs_error_at_max = abs_error_at_max;
    fit.log_k_at_max = 1;
    fit.temperature_at_max = 25;
    return fit;
}

// Standard output as a real run leaves it from the dialogue on, captured.
class FitWarnings : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        saved_flags = std::cout.flags();
        saved_precision = std::cout.precision();
        std::cout << std::fixed << std::setprecision(2);
        saved_buffer = std::cout.rdbuf(console.rdbuf());
    }
    void TearDown() override {
        std::cout.rdbuf(saved_buffer);
        std::cout.flags(saved_flags);
        std::cout.precision(saved_precision);
        StageTest::TearDown();
    }
    std::ostringstream console;
    std::streambuf *saved_buffer = nullptr;
    std::ios_base::fmtflags saved_flags;
    std::streamsize saved_precision = 0;
};

TEST_F(FitWarnings, PoorFitsAreListedTableByTable) {
    fit_warning_flag = true;
    primary_master_species["Ca+2"].reaction = "Ca+2 = Ca+2";
    // tables in their fixed order, each in key order: "CO3-2" sorts before "Fe+3"
    secondary_master_species["Fe+3"].fit = fit_of(12.346, 0.0612);
    secondary_master_species["Fe+2"].fit = fit_of(5, 1); // exactly 5: no row
    aqueous_species["CO3-2"].fit = fit_of(7.5, -0.25);   // negative absolute error
    aqueous_species["OH-"].fit = fit_of(80, 0.05);       // exactly 0.05: no row
    aqueous_species["HS-"].fit = fit_of(-20, -1);        // negative relative error
    mineral_phases["Clinoptilolite-Ca_hydrated_form"].fit = fit_of(10, 0.5);
    mineral_phases["Dolomite"].fit = fit_of(std::nan(""), 1); // NaN: no row
    gas_phases["CO2(g)"].fit = fit_of(100.456, std::nan("")); // NaN: no row
    gas_phases["H2(g)"].fit = fit_of(1234.5, 12345.678);

    DatabaseAssemblyStage().write_fit_warnings();

    EXPECT_EQ(console.str(), CONSOLE_WARNING);
    EXPECT_EQ(
        work.read("warning.txt"),
        TABLE_HEADING +
            "                     Fe+3                    12.35                          0.06\n"
            "                    CO3-2                     7.50                         -0.25\n"
            // a name wider than its field shifts the rest of its row
            "Clinoptilolite-Ca_hydrated_form                    10.00                          "
            "0.50\n"
            "                    H2(g)                  1234.50                      12345.68\n");
}

TEST_F(FitWarnings, FlagWithoutPoorRecordsWritesTheHeadingAlone) {
    fit_warning_flag = true;
    aqueous_species["OH-"].fit = fit_of(4.99, 3);
    DatabaseAssemblyStage().write_fit_warnings();
    EXPECT_EQ(console.str(), CONSOLE_WARNING);
    const std::string table = work.read("warning.txt");
    EXPECT_EQ(table, TABLE_HEADING);
    // the column header is the fifth line
    std::istringstream lines(table);
    std::string line;
    for (int i = 0; i < 5; ++i)
        std::getline(lines, line);
    EXPECT_EQ(line.size(), 80u);
}

TEST_F(FitWarnings, NoFlagNoWarning) {
    aqueous_species["OH-"].fit = fit_of(50, 3);
    DatabaseAssemblyStage().write_fit_warnings();
    EXPECT_EQ(console.str(), "");
    EXPECT_FALSE(work.exists("warning.txt"));
}

// The species writers remove the table of an earlier run; a run without poor fits writes none.
TEST_F(FitWarnings, OldTableIsGoneAfterARunWithoutPoorFits) {
    work.write("warning.txt", "an earlier run's table\n");
    DatabaseAssemblyStage stage;
    stage.write_species_and_phases_llnl();
    stage.write_fit_warnings();
    EXPECT_EQ(console.str(), "");
    EXPECT_FALSE(work.exists("warning.txt"));
}

TEST_F(FitWarnings, TableThatCannotBeWrittenIsReported) {
    fit_warning_flag = true;
    ASSERT_EQ(mkdir("warning.txt", 0755), 0);
    try {
        DatabaseAssemblyStage().write_fit_warnings();
        FAIL() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Cannot write the fit warnings \"warning.txt\".");
    }
    EXPECT_EQ(console.str(), CONSOLE_WARNING);
}

} // namespace
