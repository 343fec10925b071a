/*
 * Tests species_charge, which reads a charge from the end of a species name. A sign followed by a
 * number gives that signed number, a lone trailing sign gives ±1, and no sign gives 0. Surrounding
 * blanks and ",aq" are ignored. The number is the longest complete one after the sign: "X+2e"
 * gives 2, "X-1e+1" gives -10 and "A+2-3" gives 2.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "database_assembly/database_assembly_stage.h"

TEST(SpeciesCharge, ChargeWrittenAtTheEndOfTheName) {
    struct Case {
        std::string species;
        double charge;
    };
    const std::vector<Case> cases = {
        {"Ca+2", 2},     {"SO4-2", -2},   {"H+", 1},       {"e-", -1},
        {"Fe(OH)2+", 1}, {"HCO3-", -1},   {"CO2", 0},      {" NH4+ \t", 1},
        {"Fe+3,aq", 3},  {"\rCl-\r", -1}, {"Fe+3.5", 3.5}, {"X+2e", 2},
        {"X-1e+1", -10}, {"A+2-3", 2},    {"", 0},         {"  ", 0},
    };
    DatabaseAssemblyStage stage;
    for (const Case &c : cases)
        EXPECT_EQ(stage.species_charge(c.species), c.charge) << "species [" << c.species << "]";
}

// A sign followed by something other than a complete number, or by one beyond double range, ends
// in std::stod throwing, whose message is "stod".
TEST(SpeciesCharge, SignNotFollowedByANumberFailsWithStod) {
    const std::vector<std::string> names = {"Na+a",  "X+ 2", "Fe+(OH)", "X-.",
                                            "X+inf", "X-+2", "X+1e999"};
    DatabaseAssemblyStage stage;
    for (const std::string &name : names) {
        try {
            stage.species_charge(name);
            ADD_FAILURE() << "no error for [" << name << "]";
        } catch (const std::exception &error) {
            EXPECT_STREQ(error.what(), "stod") << "species [" << name << "]";
        }
    }
}
