// The order of the assembly steps in each framework, seen from outside: which side files a
// run reads, which missing file stops it first, and whether the kinetics script follows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/complete_run.h"
#include "support/scratch_run.h"

namespace {

// Side-file names under `./data/` that the cases delete. `cannot_open` turns a name into the
// expected error line.
const std::string MASTER = "SOLUTION_MASTER_SPECIES.txt";
const std::string ADD_REPLACE_PHREEQC = "addreplace-PHREEQCDAT.txt";
const std::string ADD_REPLACE = "addreplace.txt";
const std::string MOLAR_VOLUME = "vmcriticalpoint.txt";
const std::string ION_SIZE = "abnormal gamma.txt";
const std::string KINETICS = "kineticsScript.txt";

// Dialogues: the framework number, then its temperatures and, for the isobaric framework, the
// pressure.
const std::string PHREEQC_RUN = "1\n25\n150\n";
const std::string LLNL_PSAT_RUN = "2\n25\n300\n";
const std::string ISOBARIC_RUN = "3\n25\n500\n1000\n";

// The expected block keeps the master line only up to the "::" marker, which leaves the trailing
// space after 22.9898.
const std::string MASTER_LINE = "Na Na+ 0 Na 22.9898 ::valence:1\n";
const std::string BLOCK = "SOLUTION_MASTER_SPECIES\nNa Na+ 0 Na 22.9898 \n\n\n";
// With no reactions the species blocks hold the master species alone and PHASES no record.
const std::string PHASES_END = "PHASES\n";
// The kinetics script's text follows PHASES after two newlines and is closed by a blank line.
const std::string KINETICS_END = PHASES_END + "\n\nRATES\nEND\n\n";

std::string cannot_open(const std::string &name) {
    return "Cannot open the side file \"./data/" + name + "\".\n";
}

// One framework run with some side files removed, and what its database must hold afterwards.
struct OrderCase {
    const char *name;
    std::string input;
    // Side files deleted before the run. Each must exist, or the assertion fails.
    std::vector<std::string> removed;
    std::string err; // empty for a run that goes to its end
    // File that must exist afterwards: the framework's database on success,
    // `PHREEQC-temporary.DAT` when the run stops early.
    std::string database;
    std::string tail;   // the database from the master-species block on, or its beginning
    std::string ending; // when not empty: how the database ends
};

void PrintTo(const OrderCase &c, std::ostream *os) {
    *os << c.name;
}

class AssemblyOrderTest : public ::testing::TestWithParam<OrderCase> {};

// `MASTER_LINE` and the kinetics script are rewritten so that `BLOCK` and `KINETICS_END` can be
// compared exactly.
TEST_P(AssemblyOrderTest, SideFilesOfTheFramework) {
    const OrderCase &c = GetParam();
    ScratchDir work;
    prepare_complete_run(work);
    work.write("data/" + MASTER, MASTER_LINE);
    work.write("data/" + KINETICS, "RATES\nEND\n");
    for (const std::string &name : c.removed)
        ASSERT_EQ(std::remove(work.file("data/" + name).c_str()), 0) << name;

    RunResult result = work.run_korvath(c.input);
    EXPECT_EQ(result.err, c.err);
    // Exit status 1 is expected exactly when an error message is expected.
    EXPECT_EQ(result.exit_status, c.err.empty() ? 0 : 1);
    ASSERT_TRUE(work.exists(c.database)) << c.database;
    std::string database = work.read(c.database);
    size_t block = database.find("SOLUTION_MASTER_SPECIES\n");
    // An empty tail stands for a database with no master-species block, as when the master-species
    // step itself fails.
    std::string tail = block == std::string::npos ? "" : database.substr(block);
    // Without `ending`, the whole tail must match. With it, `tail` is only a prefix, and the
    // database's end is checked separately.
    if (c.ending.empty()) {
        EXPECT_EQ(tail, c.tail);
    } else {
        EXPECT_EQ(tail.substr(0, c.tail.size()), c.tail);
        ASSERT_GE(tail.size(), c.ending.size());
        EXPECT_EQ(tail.substr(tail.size() - c.ending.size()), c.ending);
    }
}

// Name the database still has when a run stops on a missing file, so failing cases read this file
// instead of the framework's database.
const std::string TEMP = "PHREEQC-temporary.DAT";

INSTANTIATE_TEST_SUITE_P(
    Frameworks, AssemblyOrderTest,
    ::testing::Values(
        // Each framework reads its own files and none of the others.
        OrderCase{"phreeqc",
                  PHREEQC_RUN,
                  {ADD_REPLACE, ION_SIZE},
                  "",
                  "diagenesis.dat",
                  BLOCK,
                  KINETICS_END},
        OrderCase{"llnl_psat",
                  LLNL_PSAT_RUN,
                  {ADD_REPLACE_PHREEQC, MOLAR_VOLUME},
                  "",
                  "geothermal.dat",
                  BLOCK,
                  KINETICS_END},
        OrderCase{"llnl_isobaric_has_no_kinetics_script",
                  ISOBARIC_RUN,
                  {ADD_REPLACE_PHREEQC, MOLAR_VOLUME, KINETICS},
                  "",
                  "tv.dat",
                  BLOCK,
                  PHASES_END},
        // A missing file stops the run at its step: the earliest step names its file.
        OrderCase{"phreeqc_master_species_first",
                  PHREEQC_RUN,
                  {MASTER, ADD_REPLACE_PHREEQC, MOLAR_VOLUME, KINETICS},
                  cannot_open(MASTER),
                  TEMP,
                  "",
                  ""},
        OrderCase{"phreeqc_then_add_replace",
                  PHREEQC_RUN,
                  {ADD_REPLACE_PHREEQC, MOLAR_VOLUME, KINETICS},
                  cannot_open(ADD_REPLACE_PHREEQC),
                  TEMP,
                  BLOCK,
                  ""},
        OrderCase{"phreeqc_then_molar_volume",
                  PHREEQC_RUN,
                  {MOLAR_VOLUME, KINETICS},
                  cannot_open(MOLAR_VOLUME),
                  TEMP,
                  BLOCK,
                  ""},
        OrderCase{"phreeqc_then_kinetics_script",
                  PHREEQC_RUN,
                  {KINETICS},
                  "Cannot open the kinetics script \"./data/kineticsScript.txt\".\n",
                  TEMP,
                  BLOCK,
                  PHASES_END},
        OrderCase{"llnl_psat_master_species_first",
                  LLNL_PSAT_RUN,
                  {MASTER, ADD_REPLACE},
                  cannot_open(MASTER),
                  TEMP,
                  "",
                  ""},
        OrderCase{"llnl_psat_then_add_replace",
                  LLNL_PSAT_RUN,
                  {ADD_REPLACE, ION_SIZE, KINETICS},
                  cannot_open(ADD_REPLACE),
                  TEMP,
                  BLOCK,
                  ""},
        OrderCase{"llnl_psat_then_ion_size",
                  LLNL_PSAT_RUN,
                  {ION_SIZE, KINETICS},
                  cannot_open(ION_SIZE),
                  TEMP,
                  BLOCK,
                  ""},
        OrderCase{"llnl_psat_then_kinetics_script",
                  LLNL_PSAT_RUN,
                  {KINETICS},
                  "Cannot open the kinetics script \"./data/kineticsScript.txt\".\n",
                  TEMP,
                  BLOCK,
                  PHASES_END},
        OrderCase{"llnl_isobaric_add_replace",
                  ISOBARIC_RUN,
                  {ADD_REPLACE, ION_SIZE},
                  cannot_open(ADD_REPLACE),
                  TEMP,
                  BLOCK,
                  ""},
        OrderCase{"llnl_isobaric_ion_size",
                  ISOBARIC_RUN,
                  {ION_SIZE},
                  cannot_open(ION_SIZE),
                  TEMP,
                  BLOCK,
                  ""}),
    [](const ::testing::TestParamInfo<OrderCase> &info) { return info.param.name; });

} // namespace
