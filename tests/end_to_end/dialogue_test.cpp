// The console dialogue seen from outside: what the user is asked, which answers pass, and
// what happens when standard input runs out.
#include <gtest/gtest.h>

#include <string>

#include "support/complete_run.h"
#include "support/scratch_run.h"

namespace {

// Every expected console string below starts with this menu, so it must match the program's output
// byte for byte, including the tabs and the blank line that closes it.
const std::string MENU = "Please choose the database for PHREEQC: \n\n"
                         "\t1 -- phreeqc.dat format  (0.01 - 200 oC up to 1000 bar)\n"
                         "\t2 -- llnl.dat format (0.01 - 100 oC at 1 bar and 100 - 300 oC at "
                         "Psat)\n"
                         "\t3 -- llnl.dat format (0.01 - 1000 oC at a constant P up to 5000 "
                         "bar)\n\n";
// Menu choices 1 and 2 share this intro. Choice 3 uses ISOBARIC_INTRO and asks for a pressure
// after the range.
const std::string PSAT_INTRO = "Please enter a temperature range(oC) for calculating log K\n\n";
const std::string ISOBARIC_INTRO =
    "Please enter the T-P range (oC and bar) for calculating log K (must be in the applicable "
    "T-P range of TERVEX. See Fig. 1 in Ostrand et al. in review)\n\n";
// The question is printed once per range dialogue. A rejected minimum gets an error line, not the
// question again, as the min_too_low case shows.
const std::string MIN_QUESTION = "MIN temperature (>= 0.01 oC):\n";
const std::string PRESSURE_QUESTION = "Please enter a constant pressure (<= 5000 bar):\n";

// The console text from the menu on; the banner is checked on its own.
std::string from_menu(const std::string &out) {
    // If the menu never appears, the function returns an empty string, so a run that fails before
    // the menu cannot match an expected console text.
    size_t at = out.find("Please choose the database");
    return at == std::string::npos ? "" : out.substr(at);
}

// One scripted run: the text fed to standard input, the expected output from the menu on, and the
// database file the run must leave behind.
struct DialogueCase {
    const char *name;
    std::string input;
    std::string console; // everything from the menu on
    const char *database;
};

// This lets gtest print the case name instead of a byte dump of the struct when a case fails.
void PrintTo(const DialogueCase &c, std::ostream *os) {
    *os << c.name;
}

class DialogueTest : public ::testing::TestWithParam<DialogueCase> {};

// Each case gets a fresh scratch directory, so a database left by another case cannot satisfy the
// existence check. After a successful run, the temporary file must be gone.
TEST_P(DialogueTest, AsksAndAccepts) {
    const DialogueCase &c = GetParam();
    ScratchDir work;
    prepare_complete_run(work);
    RunResult result = work.run_korvath(c.input);
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(from_menu(result.out), c.console);
    EXPECT_TRUE(work.exists(c.database)) << c.database;
    EXPECT_FALSE(work.exists("PHREEQC-temporary.DAT"));
}

const std::string PSAT_200 = PSAT_INTRO + MIN_QUESTION + "?\nMAX temperature (<= 200.00 oC):\n";
const std::string PSAT_300 = PSAT_INTRO + MIN_QUESTION + "?\nMAX temperature (<= 300.00 oC):\n";
const std::string ISOBARIC = ISOBARIC_INTRO + MIN_QUESTION + "?\nMAX temperature (<= 1000 oC):\n";

// Worked traces. "0", "4", "-1" and "abc" each add one "?" before "1" is taken. "1.5" is taken as
// choice 1. Empty lines add no "?". MAX must exceed both the minimum and 100 for choices 1 and 2:
// with a minimum of 25, an answer of 100 is refused, and with 150, an answer of 120 is refused.
// Choice 3 has no 100 floor. A minimum equal to the upper bound is refused. "25 150" answers only
// the minimum. An answer without a final line break still counts.
INSTANTIATE_TEST_SUITE_P(
    Answers, DialogueTest,
    ::testing::Values(
        DialogueCase{"menu_one", "1\n25\n150\n", MENU + "?\n" + PSAT_200 + "?\nDone!\n",
                     "diagenesis.dat"},
        DialogueCase{"menu_wrong_answers_repeat_only_the_prompt", "0\n4\n-1\nabc\n1\n25\n150\n",
                     MENU + "?\n?\n?\n?\n?\n" + PSAT_200 + "?\nDone!\n", "diagenesis.dat"},
        DialogueCase{"menu_fraction_read_as_whole_number", "1.5\n25\n150\n",
                     MENU + "?\n" + PSAT_200 + "?\nDone!\n", "diagenesis.dat"},
        DialogueCase{"menu_two", "2\n25\n300\n", MENU + "?\n" + PSAT_300 + "?\nDone!\n",
                     "geothermal.dat"},
        DialogueCase{"menu_three", "3\n25\n1000\n5000\n",
                     MENU + "?\n" + ISOBARIC + "?\n" + PRESSURE_QUESTION + "?\nDone!\n", "tv.dat"},
        DialogueCase{"empty_lines_are_no_answer", "\n\n1\n\n25\n150\n",
                     MENU + "?\n" + PSAT_200 + "?\nDone!\n", "diagenesis.dat"},
        DialogueCase{"min_too_low", "1\n0\nabc\n0.01\n150\n",
                     MENU + "?\n" + PSAT_INTRO + MIN_QUESTION +
                         "?\nMIN temperature must be >= 0.01.\n?\nMIN temperature must be >= "
                         "0.01.\n?\nMAX temperature (<= 200.00 oC):\n?\nDone!\n",
                     "diagenesis.dat"},
        DialogueCase{"phreeqc_max_bounds", "1\n25\n100\n200.01\n100.5\n",
                     MENU + "?\n" + PSAT_200 +
                         "?\nMAX temperature must be > 100.00 and <= 200.00.\n"
                         "?\nMAX temperature must be > 100.00 and <= 200.00.\n?\nDone!\n",
                     "diagenesis.dat"},
        DialogueCase{"phreeqc_max_200_accepted", "1\n25\n200\n",
                     MENU + "?\n" + PSAT_200 + "?\nDone!\n", "diagenesis.dat"},
        DialogueCase{"llnl_max_above_the_minimum", "2\n150\n120\n150\n300\n",
                     MENU + "?\n" + PSAT_300 +
                         "?\nMAX temperature must be > 150.00 and <= 300.00.\n"
                         "?\nMAX temperature must be > 150.00 and <= 300.00.\n?\nDone!\n",
                     "geothermal.dat"},
        DialogueCase{"isobaric_has_no_100_floor", "3\n25\n50\n0.01\n",
                     MENU + "?\n" + ISOBARIC + "?\n" + PRESSURE_QUESTION + "?\nDone!\n", "tv.dat"},
        DialogueCase{"isobaric_bounds", "3\n25\n1000.5\n1000\n5000.5\n0\n5000\n",
                     MENU + "?\n" + ISOBARIC +
                         "?\nMAX temperature must be > 25.00 and <= 1000.00.\n?\n" +
                         PRESSURE_QUESTION +
                         "?\nPressure must be >= 0.01 and <= 5000.00.\n"
                         "?\nPressure must be >= 0.01 and <= 5000.00.\n?\nDone!\n",
                     "tv.dat"},
        DialogueCase{"two_numbers_on_one_line", "1\n25 150\n160\n",
                     MENU + "?\n" + PSAT_200 + "?\nDone!\n", "diagenesis.dat"},
        DialogueCase{"minimum_that_leaves_no_maximum_is_asked_again", "1\n200\n250\n150\n160\n",
                     MENU + "?\n" + PSAT_INTRO + MIN_QUESTION +
                         "?\nMIN temperature must be < 200.00.\n"
                         "?\nMIN temperature must be < 200.00.\n"
                         "?\nMAX temperature (<= 200.00 oC):\n?\nDone!\n",
                     "diagenesis.dat"},
        DialogueCase{"isobaric_minimum_of_1000_is_asked_again", "3\n1000\n999\n1000\n1\n",
                     MENU + "?\n" + ISOBARIC_INTRO + MIN_QUESTION +
                         "?\nMIN temperature must be < 1000.00.\n"
                         "?\nMAX temperature (<= 1000 oC):\n?\n" +
                         PRESSURE_QUESTION + "?\nDone!\n",
                     "tv.dat"},
        DialogueCase{"last_answer_without_line_break", "1\n25\n150",
                     MENU + "?\n" + PSAT_200 + "?\nDone!\n", "diagenesis.dat"}),
    [](const ::testing::TestParamInfo<DialogueCase> &info) { return info.param.name; });

// The header proves that the rest of the line "25 150" is discarded: the maximum becomes the next
// line's 160, not 150.
TEST(Dialogue, TwoNumbersOnOneLineAnswerOnlyTheFirstQuestion) {
    ScratchDir work;
    prepare_complete_run(work);
    work.run_korvath("1\n25 150\n160\n");
    std::string header = work.read("diagenesis.dat");
    EXPECT_NE(header.find("# Temperature(oC): 25 - 160.\n"), std::string::npos) << header;
}

struct EndOfInputCase {
    const char *name;
    std::string input;
};

void PrintTo(const EndOfInputCase &c, std::ostream *os) {
    *os << c.name;
}

class EndOfInputTest : public ::testing::TestWithParam<EndOfInputCase> {};

// An earlier database is seeded to show that an early end leaves it untouched and leaves the
// temporary file in place. The error text is the same at every question.
TEST_P(EndOfInputTest, EndsTheRunWithAFailure) {
    ScratchDir work;
    prepare_complete_run(work);
    work.write("diagenesis.dat", "an earlier database\n");
    RunResult result = work.run_korvath(GetParam().input, 10);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "Standard input ended before the question was answered.\n");
    EXPECT_EQ(result.out.find("Done!"), std::string::npos);
    // Nothing is renamed or removed by a run that ends early.
    EXPECT_EQ(work.read("diagenesis.dat"), "an earlier database\n");
    EXPECT_TRUE(work.exists("PHREEQC-temporary.DAT"));
}

// In before_the_maximum, the two empty lines are not answers, so input runs out while the maximum
// is still unanswered. In after_a_rejected_pressure, 9000 is above 5000, so the pressure question
// is asked again and input ends there.
INSTANTIATE_TEST_SUITE_P(
    Answers, EndOfInputTest,
    ::testing::Values(EndOfInputCase{"no_input", ""}, EndOfInputCase{"only_wrong_menu", "7\n"},
                      EndOfInputCase{"before_the_minimum", "1\n"},
                      EndOfInputCase{"after_a_rejected_minimum", "2\n0\n"},
                      EndOfInputCase{"before_the_maximum", "2\n25\n\n\n"},
                      EndOfInputCase{"before_the_pressure", "3\n25\n500\n"},
                      EndOfInputCase{"after_a_rejected_pressure", "3\n25\n500\n9000\n"}),
    [](const ::testing::TestParamInfo<EndOfInputCase> &info) { return info.param.name; });

TEST(Banner, CreditLinesThenTwoEmptyLinesBeforeTheMenu) {
    ScratchDir work;
    prepare_complete_run(work);
    RunResult result = work.run_korvath("1\n25\n150\n");
    // If the menu is missing, find returns npos and substr takes the whole output. The size
    // assertion then fails and prints it.
    std::string banner = result.out.substr(0, result.out.find("Please choose"));
    std::vector<std::string> lines = split_lines(banner);
    ASSERT_EQ(lines.size(), 11u) << banner;
    EXPECT_EQ(lines[2], "On 4/1/2020");
    for (int i : {0, 1, 3, 8})
        EXPECT_TRUE(!lines[i].empty() && lines[i][0] != ' ') << lines[i];
    for (int i : {4, 5, 6})
        EXPECT_TRUE(lines[i].rfind("   ", 0) == 0 && lines[i][3] != ' ') << lines[i];
    for (int i : {7, 9, 10})
        EXPECT_EQ(lines[i], "");
}

} // namespace
