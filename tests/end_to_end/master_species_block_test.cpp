// The SOLUTION_MASTER_SPECIES block that a run copies from the master-species side file.
#include <gtest/gtest.h>

#include <string>

#include "support/complete_run.h"
#include "support/scratch_run.h"

namespace {

// One case: the side-file text written before the run, and the exact text expected from the block
// keyword up to SOLUTION_SPECIES.
struct BlockCase {
    const char *name;
    std::string file;
    std::string block;
};

void PrintTo(const BlockCase &c, std::ostream *os) {
    *os << c.name;
}

class MasterSpeciesBlockTest : public ::testing::TestWithParam<BlockCase> {};

// The block stands between the aqueous-model block and SOLUTION_SPECIES.
TEST_P(MasterSpeciesBlockTest, WrittenLineForLine) {
    ScratchDir work;
    prepare_complete_run(work);
    // This replaces the side file that prepare_complete_run placed, so only this case's lines
    // reach the block.
    work.write("data/SOLUTION_MASTER_SPECIES.txt", GetParam().file);
    RunResult result = work.run_korvath("3\n25\n500\n1000\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    std::string database = work.read("tv.dat");
    // The last aqueous-model value followed by two empty lines anchors the search. This also
    // checks that the block comes right after that block.
    const std::string aqueous_block_end = "-0.001606\n\n\n";
    size_t start = database.find(aqueous_block_end + "SOLUTION_MASTER_SPECIES\n");
    ASSERT_NE(start, std::string::npos) << database;
    // Skipping the anchor leaves start on the keyword, so each expected block begins with
    // "SOLUTION_MASTER_SPECIES\n".
    start += aqueous_block_end.size();
    // If SOLUTION_SPECIES is missing, end is npos and substr runs to the end of the file, so the
    // comparison fails and shows the rest.
    size_t end = database.find("SOLUTION_SPECIES\n", start);
    EXPECT_EQ(database.substr(start, end - start), GetParam().block);
}

// Traces. Comment lines, empty lines and whitespace-only lines are dropped. A "::valence:" tag or
// a trailing "#" comment is cut, but the spaces before it stay, as in "1.008 ". "CO2,aq" becomes
// "CO2". Leading spaces survive. The Fe(+3) line keeps its tag. A last line without a newline is
// still copied. The block always ends with two empty lines. A "\r" is removed when a tag or
// comment is cut and kept otherwise.
INSTANTIATE_TEST_SUITE_P(
    Files, MasterSpeciesBlockTest,
    ::testing::Values(
        BlockCase{"no_data_lines", "# master species\n\n   \t\n", "SOLUTION_MASTER_SPECIES\n\n\n"},
        BlockCase{"every_line_kind",
                  "# element  species  alk  gfw_formula  element_gfw\n"
                  "E        e-       0      0       0  ::valence:0\n"
                  "H        H+      -1.     H       1.008 ::valence:1 # hydrogen\n"
                  "H(1)     H+      -1.     0.0\n"
                  "\n"
                  "Alkalinity CO3-2  1.0    Ca0.5(CO3)0.5  50.05 ::valence:0\n"
                  "C        CO3-2   2.0     HCO3    12.0111 ::valence:4\n"
                  "C(4)     CO2,aq  2.0     HCO3   # carbon dioxide\n"
                  "   Fe    Fe+2    0.0     Fe      55.847 ::valence:2\n"
                  "Fe(+3)   Fe+3   -2.0     Fe ::valence:3\n"
                  "Ca   Ca+2  0  Ca(OH)2  40.08 ::valence:2\n"
                  "Calcium   Ca+2  0  Ca  40.08 ::valence:2\n"
                  "Na Na+ 0 Na 22.9898 ::valence:1",
                  "SOLUTION_MASTER_SPECIES\n"
                  "E        e-       0      0       0  \n"
                  "H        H+      -1.     H       1.008 \n"
                  "H(1)     H+      -1.     0.0\n"
                  "Alkalinity CO3-2  1.0    Ca0.5(CO3)0.5  50.05 \n"
                  "C        CO3-2   2.0     HCO3    12.0111 \n"
                  "C(4)     CO2     2.0     HCO3   \n"
                  "   Fe    Fe+2    0.0     Fe      55.847 \n"
                  "Fe(+3)   Fe+3   -2.0     Fe ::valence:3\n"
                  "Ca   Ca+2  0  Ca(OH)2  40.08 \n"
                  "Calcium   Ca+2  0  Ca  40.08 \n"
                  "Na Na+ 0 Na 22.9898 \n"
                  "\n\n"},
        BlockCase{"carriage_returns",
                  "Ca Ca+2 0 Ca 40.08 ::valence:2\r\nFe(+3) Fe+3 -2.0 Fe\r\n"
                  "S(6) SO4-2 0 SO4 # sulfate\r\n",
                  "SOLUTION_MASTER_SPECIES\nCa Ca+2 0 Ca 40.08 \nFe(+3) Fe+3 -2.0 Fe\r\n"
                  "S(6) SO4-2 0 SO4 \n\n\n"}),
    [](const ::testing::TestParamInfo<BlockCase> &info) { return info.param.name; });

TEST(MasterSpeciesBlock, LineWithoutTagEndsTheRun) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("data/SOLUTION_MASTER_SPECIES.txt", "# one element\nCa Ca+2 0 Ca 40.08\n");
    RunResult result = work.run_korvath("2\n25\n300\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "\"./data/SOLUTION_MASTER_SPECIES.txt\", line 2: the line has no "
                          "\"::valence:\" tag.\n");
    EXPECT_FALSE(work.exists("geothermal.dat"));
}

} // namespace
