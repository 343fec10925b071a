// Appending the kinetics script to the database, line for line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "run_control/output_database.h"
#include "run_control/text_constants.h"
#include "support/scratch_run.h"

namespace {

// Runs the append in a scratch working directory on a fresh database stream.
class KineticsScriptTest : public ::testing::Test {
  protected:
    // Moves into the scratch directory because the stage opens "./data/kineticsScript.txt"
    // relative to the current directory. The shared output_database stream is closed and its error
    // flags cleared before reopening, so state left by an earlier test does not carry over.
    void SetUp() override {
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(work.path().c_str()), 0);
        output_database.close();
        output_database.clear();
        output_database.open(TEMP_DATABASE_FILE);
    }
    void TearDown() override {
        output_database.close();
        // Restores the starting directory so that later tests, and removal of the scratch
        // directory, do not run from inside it.
        ASSERT_EQ(chdir(previous), 0);
    }
    // Closing the stream flushes it before the file is read back. Every expected text starts with
    // "\n\n", which the stage writes before the script's lines.
    std::string appended(const std::string &script) {
        work.write("data/kineticsScript.txt", script);
        OutputDatabaseStage().append_kinetics_script();
        output_database.close();
        return work.read(TEMP_DATABASE_FILE);
    }
    ScratchDir work;
    char previous[4096];
};

TEST_F(KineticsScriptTest, FinalLineBreakLeavesOneEmptyLine) {
    EXPECT_EQ(appended("RATES\n# a comment, kept\n"), "\n\nRATES\n# a comment, kept\n\n");
}

TEST_F(KineticsScriptTest, LastLineWithoutLineBreakGetsOne) {
    EXPECT_EQ(appended("RATES\n  -start"), "\n\nRATES\n  -start\n");
}

TEST_F(KineticsScriptTest, EmptyScriptAddsOneEmptyLine) {
    // With no script lines, only the two leading line breaks and one closing line break remain.
    EXPECT_EQ(appended(""), "\n\n\n");
}

TEST_F(KineticsScriptTest, LinesAreCopiedUnchanged) {
    EXPECT_EQ(appended("Calcite,aq  # rate\r\n\n\t  \nEND"),
              "\n\nCalcite,aq  # rate\r\n\n\t  \nEND\n");
}

// No script is written here, so the open fails and the error names the path.
TEST_F(KineticsScriptTest, MissingScriptNamesTheFile) {
    try {
        OutputDatabaseStage().append_kinetics_script();
        FAIL() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(),
                     "Cannot open the kinetics script \"./data/kineticsScript.txt\".");
    }
}

} // namespace
