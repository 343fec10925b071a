// Ion sizes from the species charge and the ion-size table, and add/replace lines moved into
// the records that bear their species.
#include <gtest/gtest.h>

#include <string>

#include "database_assembly/database_assembly_stage.h"
#include "support/stage_test.h"

namespace {

using IonSizeTest = StageTest;

struct IonSizeCase {
    const char *species;
    double ion_size;
};

// Lets GoogleTest name a failing case by its species instead of dumping the struct's bytes.
void PrintTo(const IonSizeCase &c, std::ostream *os) {
    *os << c.species;
}

class IonSizeByCharge : public IonSizeTest, public ::testing::WithParamInterface<IonSizeCase> {};

TEST_P(IonSizeByCharge, WithAnEmptyIonSizeTable) {
    // Exact comparison is sound here because every wanted size is a multiple of 0.5 and so is
    // exactly representable.
    EXPECT_EQ(DatabaseAssemblyStage().llnl_gamma_ion_size(GetParam().species), GetParam().ion_size);
}

INSTANTIATE_TEST_SUITE_P(Species, IonSizeByCharge,
                         ::testing::Values(IonSizeCase{"Ca+2", 4.5}, IonSizeCase{"Al+3", 5.0},
                                           IonSizeCase{"Th+4", 5.5}, IonSizeCase{"Na+", 4.0},
                                           IonSizeCase{"SO4-2", 4.0}, IonSizeCase{"HCO3-", 4.0},
                                           IonSizeCase{"CO2", 3.0}, IonSizeCase{"H2O", 3.0},
                                           IonSizeCase{"NpO2+5", 6.0}));

// The lookup uses the exact name, case included. "Ca+2" takes 6.0 instead of its 4.5 by charge,
// while "na+" does not match "Na+", which falls back to 4.0 by its charge.
TEST_F(IonSizeTest, IonSizeTableTakesPrecedenceForTheExactName) {
    abnormal_gamma["Ca+2"] = 6.0;
    abnormal_gamma["na+"] = 9.0;
    DatabaseAssemblyStage stage;
    EXPECT_EQ(stage.llnl_gamma_ion_size("Ca+2"), 6.0);
    EXPECT_EQ(stage.llnl_gamma_ion_size("Na+"), 4.0);
}

// The charge is read before the table is consulted, so a listed name whose charge is not a number
// still fails, with the error text "stod".
TEST_F(IonSizeTest, UnreadableChargeFailsEvenWhenListed) {
    abnormal_gamma["Fe+x"] = 5.0;
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().llnl_gamma_ion_size("Fe+x"); }), "stod");
}

TEST_F(IonSizeTest, AssignedToEveryAqueousRecord) {
    primary_master_species["Ca+2"].llnl_gamma = 1;
    secondary_master_species["Fe+3"].llnl_gamma = 1;
    aqueous_species["CaCO3"].llnl_gamma = 1;
    aqueous_species["HS-"].llnl_gamma = 1;
    abnormal_gamma["HS-"] = 3.5;
    DatabaseAssemblyStage().assign_llnl_gamma();
    EXPECT_EQ(primary_master_species["Ca+2"].llnl_gamma, 4.5);
    EXPECT_EQ(secondary_master_species["Fe+3"].llnl_gamma, 5.0);
    EXPECT_EQ(aqueous_species["CaCO3"].llnl_gamma, 3.0);
    EXPECT_EQ(aqueous_species["HS-"].llnl_gamma, 3.5);
}

using AddReplaceTest = StageTest;

// The table keeps every insert even for a repeated name, as the count of 10 below shows after ten
// inserts with repeated keys.
void add_entry(const std::string &species, const std::string &field, const std::string &text) {
    add_replace_entries.insert({species, AddReplaceEntry{field, text}});
}

// An entry lands only in the first table holding its name, searched as primary, secondary,
// aqueous, mineral, gas, so CO2 goes to aqueous and not gas. For a field already set the first
// entry wins, so 7.29 stays and 8.0 is dropped. The empty name and "Unknown" create no record,
// entries are left in place, and their text is kept verbatim, leading tab included.
TEST_F(AddReplaceTest, EntriesGoToTheFirstTableThatHoldsTheSpecies) {
    primary_master_species["Ca+2"];
    secondary_master_species["Fe+3"];
    aqueous_species["CO2"];
    mineral_phases["Calcite"];
    gas_phases["CO2"];
    gas_phases["O2(g)"];
    add_entry("", "-Vm", " 1");
    add_entry("Ca+2", "-llnl_gamma", " 5.0");
    add_entry("Ca+2", "-log_k", " 0.1");
    add_entry("Fe+3", "-Vm", " -4.1");
    add_entry("CO2", "-Vm", " 7.29 # first");
    add_entry("CO2", "-analytic", " 1 2 3 4 5 6");
    add_entry("CO2", "-Vm", " 8.0 # dropped");
    add_entry("Calcite", "-Vm", "\t36.934");
    add_entry("O2(g)", "-T_c", " 154.6");
    add_entry("Unknown", "-Vm", " 2");

    DatabaseAssemblyStage().apply_add_replace();

    EXPECT_EQ(primary_master_species["Ca+2"].extras,
              (ExtraFields{{"-llnl_gamma", " 5.0"}, {"-log_k", " 0.1"}}));
    EXPECT_EQ(secondary_master_species["Fe+3"].extras, (ExtraFields{{"-Vm", " -4.1"}}));
    EXPECT_EQ(aqueous_species["CO2"].extras,
              (ExtraFields{{"-Vm", " 7.29 # first"}, {"-analytic", " 1 2 3 4 5 6"}}));
    EXPECT_TRUE(gas_phases["CO2"].extras.empty());
    EXPECT_EQ(mineral_phases["Calcite"].extras, (ExtraFields{{"-Vm", "\t36.934"}}));
    EXPECT_EQ(gas_phases["O2(g)"].extras, (ExtraFields{{"-T_c", " 154.6"}}));
    EXPECT_EQ(add_replace_entries.size(), 10u);
    EXPECT_EQ(primary_master_species.size() + secondary_master_species.size() +
                  aqueous_species.size() + mineral_phases.size() + gas_phases.size(),
              6u);
}

// Since the first entry for a field wins, reading the add/replace file before the molar-volume
// file is what lets its Calcite volume win. Quartz, absent from the add/replace file, takes the
// molar-volume line.
TEST_F(AddReplaceTest, AddReplaceLineWinsOverTheMolarVolumeLine) {
    write_data("addreplace-PHREEQCDAT.txt", "Calcite\n::-Vm 36.9 # fixed\n");
    write_data("vmcriticalpoint.txt",
               "# Minerals\nCalcite\n::-Vm\t36.934\nQuartz\n::-Vm\t22.688\n");
    mineral_phases["Calcite"];
    mineral_phases["Quartz"];
    DatabaseAssemblyStage stage;
    stage.read_add_replace_file();
    stage.read_vm_critical_point_file();
    stage.apply_add_replace();
    EXPECT_EQ(mineral_phases["Calcite"].extras, (ExtraFields{{"-Vm", " 36.9 # fixed"}}));
    EXPECT_EQ(mineral_phases["Quartz"].extras, (ExtraFields{{"-Vm", "\t22.688"}}));
}

} // namespace
