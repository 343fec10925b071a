// Whole runs with the stand-in tools and the sample data, as a new user makes them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_run.h"

namespace {

// A working directory as the quick start prepares it.
void prepare_sample_run(const ScratchDir &work) {
    // This gives the scratch directory the two tool programs and the whole sample data folder from
    // the source tree.
    work.copy_from_source("stand_in/tervcomp", "tervcomp");
    work.copy_from_source("stand_in/TERVEX", "TERVEX");
    work.copy_from_source("data", "data");
}

bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

struct FrameworkCase {
    const char *name;
    std::string input;
    const char *database;
    bool aqueous_model;
    bool kinetics;
};

void PrintTo(const FrameworkCase &c, std::ostream *os) {
    *os << c.name;
}

class SampleRunTest : public ::testing::TestWithParam<FrameworkCase> {};

// Each framework runs end to end on the sample data with empty standard error.
TEST_P(SampleRunTest, WritesACompleteDatabase) {
    const FrameworkCase &c = GetParam();
    ScratchDir work;
    prepare_sample_run(work);
    RunResult result = work.run_korvath(c.input, 300);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    ASSERT_GE(result.out.size(), 6u);
    EXPECT_EQ(result.out.substr(result.out.size() - 6), "Done!\n");

    // Only the database, the last report and the tools' console output stay behind.
    std::vector<std::string> expected = {"NUL", "TERVEX", c.database, "logK.out", "tervcomp"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(work.list(), expected);

    std::string database = work.read(c.database);
    EXPECT_EQ(database.rfind("# Korvath", 0), 0u);
    // Only choices 2 and 3 write the aqueous-model block, following the aqueous_model flag in the
    // cases.
    EXPECT_EQ(contains(database, "\nLLNL_AQUEOUS_MODEL_PARAMETERS\n-temperatures\n"),
              c.aqueous_model);
    // The "E " after the keyword requires the electron line to be the block's first data line. The
    // two comparisons below fix the order of the three blocks.
    size_t master = database.find("\nSOLUTION_MASTER_SPECIES\nE ");
    size_t species = database.find("\nSOLUTION_SPECIES\n");
    size_t phases = database.find("\nPHASES\n");
    ASSERT_NE(master, std::string::npos);
    ASSERT_NE(species, std::string::npos);
    ASSERT_NE(phases, std::string::npos);
    EXPECT_LT(master, species);
    EXPECT_LT(species, phases);
    // Reactions of the sample reaction file have their records and their fits; species carry
    // an ion size in the llnl.dat layout.
    const std::string gamma = c.aqueous_model ? "\t-llnl_gamma\t" : "";
    for (std::string record : {"\nCalcite\nCaCO3 = 1.0000 Ca+2 + 1.0000 CO3-2\n\t-analytic\t",
                               "\nCO2(g)\nCO2 = 1.0000 CO2\n\t-analytic\t"})
        EXPECT_TRUE(contains(database, record)) << record;
    for (std::string record :
         {"\n2 H2O = O2 + 4 H+ + 4 e-\n", "\n1.0000 CO3-2 + 1.0000 H+ = HCO3-\n"})
        EXPECT_TRUE(contains(database, record + gamma)) << record;
    // An analytic line starting with two zero coefficients would mean a reaction got no real fit,
    // so none may appear.
    EXPECT_FALSE(contains(database, "\t-analytic\t0.000000e+00\t0.000000e+00"));
    // RATES appears for choices 1 and 2 only.
    EXPECT_EQ(contains(database, "\nRATES\n"), c.kinetics);
}

INSTANTIATE_TEST_SUITE_P(
    Frameworks, SampleRunTest,
    ::testing::Values(FrameworkCase{"phreeqc", "1\n25\n150\n", "diagenesis.dat", false, true},
                      FrameworkCase{"llnl_psat", "2\n0.01\n300\n", "geothermal.dat", true, true},
                      FrameworkCase{"llnl_isobaric", "3\n25\n500\n1000\n", "tv.dat", true, false}),
    [](const ::testing::TestParamInfo<FrameworkCase> &info) { return info.param.name; });

// The 11 values of an entry of the aqueous-model block.
std::vector<double> block_values(const std::string &database, const std::string &keyword) {
    // The offset skips the newline, the keyword and the following newline, so the stream starts at
    // the entry's first value.
    std::istringstream rows(
        database.substr(database.find("\n" + keyword + "\n") + keyword.size() + 2));
    std::vector<double> values(11);
    for (double &value : values)
        rows >> value;
    return values;
}

// llnl.dat's published Debye-Hueckel A and B along the saturation curve.
struct PublishedPoint {
    double temperature, a, b;
};
// Published values at eight saturation-curve temperatures. A grid value is compared only where a
// grid temperature lands within 0.01 oC of one of them.
const PublishedPoint LLNL_POINTS[] = {
    {0.01, 0.4939, 0.3253}, {25, 0.5114, 0.3288},  {60, 0.5465, 0.3346},  {100, 0.5995, 0.3421},
    {150, 0.6855, 0.3525},  {200, 0.7994, 0.3639}, {250, 0.9593, 0.3766}, {300, 1.2180, 0.3925}};

TEST(SampleRun, DebyeHueckelParametersMeetLlnlAlongPsat) {
    int compared = 0;
    // Four ranges are used so that their grids meet different published temperatures. With 11
    // evenly spaced values, 100 to 300 steps by 20 and meets 100, 200 and 300, while 25 to 125
    // meets only 25.
    for (const char *input : {"2\n0.01\n300\n", "2\n100\n300\n", "2\n50\n250\n", "2\n25\n125\n"}) {
        ScratchDir work;
        prepare_sample_run(work);
        RunResult result = work.run_korvath(input, 300);
        ASSERT_EQ(result.exit_status, 0) << result.err;
        std::string database = work.read("geothermal.dat");
        std::vector<double> t = block_values(database, "-temperatures");
        std::vector<double> a = block_values(database, "-dh_a");
        std::vector<double> b = block_values(database, "-dh_b");
        for (int i = 0; i < 11; ++i)
            for (const PublishedPoint &point : LLNL_POINTS)
                if (std::fabs(t[i] - point.temperature) < 0.01) {
                    EXPECT_NEAR(a[i], point.a, 0.002) << "A at " << t[i];
                    EXPECT_NEAR(b[i], point.b, 0.002) << "B at " << t[i];
                    ++compared;
                }
    }
    // Even spacing gives 4, 3, 2 and 1 matches for the four ranges, 10 in all. The floor of 7
    // makes sure most published points are actually compared.
    EXPECT_GE(compared, 7);
}

#ifdef KORVATH_VM_SIDEFILE_BINARY
// The generator runs with only its source file present, and its output must equal the committed
// side file byte for byte.
TEST(SampleRun, MolarVolumeSideFileIsWhatTheGeneratorWrites) {
    ScratchDir work;
    work.copy_from_source("data/tervsrc.dat", "data/tervsrc.dat");
    RunResult result = work.run(KORVATH_VM_SIDEFILE_BINARY, "");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(work.read("data/vmcriticalpoint.txt"), read_source_file("data/vmcriticalpoint.txt"));
}
#endif

} // namespace
