// The first tool runs and the aqueous-model block, with test doubles of the tools.
#include <gtest/gtest.h>

#include <string>

#include "support/complete_run.h"
#include "support/scratch_run.h"
#include "support/tool_doubles.h"

namespace {

// The text of the database from the aqueous-model block on, up to the next block.
std::string aqueous_block(const std::string &database) {
    // Returns the text from the marker through the first triple newline after `-co2_coefs`, the
    // three newlines included. It returns an empty string when the database has no aqueous-model
    // block.
    size_t start = database.find("LLNL_AQUEOUS_MODEL_PARAMETERS");
    if (start == std::string::npos)
        return "";
    size_t end = database.find("-co2_coefs", start);
    end = database.find("\n\n\n", end);
    return database.substr(start, end + 3 - start);
}

// Shared last lines of every expected calculator script: the O2,aq water reaction and the report
// name `logK.out`.
const std::string WATER_REACTION_TAIL = "n\n2\n1\nO2,aq\n-2 H2O\n 1 O2,aq\n0\ny\nn\nlogK.out\n1\n";

// `name` labels the instantiated test. `input` is the dialogue fed to the run. `script` is the
// expected first calculator answer file.
struct ScriptCase {
    const char *name;
    std::string input;
    std::string script;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const ScriptCase &c, std::ostream *os) {
    *os << c.name;
}

class WaterReactionScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(WaterReactionScriptTest, WrittenLineForLine) {
    ScratchDir work;
    prepare_complete_run(work);
    RunResult result = work.run_korvath(GetParam().input);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(compiler_command(work), "./data/tervsrc.dat\ntervdb.dat\n");
    EXPECT_EQ(calculator_command(work, 1), GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(
    Frameworks, WaterReactionScriptTest,
    ::testing::Values(
        ScriptCase{"phreeqc", "1\n25\n150\n",
                   "n\ntervdb.dat\n3\n2\n1\n1\n25, 150, 12.5\n" + WATER_REACTION_TAIL},
        ScriptCase{"llnl_psat", "2\n0.01\n300\n",
                   "n\ntervdb.dat\n3\n2\n1\n1\n0.01, 300, 29.999\n" + WATER_REACTION_TAIL},
        ScriptCase{"llnl_isobaric", "3\n25\n500\n500\n",
                   "n\ntervdb.dat\n3\n1\n2\nn\n1\n1\n500, 500, 0\n25, 500, 47.5\n" +
                       WATER_REACTION_TAIL},
        ScriptCase{"llnl_isobaric_fractions", "3\n0.01\n1000\n0.5\n",
                   "n\ntervdb.dat\n3\n1\n2\nn\n1\n1\n0.5, 0.5, 0\n0.01, 1000, 99.999\n" +
                       WATER_REACTION_TAIL}),
    [](const ::testing::TestParamInfo<ScriptCase> &info) { return info.param.name; });

// The doubles report whether an old `tervdb.dat` or `logK.out` was still there when they ran, so
// both must be deleted before either tool starts.
TEST(FirstToolRuns, OldOutputsAreRemovedBeforeTheToolsRun) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("tervdb.dat", "old\n");
    work.write("logK.out", "old\n");
    RunResult result = work.run_korvath("2\n25\n300\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_FALSE(compiler_found_old_output(work));
    EXPECT_FALSE(calculator_found_old_report(work, 1));
}

// Only the tool doubles are installed, without `prepare_complete_run`, so the calculator leaves no
// `logK.out`. The run stops after creating `PHREEQC-temporary.DAT` and before naming its database.
TEST(FirstToolRuns, MissingReportEndsTheRun) {
    ScratchDir work;
    install_tool_doubles(work);
    RunResult result = work.run_korvath("2\n25\n300\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err,
              "Cannot open \"logK.out\": TERVEX left no report of the water reaction.\n");
    EXPECT_TRUE(work.exists("PHREEQC-temporary.DAT"));
    EXPECT_FALSE(work.exists("geothermal.dat"));
}

// A directory named `command.txt` with a file inside cannot be replaced, so writing the answer
// file fails.
TEST(FirstToolRuns, AnswerFileThatCannotBeWrittenEndsTheRun) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("command.txt/keep", "");
    RunResult result = work.run_korvath("1\n25\n150\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "Cannot write the answer file \"command.txt\".\n");
}

// Temperatures run from 0.01 to 300 in steps of 29.999, printed four to a row in 10-character
// fields with four decimals. b-dot stays 0.041 here.
TEST(AqueousModelBlock, FullPsatRange) {
    ScratchDir work;
    prepare_complete_run(work);
    RunResult result = work.run_korvath("2\n0.01\n300\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    // Every row has the density of 25 oC, so A and B change only with the temperature.
    EXPECT_EQ(aqueous_block(work.read("geothermal.dat")),
              "LLNL_AQUEOUS_MODEL_PARAMETERS\n"
              "-temperatures\n"
              "    0.0100   30.0090   60.0080   90.0070\n"
              "  120.0060  150.0050  180.0040  210.0030\n"
              "  240.0020  270.0010  300.0000\n"
              "-dh_a\n"
              "    0.4954    0.5148    0.5365    0.5593\n"
              "    0.5823    0.6046    0.6256    0.6448\n"
              "    0.6619    0.6767    0.6892\n"
              "-dh_b\n"
              "    0.3253    0.3295    0.3341    0.3387\n"
              "    0.3433    0.3477    0.3516    0.3552\n"
              "    0.3583    0.3610    0.3632\n"
              "-bdot\n"
              "    0.0410    0.0410    0.0410    0.0410\n"
              "    0.0410    0.0410    0.0410    0.0410\n"
              "    0.0410    0.0410    0.0410\n"
              "-co2_coefs        # range: 0-400 oC, 0-500 bar\n"
              "        -1.0312              0.0012806\n"
              "          255.9                 0.4445\n"
              "      -0.001606\n"
              "\n\n");
}

// 25 to 1000 oC in steps of 97.5 ends with 902.5 and 1000. The nine characters of "1000.0000"
// leave one blank in the 10-character field.
TEST(AqueousModelBlock, ValuesAtTwentyFiveDegrees) {
    ScratchDir work;
    prepare_complete_run(work);
    RunResult result = work.run_korvath("3\n25\n1000\n1\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    std::string block = aqueous_block(work.read("tv.dat"));
    // The first value of each row of A and B is that of 25 oC at 0.997047 g/cm3.
    EXPECT_NE(block.find("-dh_a\n    0.5113"), std::string::npos) << block;
    EXPECT_NE(block.find("-dh_b\n    0.3288"), std::string::npos) << block;
    // A four-digit temperature still leaves one blank before it.
    EXPECT_NE(block.find("  902.5000 1000.0000\n-dh_a"), std::string::npos) << block;
}

// With no density from the report, the -dh_a and -dh_b rows come out as 0.0000.
TEST(AqueousModelBlock, ZeroDensityGivesZeroParameters) {
    ScratchDir work;
    prepare_complete_run(work);
    // A report without a reaction section leaves the densities at 0.
    set_calculator_report(work, 1, "no section here\n");
    RunResult result = work.run_korvath("2\n25\n300\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    std::string block = aqueous_block(work.read("geothermal.dat"));
    EXPECT_NE(block.find("-dh_a\n    0.0000    0.0000    0.0000    0.0000\n"
                         "    0.0000    0.0000    0.0000    0.0000\n"
                         "    0.0000    0.0000    0.0000\n-dh_b\n    0.0000"),
              std::string::npos)
        << block;
}

// The second section's density of 0.5 would change A. The 0.5113 of 0.997047 g/cm3 shows that only
// the first section is used.
TEST(AqueousModelBlock, GridsComeFromTheFirstSectionOnly) {
    ScratchDir work;
    prepare_complete_run(work);
    set_calculator_report(
        work, 1,
        calculator_report({water_section(0.997047, -85.98), water_section(0.5, -10)}, false));
    RunResult result = work.run_korvath("3\n25\n1000\n1\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_NE(aqueous_block(work.read("tv.dat")).find("-dh_a\n    0.5113"), std::string::npos);
}

// Framework 1 writes `diagenesis.dat`, and its database has no aqueous-model block.
TEST(AqueousModelBlock, NoneInThePhreeqcFramework) {
    ScratchDir work;
    prepare_complete_run(work);
    RunResult result = work.run_korvath("1\n25\n150\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(work.read("diagenesis.dat").find("LLNL_AQUEOUS_MODEL_PARAMETERS"), std::string::npos);
}

} // namespace
