// The calculator run over the reaction file and the filing of its reactions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database_assembly/database_assembly_stage.h"
#include "support/stage_test.h"
#include "support/tool_doubles.h"

namespace {

using ReactionList = StageTest;

struct ScriptCase {
    int format;
    double min, max, pressure;
    std::string script;
};

TEST_F(ReactionList, CalculatorGetsTheReactionFileScript) {
    // Every script ends with these lines, which name the reaction file and the report logK.out;
    // only the lines before them depend on the format.
    const std::string closing = "n\n1\n./data/rxn.dat\nlogK.out\n1\n";
    // The last number on each range line is a tenth of the span: (150 - 25) / 10 = 12.5 and (300 -
    // 0.01) / 10 = 29.999. The isobaric format also gets a line with its pressure twice and then a
    // zero, here 500, 500, 0.
    const std::vector<ScriptCase> cases = {
        {PHREEQC_PSAT, 25, 150, 1, "n\ntervdb.dat\n3\n2\n1\n1\n25, 150, 12.5\n" + closing},
        {LLNL_PSAT, 0.01, 300, 1, "n\ntervdb.dat\n3\n2\n1\n1\n0.01, 300, 29.999\n" + closing},
        {LLNL_CONSTANT_PRESSURE, 0.01, 1000, 500,
         "n\ntervdb.dat\n3\n1\n2\nn\n1\n1\n500, 500, 0\n0.01, 1000, 99.999\n" + closing},
    };
    install_tool_doubles(work);
    // Counts the passes so that each pass's report and recorded command are looked up by run
    // number 1, 2 and 3.
    int run = 0;
    for (const ScriptCase &c : cases) {
        SCOPED_TRACE(c.format);
        set_settings(c.format, c.min, c.max, c.pressure);
        // An old report is put in place before each pass. The checks below require that the
        // calculator never sees it and that logK.out then holds only the new report.
        work.write("logK.out", "report of the water reaction\n");
        ++run;
        set_calculator_report(work, run, "report " + std::to_string(run) + "\n");
        DatabaseAssemblyStage().run_calculator_for_reactions();
        EXPECT_EQ(calculator_command(work, run), c.script);
        // The script must also be left behind in command.txt.
        EXPECT_EQ(work.read("command.txt"), c.script);
        EXPECT_FALSE(calculator_found_old_report(work, run));
        EXPECT_EQ(work.read("logK.out"), "report " + std::to_string(run) + "\n");
    }
}

// With no new report written, logK.out must still be gone. So the stage deletes the old report
// itself and does not rely on the calculator to overwrite it.
TEST_F(ReactionList, CalculatorThatLeavesNothingLeavesNoOldReport) {
    install_tool_doubles(work);
    work.write("logK.out", "report of the water reaction\n");
    DatabaseAssemblyStage().run_calculator_for_reactions();
    EXPECT_FALSE(work.exists("logK.out"));
}

// One entry of the reaction file: name line, counts, coefficient lines, separator.
std::string entry(const std::string &name, const std::string &counts,
                  const std::vector<std::string> &terms) {
    std::string text = name + "\n" + counts + "\n";
    for (const std::string &term : terms)
        text += term + "\n";
    return text + "----\n";
}

// The counts line decides the table: 1 1 0 0 files a mineral, 0 1 1 0 a gas, and the rest go to
// the species tables. For minerals, gases and aqueous species the first entry of a name wins, so
// Quartz keeps 1.0 SiO2. Names lose ",aq", and coefficients print with four decimals. The HS-
// master species instead ends up with its second entry.
TEST_F(ReactionList, FilesEachReactionByItsKind) {
    SecondaryMasterSpecies hs;
    hs.species = "HS-";
    hs.element = "S";
    hs.valence = -2;
    secondary_master_species["HS-"] = hs;
    secondary_master_species["CH4"].species = "CH4";
    primary_master_species["Ca+2"].species = "Ca+2";

    work.write("data/rxn.dat",
               entry("Quartz", "1 1 0 0", {"-1.0 Quartz", "1.0 SiO2,aq"}) +
                   entry("Quartz", "1 1 0 0", {"-1.0 Quartz", "2.0 SiO2,aq"}) +
                   entry("CO2(g)", "0 1 1 0", {"-1 CO2(g)", "1 CO2,aq"}) +
                   entry("Sulfur", "1 1 0 0", {"-1 Sulfur", "1 S"}) +
                   entry("Sulfur", "0 1 1 0", {"-1 Sulfur", "2 S"}) +
                   entry("HS-", "0 3 0 0", {"-1 H2S,aq", "1 HS-", "1 H+"}) +
                   entry("HS-", "0 3 0 0", {"-1 S-2", "-1 H+", "1 HS-"}) +
                   entry("Ca+2", "0 2 0 0", {"-1 Ca+2", "1 Ca+2"}) +
                   entry("SiO2,aq", "0 3 0 0", {"-2 H2O", "-1 H4SiO4", "1 SiO2,aq"}) +
                   entry("SiO2", "0 2 0 0", {"-1 H4SiO4", "1 SiO2"}) +
                   entry("OH-", "0 3 0 0", {"-1 H2O", "1 OH-", "1 H+"}));
    DatabaseAssemblyStage().read_reaction_list();

    ASSERT_EQ(mineral_phases.size(), 2u);
    EXPECT_EQ(mineral_phases["Quartz"].reaction, "Quartz = 1.0000 SiO2");
    EXPECT_EQ(mineral_phases["Sulfur"].reaction, "Sulfur = 1.0000 S");
    ASSERT_EQ(gas_phases.size(), 2u);
    EXPECT_EQ(gas_phases["CO2(g)"].reaction, "CO2(g) = 1.0000 CO2");
    EXPECT_EQ(gas_phases["Sulfur"].reaction, "Sulfur = 2.0000 S");
    // A filed mineral carries only its reaction; its formula, coefficients and extras stay at
    // their defaults.
    for (const auto &phase : mineral_phases) {
        EXPECT_EQ(phase.second.formula, "");
        EXPECT_EQ(phase.second.analytic, AnalyticCoefficients{});
        EXPECT_TRUE(phase.second.extras.empty());
    }

    // HS- already is a secondary master species, so its reaction goes there and keeps the element
    // and valence set above. CH4 has no entry and keeps an empty reaction.
    ASSERT_EQ(secondary_master_species.size(), 2u);
    const SecondaryMasterSpecies &master = secondary_master_species["HS-"];
    EXPECT_EQ(master.reaction, "1.0000 S-2 + 1.0000 H+ = HS-");
    EXPECT_EQ(master.element, "S");
    EXPECT_EQ(master.valence, -2);
    EXPECT_EQ(secondary_master_species["CH4"].reaction, "");

    // Ca+2 lands among the aqueous species even though it is a primary master species, and that
    // table stays at its one record. SiO2,aq and SiO2 share the key SiO2, so the second entry is
    // dropped. Negative terms move left without their sign: -1 H2O, 1 OH-, 1 H+ gives 1.0000 H2O =
    // OH- + 1.0000 H+.
    ASSERT_EQ(aqueous_species.size(), 3u);
    EXPECT_EQ(aqueous_species["Ca+2"].reaction, "1.0000 Ca+2 = Ca+2");
    EXPECT_EQ(aqueous_species["SiO2"].species, "SiO2");
    EXPECT_EQ(aqueous_species["SiO2"].reaction, "2.0000 H2O + 1.0000 H4SiO4 = SiO2");
    EXPECT_EQ(aqueous_species["OH-"].reaction, "1.0000 H2O = OH- + 1.0000 H+");
    EXPECT_EQ(aqueous_species["OH-"].llnl_gamma, 0);
    EXPECT_EQ(primary_master_species.size(), 1u);
}

TEST_F(ReactionList, EmptyFileFilesNothing) {
    work.write("data/rxn.dat", "");
    DatabaseAssemblyStage().read_reaction_list();
    EXPECT_TRUE(mineral_phases.empty() && gas_phases.empty() && aqueous_species.empty());
}

// Writing a file under data/rxn.dat turns that path into a directory, which passes the open but
// fails the read, so the second message differs from the first.
TEST_F(ReactionList, MissingOrUnreadableFileIsAnError) {
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().read_reaction_list(); }),
              "Cannot open the reaction file \"./data/rxn.dat\".");
    work.write("data/rxn.dat/inside", "");
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().read_reaction_list(); }),
              "Cannot read \"./data/rxn.dat\".");
}

} // namespace
