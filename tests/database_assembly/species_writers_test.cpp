// The SOLUTION_SPECIES and PHASES blocks, byte for byte, and the removal of the scratch files.
#include <functional>
#include <iomanip>
#include <string>
#include <vector>

#include "database_assembly/database_assembly_stage.h"
#include "support/stage_test.h"

namespace {

// Separator lines written between the primary, secondary and aqueous records.
const std::string SECONDARY_SEPARATOR =
    "#**************** secondary master species *********************";
const std::string AQUEOUS_SEPARATOR = "#**************** secondary species *********************";
// What an -analytic line holds for six zero coefficients: each one after a tab, in scientific
// notation with six decimals.
const std::string ZEROS = "\t0.000000e+00\t0.000000e+00\t0.000000e+00\t0.000000e+00"
                          "\t0.000000e+00\t0.000000e+00";

// The two blocks around the records of each part.
std::string blocks(const std::string &primary, const std::string &secondary,
                   const std::string &aqueous, const std::string &phases) {
    // Each part ends with a newline, and the aqueous part gets one more before PHASES, so even
    // empty tables leave blank lines.
    return "SOLUTION_SPECIES\n" + primary + "\n" + SECONDARY_SEPARATOR + "\n" + secondary + "\n" +
           AQUEOUS_SEPARATOR + "\n" + aqueous + "\n\nPHASES\n" + phases;
}

class SpeciesWriters : public StageTest {
  protected:
    // Runs a writer on the stream in the state a real run leaves it: the aqueous-model block
    // leaves fixed with 4 decimals in the llnl.dat layout, the header the defaults otherwise.
    std::string written(bool llnl) {
        DatabaseAssemblyStage stage;
        if (llnl) {
            output_database << std::fixed << std::setprecision(4);
            stage.write_species_and_phases_llnl();
        } else {
            stage.write_species_and_phases();
        }
        return database_text();
    }
};

// With every table empty, both layouts give the same skeleton.
TEST_F(SpeciesWriters, AllTablesEmpty) {
    const std::string expected = "SOLUTION_SPECIES\n\n" + SECONDARY_SEPARATOR + "\n\n" +
                                 AQUEOUS_SEPARATOR + "\n\n\nPHASES\n";
    EXPECT_EQ(written(false), expected);
    reset();
    EXPECT_EQ(written(true), expected);
}

// One record setup, the layout to write it in, and the exact output expected.
struct WriterCase {
    const char *what;
    bool llnl;
    std::function<void()> fill;
    std::string expected;
};

// In the llnl layout each species record gets a two-decimal -llnl_gamma line, which the phreeqc
// layout leaves out. A primary record then has -log_k and -delta_h lines; the others have an
// -analytic line. An extras field named like a computed line takes its place, written as a tab,
// the field and its text. All other extras follow in byte order of their names, so capitals sort
// before lowercase.
TEST_F(SpeciesWriters, RecordLines) {
    const std::vector<WriterCase> cases = {
        {"primary record without extras, llnl layout", true,
         [] {
             primary_master_species["Ca+2"].reaction = "Ca+2 = Ca+2";
             primary_master_species["Ca+2"].llnl_gamma = 6;
         },
         blocks("Ca+2 = Ca+2\n\t-llnl_gamma\t6.00\n\t-log_k\t0.00\n\t-delta_h\t0.00\n", "", "",
                "")},
        {"primary record without extras, phreeqc layout", false,
         [] {
             primary_master_species["Ca+2"].reaction = "Ca+2 = Ca+2";
             primary_master_species["Ca+2"].llnl_gamma = 6;
         },
         blocks("Ca+2 = Ca+2\n\t-log_k\t0.00\n\t-delta_h\t0.00\n", "", "", "")},
        {"primary record: -log_k and -delta_h replace the computed lines", false,
         [] {
             MasterSpecies &record = primary_master_species["Na+"];
             record.reaction = "Na+ = Na+";
             record.extras = {{"-log_k", "  2.5"}, {"-delta_h", " -3.1 kJ"}, {"-Vm", " 1 2"}};
         },
         blocks("Na+ = Na+\n\t-log_k  2.5\n\t-delta_h -3.1 kJ\n\t-Vm 1 2\n", "", "", "")},
        {"both gamma fields, llnl layout: -llnl_gamma forms the gamma line", true,
         [] {
             SecondaryMasterSpecies &record = secondary_master_species["Fe+3"];
             record.reaction = "Fe+2 = Fe+3 + e-";
             record.llnl_gamma = 9;
             record.extras = {{"-llnl_gamma", " 4.0"}, {"-CO2_llnl_gamma", ""}, {"-Vm", " 5"}};
         },
         blocks("",
                "Fe+2 = Fe+3 + e-\n\t-llnl_gamma 4.0\n\t-analytic" + ZEROS +
                    "\n\t-CO2_llnl_gamma\n\t-Vm 5\n",
                "", "")},
        {"both gamma fields, phreeqc layout: ordinary extras lines", false,
         [] {
             SecondaryMasterSpecies &record = secondary_master_species["Fe+3"];
             record.reaction = "Fe+2 = Fe+3 + e-";
             record.extras = {{"-llnl_gamma", " 4.0"}, {"-CO2_llnl_gamma", ""}, {"-Vm", " 5"}};
         },
         blocks("",
                "Fe+2 = Fe+3 + e-\n\t-analytic" + ZEROS +
                    "\n\t-CO2_llnl_gamma\n\t-Vm 5\n\t-llnl_gamma 4.0\n",
                "", "")},
        {"-CO2_llnl_gamma alone takes the gamma position", true,
         [] {
             AqueousSpecies &record = aqueous_species["CO2"];
             record.reaction = "CO3-2 + 2 H+ = CO2 + H2O";
             record.llnl_gamma = 2.5;
             record.extras = {{"-CO2_llnl_gamma", " 3.0"}};
         },
         blocks("", "",
                "CO3-2 + 2 H+ = CO2 + H2O\n\t-CO2_llnl_gamma 3.0\n\t-analytic" + ZEROS + "\n", "")},
        {"-analytic replaces the fitted coefficients", true,
         [] {
             AqueousSpecies &record = aqueous_species["OH-"];
             record.reaction = "H2O = OH- + H+";
             record.llnl_gamma = 3.5;
             // These coefficients give way to the -analytic extras text, in species and phases
             // alike. A phase record starts with its name line and has no gamma line.
             record.analytic = {1, 2, 3, 4, 5, 6};
             record.extras = {{"-analytic", " 1 2 3 4 5 6"}};
             mineral_phases["Calcite"].reaction = "CaCO3 = Ca+2 + CO3-2";
             mineral_phases["Calcite"].analytic = {7, 7, 7, 7, 7, 7};
             mineral_phases["Calcite"].extras = {{"-analytic", "\t-171.9 -0.077"}};
         },
         blocks("", "", "H2O = OH- + H+\n\t-llnl_gamma\t3.50\n\t-analytic 1 2 3 4 5 6\n",
                "Calcite\nCaCO3 = Ca+2 + CO3-2\n\t-analytic\t-171.9 -0.077\n")},
        {"-log_k elsewhere than a primary record is an ordinary extras line", false,
         [] {
             mineral_phases["Calcite"].reaction = "CaCO3 = Ca+2 + CO3-2";
             // Outside a primary record, -log_k replaces nothing and sorts after -Vm, since "V"
             // comes before "l".
             mineral_phases["Calcite"].extras = {{"-log_k", " 1.0"}, {"-Vm", " 36.9"}};
             aqueous_species["OH-"].reaction = "H2O = OH- + H+";
             aqueous_species["OH-"].extras = {{"-delta_h", " 13.3"}};
         },
         blocks("", "", "H2O = OH- + H+\n\t-analytic" + ZEROS + "\n\t-delta_h 13.3\n",
                "Calcite\nCaCO3 = Ca+2 + CO3-2\n\t-analytic" + ZEROS +
                    "\n\t-Vm 36.9\n\t-log_k 1.0\n")},
        {"remaining extras in byte order of the field names", true,
         [] {
             primary_master_species["K+"].reaction = "K+ = K+";
             // Byte order gives -Millero, -Vm, -dw, -gamma. An empty text leaves just the tab and
             // the field name.
             primary_master_species["K+"].extras = {
                 {"-gamma", " 3.5 0.015"}, {"-dw", " 1.96e-9"}, {"-Vm", " 3.3"}, {"-Millero", ""}};
         },
         blocks("K+ = K+\n\t-llnl_gamma\t0.00\n\t-log_k\t0.00\n\t-delta_h\t0.00\n\t-Millero\n"
                "\t-Vm 3.3\n\t-dw 1.96e-9\n\t-gamma 3.5 0.015\n",
                "", "", "")},
        {"secondary master species without a reaction: an empty reaction line", true,
         [] { secondary_master_species["S-2"].llnl_gamma = 5; },
         blocks("", "\n\t-llnl_gamma\t5.00\n\t-analytic" + ZEROS + "\n", "", "")},
    };
    for (const WriterCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Called before each case so that records from earlier cases do not carry over.
        reset();
        c.fill();
        EXPECT_EQ(written(c.llnl), c.expected);
    }
}

// Several records of every table: block order, key order, minerals before gases, and the
// formats as the stream state moves from fixed to scientific and back.
void fill_every_table() {
    // Na+ is filled before Ca+2 but is written after it, so output follows key order, not filling
    // order.
    primary_master_species["Na+"].reaction = "Na+ = Na+";
    primary_master_species["Na+"].llnl_gamma = 4;
    primary_master_species["Ca+2"].reaction = "Ca+2 = Ca+2";
    // 4.567 prints as 4.57 with two decimals.
    primary_master_species["Ca+2"].llnl_gamma = 4.567;

    SecondaryMasterSpecies &fe = secondary_master_species["Fe+3"];
    fe.reaction = "Fe+2 = Fe+3 + e-";
    fe.llnl_gamma = 9;
    // -1234.5 prints as -1.234500e+03, 1e100 as 1.000000e+100 with a three-digit exponent, and
    // -6.02214076e23 rounds to -6.022141e+23.
    fe.analytic = {-1234.5, 0.000125, 1e100, -6.02214076e23, 0, 2.5};

    AqueousSpecies &oh = aqueous_species["OH-"];
    oh.reaction = "H2O = OH- + H+";
    oh.llnl_gamma = 3.5;
    oh.analytic = {1, -1, 0.5, 0, 0, 0};
    aqueous_species["CaOH+"].reaction = "Ca+2 + H2O = CaOH+ + H+";
    aqueous_species["CaOH+"].llnl_gamma = 4.25;

    mineral_phases["Calcite"].reaction = "CaCO3 = Ca+2 + CO3-2";
    mineral_phases["Calcite"].analytic = {10, 0, 0, 0, 0, 0};
    // The formula is not written separately; only the reaction appears under the phase name.
    mineral_phases["Calcite"].formula = "CaCO3";
    gas_phases["CO2(g)"].reaction = "CO2 = CO2";
    // The gas follows the minerals and gets zero coefficients, then its extras.
    gas_phases["CO2(g)"].extras = {{"-T_c", " 304.2"}};
}

const std::string FE_ANALYTIC =
    "\t-analytic\t-1.234500e+03\t1.250000e-04\t1.000000e+100\t-6.022141e+23\t0.000000e+00"
    "\t2.500000e+00\n";
const std::string OH_ANALYTIC = "\t-analytic\t1.000000e+00\t-1.000000e+00\t5.000000e-01"
                                "\t0.000000e+00\t0.000000e+00\t0.000000e+00\n";
const std::string EVERY_PHASE =
    "Calcite\nCaCO3 = Ca+2 + CO3-2\n\t-analytic\t1.000000e+01\t0.000000e+00\t0.000000e+00"
    "\t0.000000e+00\t0.000000e+00\t0.000000e+00\nCO2(g)\nCO2 = CO2\n\t-analytic" +
    ZEROS + "\n\t-T_c 304.2\n";

// The gamma lines keep two decimals even after scientific-notation coefficients, so the number
// format is set again for each gamma line.
TEST_F(SpeciesWriters, EveryTableLlnlLayout) {
    fill_every_table();
    EXPECT_EQ(written(true),
              blocks("Ca+2 = Ca+2\n\t-llnl_gamma\t4.57\n\t-log_k\t0.00\n\t-delta_h\t0.00\n"
                     "Na+ = Na+\n\t-llnl_gamma\t4.00\n\t-log_k\t0.00\n\t-delta_h\t0.00\n",
                     "Fe+2 = Fe+3 + e-\n\t-llnl_gamma\t9.00\n" + FE_ANALYTIC,
                     // the gamma of a record after an analytic line still has 2 decimals
                     "Ca+2 + H2O = CaOH+ + H+\n\t-llnl_gamma\t4.25\n\t-analytic" + ZEROS +
                         "\nH2O = OH- + H+\n\t-llnl_gamma\t3.50\n" + OH_ANALYTIC,
                     EVERY_PHASE));
}

// The same tables without the gamma lines; everything else matches the llnl layout.
TEST_F(SpeciesWriters, EveryTablePhreeqcLayout) {
    fill_every_table();
    EXPECT_EQ(written(false), blocks("Ca+2 = Ca+2\n\t-log_k\t0.00\n\t-delta_h\t0.00\n"
                                     "Na+ = Na+\n\t-log_k\t0.00\n\t-delta_h\t0.00\n",
                                     "Fe+2 = Fe+3 + e-\n" + FE_ANALYTIC,
                                     "Ca+2 + H2O = CaOH+ + H+\n\t-analytic" + ZEROS +
                                         "\nH2O = OH- + H+\n" + OH_ANALYTIC,
                                     EVERY_PHASE));
}

// The writers work on copies: a replacing field stays in the stored record.
TEST_F(SpeciesWriters, TablesStayAsTheyWere) {
    // Both fields replace written lines, yet the extras must still hold both entries afterwards.
    aqueous_species["OH-"].extras = {{"-llnl_gamma", " 3"}, {"-analytic", " 1"}};
    written(true);
    EXPECT_EQ(aqueous_species["OH-"].extras.size(), 2u);
}

// Each scratch file gets content first, so the checks show the writer deleting it and not merely
// that it never existed.
TEST_F(SpeciesWriters, ScratchFilesAreRemoved) {
    for (const char *name :
         {"command.txt", "tervdb.dat", "zero.dat", "warning.txt", "logK.out", "NUL"})
        work.write(name, "old\n");
    written(false);
    EXPECT_FALSE(work.exists("command.txt"));
    EXPECT_FALSE(work.exists("tervdb.dat"));
    EXPECT_FALSE(work.exists("zero.dat"));
    EXPECT_FALSE(work.exists("warning.txt"));
    // the calculator's report and the tools' console output stay
    EXPECT_TRUE(work.exists("logK.out"));
    EXPECT_TRUE(work.exists("NUL"));
}

} // namespace
