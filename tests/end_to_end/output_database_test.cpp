// The database file of a run: its header, its temporary and final names, and the failures
// of creating, writing and renaming it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/complete_run.h"
#include "support/scratch_run.h"

namespace {

// The header up to the framework lines is the same in every framework.
std::string credit_block(const std::string &database) {
    // The credit block ends at the first pair of empty lines. The "+ 3" keeps all three newlines
    // in the block.
    return database.substr(0, database.find("\n\n\n") + 3);
}

// These closing lines follow the framework lines in every framework and end the header.
const std::string CLOSING = "# It's users' responsibility to mind the valid upper limits of "
                            "temperature and pressure for all data used.\n\n\n";

struct HeaderCase {
    const char *name;
    std::string input;
    const char *database;
    std::string framework_lines;
};

void PrintTo(const HeaderCase &c, std::ostream *os) {
    *os << c.name;
}

class HeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// The comparison covers only the framework lines plus CLOSING, taken right after the credit block,
// so any extra or missing header line shifts the text and fails.
TEST_P(HeaderTest, FrameworkLinesInTheDefaultNumberFormat) {
    const HeaderCase &c = GetParam();
    ScratchDir work;
    prepare_complete_run(work);
    RunResult result = work.run_korvath(c.input);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    std::string database = work.read(c.database);
    std::string credits = credit_block(database);
    EXPECT_EQ(database.substr(credits.size(), c.framework_lines.size() + CLOSING.size()),
              c.framework_lines + CLOSING);
}

INSTANTIATE_TEST_SUITE_P(
    Frameworks, HeaderTest,
    ::testing::Values(
        HeaderCase{"phreeqc_full_range", "1\n0.01\n200\n", "diagenesis.dat",
                   "# PHREEQC.DAT framework (LogKs are along Psat and molar volumes are "
                   "included).\n# Temperature(oC): 0.01 - 200.\n"
                   "# Pressure is corrected up to 1000 bar by molar volumes.\n"},
        HeaderCase{"phreeqc_whole_numbers", "1\n25\n150\n", "diagenesis.dat",
                   "# PHREEQC.DAT framework (LogKs are along Psat and molar volumes are "
                   "included).\n# Temperature(oC): 25 - 150.\n"
                   "# Pressure is corrected up to 1000 bar by molar volumes.\n"},
        HeaderCase{"llnl_six_significant_digits", "2\n12.5\n123.4567\n", "geothermal.dat",
                   "# LLNL.DAT framework (LogKs are along Psat).\n"
                   "# Temperature(oC): 12.5 - 123.457.\n"},
        HeaderCase{"isobaric_without_period", "3\n25\n500\n1000\n", "tv.dat",
                   "# LLNL.DAT framework (LogKs are under varied T and constant P in one-phase "
                   "region).\n# Temperature(oC): 25 - 500\n# Constant pressure(bar): 1000\n"},
        HeaderCase{"isobaric_fraction_of_a_bar", "3\n0.01\n300\n0.5\n", "tv.dat",
                   "# LLNL.DAT framework (LogKs are under varied T and constant P in one-phase "
                   "region).\n# Temperature(oC): 0.01 - 300\n# Constant pressure(bar): 0.5\n"}),
    [](const ::testing::TestParamInfo<HeaderCase> &info) { return info.param.name; });

TEST(Header, CreditLinesAndDatesInTheirLayout) {
    ScratchDir work;
    prepare_complete_run(work);
    work.run_korvath("2\n25\n300\n");
    std::string credits = credit_block(work.read("geothermal.dat"));
    std::vector<std::string> lines = split_lines(credits);
    ASSERT_EQ(lines.size(), 10u) << credits;
    EXPECT_EQ(lines[2], "# On 4/1/2019");
    for (int i : {0, 1, 3, 7})
        EXPECT_TRUE(lines[i].rfind("# ", 0) == 0 && lines[i][2] != ' ') << lines[i];
    for (int i : {4, 5, 6})
        EXPECT_TRUE(lines[i].rfind("#    ", 0) == 0 && lines[i][5] != ' ') << lines[i];
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "");
}

struct FinalNameCase {
    const char *name;
    std::string input;
    const char *database;
};

void PrintTo(const FinalNameCase &c, std::ostream *os) {
    *os << c.name;
}

class FinalNameTest : public ::testing::TestWithParam<FinalNameCase> {};

TEST_P(FinalNameTest, RemovesEveryEarlierDatabase) {
    const FinalNameCase &c = GetParam();
    ScratchDir work;
    prepare_complete_run(work);
    // All five names are seeded, including the two that no menu choice writes. After the run, only
    // the chosen final name may exist.
    const char *earlier[] = {"PHREEQC-tv.DAT", "LLNL-tv.DAT", "diagenesis.dat", "geothermal.dat",
                             "tv.dat"};
    for (const char *name : earlier)
        work.write(name, "old\n");
    RunResult result = work.run_korvath(c.input);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    for (const char *name : earlier)
        EXPECT_EQ(work.exists(name), std::string(name) == c.database) << name;
    // The final file must be the new database, starting with "# ", not the seeded "old\n".
    EXPECT_EQ(work.read(c.database).rfind("# ", 0), 0u);
    EXPECT_FALSE(work.exists("PHREEQC-temporary.DAT"));
    // This guards the substr below against output shorter than "Done!\n".
    ASSERT_GE(result.out.size(), 6u);
    EXPECT_EQ(result.out.substr(result.out.size() - 6), "Done!\n");
}

INSTANTIATE_TEST_SUITE_P(
    Frameworks, FinalNameTest,
    ::testing::Values(FinalNameCase{"phreeqc", "1\n25\n150\n", "diagenesis.dat"},
                      FinalNameCase{"llnl_psat", "2\n25\n300\n", "geothermal.dat"},
                      FinalNameCase{"llnl_isobaric", "3\n25\n500\n1000\n", "tv.dat"}),
    [](const ::testing::TestParamInfo<FinalNameCase> &info) { return info.param.name; });

// Empty input ends the run with status 1 in the dialogue, so the emptied file shows the truncation
// happens before the first question.
TEST(TemporaryFile, EmptiedAtStartUp) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("PHREEQC-temporary.DAT", "left by an earlier run\n");
    // The run ends in the dialogue, before anything is written to the database.
    RunResult result = work.run_korvath("");
    EXPECT_EQ(result.exit_status, 1);
    ASSERT_TRUE(work.exists("PHREEQC-temporary.DAT"));
    EXPECT_EQ(work.read("PHREEQC-temporary.DAT"), "");
}

// Writing a file inside the temporary name makes it a folder, so it cannot be opened for writing.
// Standard output stays empty, which shows the check comes before the banner.
TEST(TemporaryFile, CannotBeCreated) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("PHREEQC-temporary.DAT/keep", "");
    RunResult result = work.run_korvath("1\n25\n150\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "Cannot create the database file \"PHREEQC-temporary.DAT\".\n");
    EXPECT_EQ(result.out, "");
}

TEST(TemporaryFile, WriteFailureIsReported) {
    ScratchDir work;
    prepare_complete_run(work);
    // Writes through a link to /dev/full fail for lack of space, so the failure appears while
    // writing, after creation succeeded.
    ASSERT_EQ(symlink("/dev/full", work.file("PHREEQC-temporary.DAT").c_str()), 0);
    RunResult result = work.run_korvath("1\n25\n150\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "Cannot write the database file \"PHREEQC-temporary.DAT\".\n");
    EXPECT_EQ(result.out.find("Done!"), std::string::npos);
    EXPECT_FALSE(work.exists("diagenesis.dat"));
}

// The temporary file stays after a failed rename, so its contents are not lost.
TEST(TemporaryFile, RenameFailureIsReported) {
    ScratchDir work;
    prepare_complete_run(work);
    // A folder under the final name survives the removal and blocks the rename.
    work.write("geothermal.dat/keep", "");
    RunResult result = work.run_korvath("2\n25\n300\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "Cannot rename \"PHREEQC-temporary.DAT\" to \"geothermal.dat\".\n");
    EXPECT_EQ(result.out.find("Done!"), std::string::npos);
    EXPECT_TRUE(work.exists("PHREEQC-temporary.DAT"));
}

} // namespace
