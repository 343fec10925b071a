/*
 * Checks the process-wide record tables that the assembly steps fill, keyed by species name. The
 * keyed tables behave like ordered standard maps: insert keeps the first record under a key, and
 * operator[] creates an empty record. Keys order by raw bytes. add_replace_entries holds several
 * entries under one key and keeps them in insertion order. The fixture empties every table after
 * each test so no test sees another's records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/record_tables.h"
#include "support/stage_test.h"

// The tables are process-wide: every test leaves them empty.
class RecordTables : public ::testing::Test {
  protected:
    // The tables outlive each test. Without this clear, records left by one test would change the
    // emptiness and ordering checks of the next.
    void TearDown() override { StageTest::clear_tables(); }
};

TEST_F(RecordTables, EmptyAtStartAndRecordsStartEmpty) {
    EXPECT_TRUE(primary_master_species.empty());
    EXPECT_TRUE(secondary_master_species.empty());
    EXPECT_TRUE(aqueous_species.empty());
    EXPECT_TRUE(mineral_phases.empty());
    EXPECT_TRUE(gas_phases.empty());
    EXPECT_TRUE(abnormal_gamma.empty());
    EXPECT_TRUE(add_replace_entries.empty());
    EXPECT_FALSE(fit_warning_flag);

    // A default-built record has empty texts, zero numbers and a zeroed fit summary. These are the
    // values a record made by operator[] starts from.
    const SecondaryMasterSpecies secondary;
    EXPECT_TRUE(secondary.species.empty() && secondary.reaction.empty() &&
                secondary.element.empty() && secondary.extras.empty());
    EXPECT_EQ(secondary.llnl_gamma, 0);
    EXPECT_EQ(secondary.valence, 0);
    for (double a : secondary.analytic)
        EXPECT_EQ(a, 0);
    EXPECT_EQ(secondary.fit.max_rel_error, 0);
    EXPECT_EQ(secondary.fit.abs_error_at_max, 0);
    EXPECT_EQ(secondary.fit.log_k_at_max, 0);
    EXPECT_EQ(secondary.fit.temperature_at_max, 0);
    const MasterSpecies master;
    EXPECT_EQ(master.log_k, 0);
    EXPECT_EQ(master.delta_h, 0);
}

// std::string compares through char_traits<char>, which treats bytes as unsigned. So 'C' (0x43)
// sorts before 'a' (0x61), '+' (0x2B) and '-' (0x2D) sort before digits (0x30 up), and bytes above
// 0x7F sort after all ASCII keys.
TEST_F(RecordTables, KeysSortByteByByte) {
    const std::vector<std::string> keys = {"ca",       "Ca+2", "Ca",    "Ca-", "Ca2", "C",
                                           "\xC3\xA9", "Z",    "CaCl+", "Ca+", "a"};
    for (const std::string &key : keys)
        mineral_phases[key];
    std::vector<std::string> order;
    for (const auto &entry : mineral_phases)
        order.push_back(entry.first);
    // Capitals before small letters, "+" and "-" before digits, a prefix first, bytes above
    // 7F last.
    EXPECT_EQ(order, (std::vector<std::string>{"C", "Ca", "Ca+", "Ca+2", "Ca-", "Ca2", "CaCl+", "Z",
                                               "a", "ca", "\xC3\xA9"}));
}

// insert leaves a record already stored under the key unchanged and reports false, so the first
// record read under a name is the one kept.
TEST_F(RecordTables, FirstInsertWinsAndAccessOrCreateAddsAnEmptyRecord) {
    AqueousSpecies first;
    first.species = "CaCl+";
    first.reaction = "1.0000 Ca+2 + 1.0000 Cl- = CaCl+";
    first.extras["-Vm"] = " 1 2 3";
    AqueousSpecies second;
    second.species = "CaCl+";
    second.reaction = "other";
    second.llnl_gamma = 4;
    EXPECT_TRUE(aqueous_species.insert({"CaCl+", first}).second);
    EXPECT_FALSE(aqueous_species.insert({"CaCl+", second}).second);
    EXPECT_EQ(aqueous_species["CaCl+"].reaction, first.reaction);
    EXPECT_EQ(aqueous_species["CaCl+"].llnl_gamma, 0);
    EXPECT_EQ(aqueous_species["CaCl+"].extras.at("-Vm"), " 1 2 3");

    // Access-or-create: "O2" did not exist; its species text stays empty.
    secondary_master_species["O2"].reaction = "2 H2O = O2 + 4 H+ + 4 e-";
    ASSERT_EQ(secondary_master_species.count("O2"), 1u);
    EXPECT_EQ(secondary_master_species["O2"].species, "");

    // A changed copy leaves the stored record alone.
    AqueousSpecies copy = aqueous_species["CaCl+"];
    copy.extras.erase("-Vm");
    EXPECT_EQ(aqueous_species["CaCl+"].extras.size(), 1u);
}

// Entries under equal keys stay in insertion order while different keys sort by bytes. So "Ca+2"
// comes before the three "SO4-2" entries, and those keep their insertion order.
TEST_F(RecordTables, AddReplaceEntriesKeepReadingOrderUnderOneKey) {
    add_replace_entries.insert({"SO4-2", {"-Vm", " line 5"}});
    add_replace_entries.insert({"Ca+2", {"-gamma", " line 7"}});
    add_replace_entries.insert({"SO4-2", {"-Vm", " line 9"}});
    add_replace_entries.insert({"SO4-2", {"-dw", " line 11"}});
    std::vector<std::string> visited;
    for (const auto &entry : add_replace_entries)
        visited.push_back(entry.first + entry.second.field + entry.second.text);
    EXPECT_EQ(visited, (std::vector<std::string>{"Ca+2-gamma line 7", "SO4-2-Vm line 5",
                                                 "SO4-2-Vm line 9", "SO4-2-dw line 11"}));
}
