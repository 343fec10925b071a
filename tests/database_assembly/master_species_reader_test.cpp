// The master-species tables that the side file fills, and the lines that stop the reader.
#include <gtest/gtest.h>

#include <string>

#include "database_assembly/database_assembly_stage.h"
#include "support/stage_test.h"

namespace {

// The reader looks for this name under "./data/", as the messages below show.
const std::string FILE_NAME = "SOLUTION_MASTER_SPECIES.txt";

class MasterSpeciesTest : public StageTest {
  protected:
    // Writes the side file, runs the reader and returns the block it left in the database.
    std::string read(const std::string &content) {
        write_data(FILE_NAME, content);
        DatabaseAssemblyStage().read_master_species();
        return database_text();
    }
};

struct OrderCase {
    const char *name;
    std::string file;
    std::string block;
};

void PrintTo(const OrderCase &c, std::ostream *os) {
    *os << c.name;
}

class SpeciesUnderElementAndValence : public MasterSpeciesTest,
                                      public ::testing::WithParamInterface<OrderCase> {};

// In either order, an element line and a valence-state line for the same species yield only the
// primary record, with its valence from the tag. Both lines still reach the block in input order,
// with the tag cut off so "55.847 " keeps its trailing space. The block ends with two empty lines.
TEST_P(SpeciesUnderElementAndValence, KeepsOnlyThePrimaryRecord) {
    EXPECT_EQ(read(GetParam().file), GetParam().block);
    EXPECT_TRUE(secondary_master_species.empty());
    ASSERT_EQ(primary_master_species.count("Fe+2"), 1u);
    const MasterSpecies &fe = primary_master_species["Fe+2"];
    EXPECT_EQ(fe.species, "Fe+2");
    EXPECT_EQ(fe.element, "Fe");
    EXPECT_EQ(fe.valence, 2);
    EXPECT_EQ(fe.reaction, "Fe+2 = Fe+2");
}

// Each case is named by its name field, through the lambda passed last.
INSTANTIATE_TEST_SUITE_P(
    EitherOrder, SpeciesUnderElementAndValence,
    ::testing::Values(OrderCase{"valence_state_first",
                                "Fe(+2) Fe+2 0 Fe\nFe Fe+2 0 Fe 55.847 ::valence:2\n",
                                "SOLUTION_MASTER_SPECIES\nFe(+2) Fe+2 0 Fe\nFe Fe+2 0 Fe 55.847 "
                                "\n\n\n"},
                      OrderCase{"element_first",
                                "Fe Fe+2 0 Fe 55.847 ::valence:2\nFe(+2) Fe+2 0 Fe\n",
                                "SOLUTION_MASTER_SPECIES\nFe Fe+2 0 Fe 55.847 \nFe(+2) Fe+2 0 Fe"
                                "\n\n\n"}),
    [](const ::testing::TestParamInfo<OrderCase> &info) { return info.param.name; });

struct SecondaryCase {
    const char *name;
    std::string line;
    std::string species;
    std::string element;
    double valence;
};

void PrintTo(const SecondaryCase &c, std::ostream *os) {
    *os << c.name;
}

class SecondaryLine : public MasterSpeciesTest,
                      public ::testing::WithParamInterface<SecondaryCase> {};

// The first token gives the element as the text before "(" and the valence as the number after it,
// with or without a sign or a closing parenthesis. The species is the second token with ",aq"
// removed, or the first token when it stands alone. The reaction stays empty and any "::valence:"
// tag is ignored, so Mn+3 keeps 3, not 7.
TEST_P(SecondaryLine, ElementAndValenceFromTokenOne) {
    const SecondaryCase &c = GetParam();
    read(c.line + "\n");
    ASSERT_EQ(secondary_master_species.size(), 1u);
    ASSERT_EQ(secondary_master_species.count(c.species), 1u);
    const SecondaryMasterSpecies &record = secondary_master_species[c.species];
    EXPECT_EQ(record.species, c.species);
    EXPECT_EQ(record.element, c.element);
    EXPECT_EQ(record.valence, c.valence);
    EXPECT_EQ(record.reaction, "");
    EXPECT_TRUE(primary_master_species.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SecondaryLine,
    ::testing::Values(SecondaryCase{"plus_sign", "Fe(+3) Fe+3 -2.0 Fe", "Fe+3", "Fe", 3},
                      SecondaryCase{"minus_sign", "S(-2) HS- 1.0 S", "HS-", "S", -2},
                      SecondaryCase{"no_closing_parenthesis", "Fe(3 Fe+3 -2.0 Fe", "Fe+3", "Fe", 3},
                      SecondaryCase{"no_element", "(+2) X+2 0 X", "X+2", "", 2},
                      SecondaryCase{"fraction", "N(2.5) N2O 0 N", "N2O", "N", 2.5},
                      SecondaryCase{"aq_species_as_token_2", "C(4) CO2,aq 2.0 HCO3", "CO2", "C", 4},
                      SecondaryCase{"single_token", "Fe(+3)", "Fe(+3)", "Fe", 3},
                      SecondaryCase{"tag_is_not_read", "Mn(+3) Mn+3 0 Mn ::valence:7", "Mn+3", "Mn",
                                    3}),
    [](const ::testing::TestParamInfo<SecondaryCase> &info) { return info.param.name; });

TEST_F(MasterSpeciesTest, PrimaryRecordAndAlkalinityLine) {
    // A primary line takes its element from token one, its species from token two and its valence
    // from the tag. Its reaction is the species equated to itself, and its numbers start at zero.
    read("Ca Ca+2 0 Ca(OH)2 40.08 ::valence:2\n"
         "Alkalinity CO3-2 1.0 Ca0.5(CO3)0.5 50.05 ::valence:0\n"
         "alkalinity Alk- 1.0 X 1 ::valence:-1\n");
    ASSERT_EQ(primary_master_species.size(), 2u);
    const MasterSpecies &ca = primary_master_species["Ca+2"];
    EXPECT_EQ(ca.species, "Ca+2");
    EXPECT_EQ(ca.reaction, "Ca+2 = Ca+2");
    EXPECT_EQ(ca.element, "Ca");
    EXPECT_EQ(ca.valence, 2);
    EXPECT_EQ(ca.llnl_gamma, 0);
    EXPECT_EQ(ca.log_k, 0);
    EXPECT_EQ(ca.delta_h, 0);
    EXPECT_TRUE(ca.extras.empty());
    // Only the exact name is the alkalinity line; in lower case it is an element.
    EXPECT_EQ(primary_master_species.count("CO3-2"), 0u);
    EXPECT_EQ(primary_master_species["Alk-"].element, "alkalinity");
    EXPECT_EQ(primary_master_species["Alk-"].valence, -1);
    EXPECT_TRUE(secondary_master_species.empty());
}

// Each line is copied to the block, but a table keeps the first record of a species. Ca+2 keeps Ca
// and 2, and Fe+3 keeps Fe and 3, not Iron and 4.
TEST_F(MasterSpeciesTest, FirstLineOfASpeciesWins) {
    std::string block = read("Ca Ca+2 0 Ca 40.08 ::valence:2\n"
                             "Calcium Ca+2 0 Ca 40 ::valence:3\n"
                             "Fe(+3) Fe+3 -2.0 Fe\n"
                             "Iron(4) Fe+3 -2.0 Fe\n");
    EXPECT_EQ(block, "SOLUTION_MASTER_SPECIES\nCa Ca+2 0 Ca 40.08 \nCalcium Ca+2 0 Ca 40 \n"
                     "Fe(+3) Fe+3 -2.0 Fe\nIron(4) Fe+3 -2.0 Fe\n\n\n");
    EXPECT_EQ(primary_master_species["Ca+2"].element, "Ca");
    EXPECT_EQ(primary_master_species["Ca+2"].valence, 2);
    EXPECT_EQ(secondary_master_species["Fe+3"].element, "Fe");
    EXPECT_EQ(secondary_master_species["Fe+3"].valence, 3);
}

TEST_F(MasterSpeciesTest, EmptyFileLeavesTheTablesEmpty) {
    // Comment, empty and blank lines are skipped, and the heading and the two closing empty lines
    // are written all the same.
    EXPECT_EQ(read("# only a comment\n\n  \t\n"), "SOLUTION_MASTER_SPECIES\n\n\n");
    EXPECT_TRUE(primary_master_species.empty());
    EXPECT_TRUE(secondary_master_species.empty());
}

struct FailureCase {
    const char *name;
    std::string bad_line;
    std::string message;
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class MasterSpeciesFailure : public MasterSpeciesTest,
                             public ::testing::WithParamInterface<FailureCase> {};

// Lines are written as they are read, so the good first line is in the database and the failing
// one is not. The two closing empty lines are missing too.
TEST_P(MasterSpeciesFailure, StopsBeforeTheLineIsWritten) {
    write_data(FILE_NAME, "H H+ -1 H 1.008 ::valence:1\n" + GetParam().bad_line + "\n");
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().read_master_species(); }), GetParam().message);
    EXPECT_EQ(database_text(), "SOLUTION_MASTER_SPECIES\nH H+ -1 H 1.008 \n");
}

// The message quotes the path and the number of the failing line.
const std::string NO_TAG =
    "\"./data/SOLUTION_MASTER_SPECIES.txt\", line 2: the line has no \"::valence:\" tag.";

// An empty, unreadable or out-of-range valence in parentheses fails with the error text "stod",
// whereas a missing closing parenthesis alone is accepted above.
INSTANTIATE_TEST_SUITE_P(
    Lines, MasterSpeciesFailure,
    ::testing::Values(FailureCase{"primary_without_tag", "Ca Ca+2 0 Ca 40.08", NO_TAG},
                      FailureCase{"alkalinity_without_tag", "Alkalinity CO3-2 1.0 X 50.05", NO_TAG},
                      FailureCase{"lower_case_alkalinity_without_tag", "alkalinity CO3-2 1.0 X",
                                  NO_TAG},
                      FailureCase{"empty_parentheses", "Fe() Fe+3 -2.0 Fe", "stod"},
                      FailureCase{"parenthesis_at_the_end", "Fe( Fe+3 -2.0 Fe", "stod"},
                      FailureCase{"letter_after_parenthesis", "Fe(x) Fe+3 -2.0 Fe", "stod"},
                      FailureCase{"valence_beyond_a_double", "Fe(1e999) Fe+3 -2.0 Fe", "stod"}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

// When the file cannot be opened the database stays empty, without even the heading.
TEST_F(MasterSpeciesTest, MissingFileIsNamed) {
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().read_master_species(); }),
              "Cannot open the side file \"./data/SOLUTION_MASTER_SPECIES.txt\".");
    EXPECT_EQ(database_text(), "");
}

} // namespace
