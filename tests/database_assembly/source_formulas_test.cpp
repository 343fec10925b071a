// Mineral and gas formulas from the source data file, put in place of the names.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "database_assembly/database_assembly_stage.h"
#include "support/source_data_fixture.h"
#include "support/stage_test.h"

namespace {

using SourceFormulas = StageTest;

// Creates the entry if needed and sets only its reaction.
void add_phase(std::map<std::string, PhaseEntry> &table, const std::string &name,
               const std::string &reaction) {
    table[name].reaction = reaction;
}

// A record's first line gives a name and a formula. The formula, stripped of blanks and "\r",
// replaces the name in the reaction of the matching entry of the same kind. Names match
// case-sensitively, so "quartz" changes nothing. A record with an unknown name adds no entry, and
// an empty formula still replaces the name. An entry without a record, like Gypsum, stays as it
// was.
TEST_F(SourceFormulas, FormulasTakeThePlaceOfTheNames) {
    add_phase(mineral_phases, "Quartz", "Quartz = 1.0000 SiO2");
    add_phase(mineral_phases, "Calcite", "Calcite + 1.0000 H+ = 1.0000 Ca+2 + 1.0000 HCO3-");
    add_phase(mineral_phases, "Albite", "Albite = 1.0000 Na+");
    add_phase(mineral_phases, "Halite", "Halite = 1.0000 Na+ + 1.0000 Cl-");
    add_phase(mineral_phases, "Sulfur", "Sulfur = 1.0000 S");
    add_phase(mineral_phases, "Gypsum", "Gypsum = 1.0000 Ca+2");
    add_phase(gas_phases, "Sulfur", "Sulfur = 2.0000 S");
    add_phase(gas_phases, "CO2(g)", "CO2(g) = 1.0000 CO2");
    add_phase(gas_phases, "O2(g)", "O2(g) = 1.0000 O2");

    SourceRecords records;
    records.section_1 = mineral_record(first_line("Quartz", "SiO2   \r"), mineral_line_4("1")) +
                        mineral_record(first_line("quartz", "XX"), mineral_line_4("1")) +
                        mineral_record(first_line("Halite", ""), mineral_line_4("1")) +
                        mineral_record(first_line("Sulfur", "S"), mineral_line_4("1")) +
                        mineral_record(first_line("Unknown", "Zz"), mineral_line_4("1"));
    records.section_2 = mineral_record(first_line("Calcite", "  CaCO3"), mineral_line_4("1"), 8);
    // The separator text on a line other than a record's first is never tested.
    records.section_3 =
        mineral_record(first_line("Albite", "NaAlSi3O8"), mineral_line_4(SEPARATOR_55), 8);
    // Gas records reach only gas_phases: the gas Quartz adds nothing, and Sulfur gets S2 there
    // while the mineral Sulfur gets S. O2(g) appears twice without harm because its formula equals
    // its name, so the second lookup still finds it.
    records.gases =
        gas_record(first_line("Sulfur", "S2")) + gas_record(first_line("CO2(g)", "CO2")) +
        gas_record(first_line("Quartz", "SiO2")) + gas_record(first_line("O2(g)", "O2(g)")) +
        gas_record(first_line("O2(g)", "O2(g)"));
    work.write("data/tervsrc.dat", source_file(records));
    DatabaseAssemblyStage().apply_source_formulas();

    struct Expected {
        const std::map<std::string, PhaseEntry> *table;
        std::string name, formula, reaction;
    };
    const std::vector<Expected> expected = {
        {&mineral_phases, "Quartz", "SiO2", "SiO2 = 1.0000 SiO2"},
        {&mineral_phases, "Calcite", "CaCO3", "CaCO3 + 1.0000 H+ = 1.0000 Ca+2 + 1.0000 HCO3-"},
        {&mineral_phases, "Albite", "NaAlSi3O8", "NaAlSi3O8 = 1.0000 Na+"},
        {&mineral_phases, "Halite", "", " = 1.0000 Na+ + 1.0000 Cl-"},
        {&mineral_phases, "Sulfur", "S", "S = 1.0000 S"},
        {&mineral_phases, "Gypsum", "", "Gypsum = 1.0000 Ca+2"},
        {&gas_phases, "Sulfur", "S2", "S2 = 2.0000 S"},
        {&gas_phases, "CO2(g)", "CO2", "CO2 = 1.0000 CO2"},
        {&gas_phases, "O2(g)", "O2(g)", "O2(g) = 1.0000 O2"},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(e.table->count(e.name), 1u);
        EXPECT_EQ(e.table->at(e.name).formula, e.formula);
        EXPECT_EQ(e.table->at(e.name).reaction, e.reaction);
    }
    EXPECT_EQ(mineral_phases.size(), 6u);
    EXPECT_EQ(gas_phases.size(), 3u);
}

// Sections 1 and 2 may be empty. With a longer separator that has other text around its stars, the
// records are still found.
TEST_F(SourceFormulas, EmptySectionsAndOtherSeparators) {
    add_phase(mineral_phases, "Albite", "Albite = 1.0000 Na+");
    add_phase(gas_phases, "CO2(g)", "CO2(g) = 1.0000 CO2");
    SourceRecords records;
    records.section_3 = mineral_record(first_line("Albite", "NaAlSi3O8"), mineral_line_4("1"), 8);
    records.gases = gas_record(first_line("CO2(g)", "CO2"));
    work.write("data/tervsrc.dat", source_file(records, "  ** " + std::string(60, '*') + " end"));
    DatabaseAssemblyStage().apply_source_formulas();
    EXPECT_EQ(mineral_phases["Albite"].reaction, "NaAlSi3O8 = 1.0000 Na+");
    EXPECT_EQ(gas_phases["CO2(g)"].reaction, "CO2 = 1.0000 CO2");
}

// The file is cut just before the text " aqueous 1", so nothing after the gas section is required.
TEST_F(SourceFormulas, FileMayEndAfterTheGasSection) {
    add_phase(gas_phases, "CO2(g)", "CO2(g) = 1.0000 CO2");
    SourceRecords records;
    records.gases = gas_record(first_line("CO2(g)", "CO2"));
    const std::string whole = source_file(records);
    work.write("data/tervsrc.dat", whole.substr(0, whole.find(" aqueous 1")));
    DatabaseAssemblyStage().apply_source_formulas();
    EXPECT_EQ(gas_phases["CO2(g)"].reaction, "CO2 = 1.0000 CO2");
}

struct ErrorCase {
    const char *what;
    std::string source; // no file at all when empty
    std::string message;
};

// Each case pins the message error_of reports; "no error" is what it gives when nothing is thrown,
// as in the last case.
TEST_F(SourceFormulas, Errors) {
    SourceRecords twice;
    twice.section_1 = mineral_record(first_line("Quartz", "SiO2"), mineral_line_4("1"));
    // Quartz appears in two sections. After the first record its name is gone from the reaction,
    // so the second record ends in std::string's replace error.
    twice.section_2 = mineral_record(first_line("Quartz", "SiO2"), mineral_line_4("1"), 8);
    SourceRecords short_line;
    // This first line has 20 characters and ends in the standard library's substr error. The
    // 21-character line of the next case reads without error.
    short_line.section_2 = mineral_record("Unknown 20 chars ...", mineral_line_4("1"), 8);
    SourceRecords exact;
    exact.section_2 = mineral_record(first_line("Unknown", ""), mineral_line_4("1"), 8);

    const std::string path = "\"./data/tervsrc.dat\"";
    // The cut-off messages name the last line read and the section still open at that point.
    const std::vector<ErrorCase> cases = {
        {"no file", "", "Cannot open the source data file " + path + "."},
        {"no header", "minerals that undergo phase transitions\n" + std::string(55, '*') + "\n",
         "The source data file " + path +
             " has no line holding \"minerals that do not undergo phase transitions\"."},
        {"cut off in the gases", first_lines(small_source_file(), 42),
         "The source data file " + path + " ends after line 42, inside its section of gases."},
        {"cut off before section 1", first_lines(small_source_file(), 2),
         "The source data file " + path +
             " ends after line 2, inside its section of minerals that do not undergo phase "
             "transitions."},
        {"name applied twice", source_file(twice), "basic_string::replace"},
        {"first line of 20 characters", source_file(short_line), "basic_string::substr"},
        {"first line of 21 characters", source_file(exact), "no error"},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from one Quartz mineral and no source file. std::remove simply fails
        // when the file is absent, and an empty source text leaves it absent for the first case.
        mineral_phases.clear();
        add_phase(mineral_phases, "Quartz", "Quartz = 1.0000 SiO2");
        std::remove("data/tervsrc.dat");
        if (!c.source.empty())
            work.write("data/tervsrc.dat", c.source);
        EXPECT_EQ(error_of([] { DatabaseAssemblyStage().apply_source_formulas(); }), c.message);
    }
}

} // namespace
