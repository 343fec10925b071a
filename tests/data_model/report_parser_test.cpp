/*
 * Tests DataFileParser::parse_calculator_report, which reads one section of a calculator report
 * per call. A section starts at a line beginning with the full reaction marker. Its next non-blank
 * line, trimmed, is the title. Then comes the table line, six head lines that may be blank, and
 * count rows whose blank lines are skipped. Each row is read by fixed column positions into the
 * fixture's arrays. Which column holds the pressure depends on the process-wide database format.
 * The tests cover reports that end early, fields that are not numbers, and streams that cannot be
 * read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_model/data_file_parser.h"
#include "run_control/run_settings.h"

// A table row: first and second columns (temperature and pressure, in the order of the
// framework), density, log K, and a further column that is never read.
static std::string row(const char *first, const char *second, const char *density,
                       const char *log_k) {
    // The fields are right-aligned in widths 11 and 12. The first column takes bytes 0–10, the
    // second 11–22, density 23–34, log K 35–46, and the unread column 47–58. The failure cases cut
    // rows at these byte positions.
    char text[128];
    std::snprintf(text, sizeof text, "%11s%12s%12s%12s%12s", first, second, density, log_k,
                  "-1234.5");
    return text;
}

// Only a line starting with this full marker opens a section; a shorter run of asterisks does not.
static const std::string MARKER = "************* REACTION";
static const std::string TABLE =
    "   STANDARD STATE PROPERTIES OF THE REACTION AT ELEVATED TEMPERATURES AND PRESSURES";

// Two sections: blank lines before the title and among the head lines and rows, and a third
// row in the first section that a count of 2 does not read.
static std::string two_sections() {
    // In the first section, blank lines before the title are skipped. The " Quartz = SiO2,aq" line
    // is passed over while the table line is sought. After the table come six head lines (two of
    // them blank, one after "head 1" and one after "head 6") and then the rows.
    return " TERVEX report of two reactions\n"
           "\n" +
           MARKER +
           "   1 *************\n"
           "\n"
           "  \t\n"
           "     Quartz  \n"
           " Quartz = SiO2,aq\n" +
           TABLE +
           "\n"
           "  head 1\n"
           "\n"
           "  head 3\n"
           "  head 4\n"
           "  head 5\n"
           "  head 6\n"
           "\n" +
           row("25.000", "1.013", "0.99705", "-3.9993") + "\n\n \t\n" +
           row("50.000", "1.013", "0.98804", "-3.5870") + "\n" +
           row("75.000", "1.013", "0.97484", "-3.2412") +
           "\n"
           "\n" +
           MARKER +
           "   2 *************\n"
           "Calcite\n" +
           TABLE + "\n1\n2\n3\n4\n5\n6\n" + row("25.000", "500.000", "1.01910", "1.8490") + "\n" +
           row("50.000", "500.000", "1.00900", "1.5678") + "\n";
}

class ReportParser : public ::testing::Test {
  protected:
    // The database format is process-wide, so resetting it keeps PressureColumnByFramework's
    // choice from leaking into later tests.
    void TearDown() override { set_database_format(PHREEQC_PSAT); }

    // Parses the next section with count rows into the arrays of this fixture.
    bool parse(InputFile &report, std::size_t count = 2) {
        // count is how many rows are stored. The arrays hold four values, so every count used here
        // stays at or below 4.
        return parser.parse_calculator_report(report, title, log_k, density, pressure, count);
    }

    // The message of the error that parsing one section of content raises.
    std::string failure(const std::string &content, std::size_t count = 2) {
        // Catches std::exception rather than only runtime_error, because a row too short for a
        // column makes substr throw std::out_of_range.
        std::istringstream stream(content);
        InputFile report{stream, "logK.out"};
        try {
            parse(report, count);
        } catch (const std::exception &error) {
            return error.what();
        }
        return "no error";
    }

    DataFileParser parser;
    std::string title = "untouched";
    // -9 is a sentinel: an entry that still holds it was never written by the parser.
    double log_k[4] = {-9, -9, -9, -9};
    double density[4] = {-9, -9, -9, -9};
    double pressure[4] = {-9, -9, -9, -9};
};

TEST_F(ReportParser, ReadsTwoSectionsThenNoMore) {
    // The same report is checked with LF and with CR LF line ends, and both must parse alike.
    for (const char *line_end : {"\n", "\r\n"}) {
        std::string content = two_sections();
        if (std::string(line_end) == "\r\n") {
            std::string crlf;
            for (char c : content)
                crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
            content = crlf;
        }
        SCOPED_TRACE(line_end[0] == '\r' ? "CRLF" : "LF");
        std::istringstream stream(content);
        InputFile report{stream, "logK.out"};

        ASSERT_TRUE(parse(report));
        EXPECT_EQ(title, "Quartz");
        EXPECT_EQ(density[0], 0.99705);
        EXPECT_EQ(density[1], 0.98804);
        EXPECT_EQ(log_k[0], -3.9993);
        EXPECT_EQ(log_k[1], -3.5870);
        EXPECT_EQ(pressure[0], 1.013);
        EXPECT_EQ(pressure[1], 1.013);
        EXPECT_EQ(density[2], -9); // only count rows are stored

        ASSERT_TRUE(parse(report));
        EXPECT_EQ(title, "Calcite");
        EXPECT_EQ(log_k[0], 1.8490);
        EXPECT_EQ(log_k[1], 1.5678);
        EXPECT_EQ(density[1], 1.00900);
        EXPECT_EQ(pressure[0], 500.0);

        title = "after";
        // After the last section the parser returns false and leaves the title unchanged; calling
        // it again returns false again.
        EXPECT_FALSE(parse(report));
        EXPECT_EQ(title, "after");
        EXPECT_FALSE(parse(report));
    }
}

// The row has 1000 in the first column and 25 in the second. Both saturation formats take the
// second column and store 25 as the pressure; the constant-pressure format takes the first and
// stores 1000.
TEST_F(ReportParser, PressureColumnByFramework) {
    // At constant pressure the pressure stands first and the temperature second.
    const std::string content = MARKER + "\nWater\n" + TABLE + "\n\n\n\n\n\n\n" +
                                row("1000.000", "25.000", "1.03", "-80.1") + "\n";
    struct Case {
        int format;
        double pressure;
    };
    for (const Case &c :
         {Case{PHREEQC_PSAT, 25.0}, Case{LLNL_PSAT, 25.0}, Case{LLNL_CONSTANT_PRESSURE, 1000.0}}) {
        set_database_format(c.format);
        std::istringstream stream(content);
        InputFile report{stream, "logK.out"};
        ASSERT_TRUE(parse(report, 1)) << "format " << c.format;
        EXPECT_EQ(pressure[0], c.pressure) << "format " << c.format;
        EXPECT_EQ(density[0], 1.03);
        EXPECT_EQ(log_k[0], -80.1);
    }
}

TEST_F(ReportParser, NoSectionLeavesTitleAndArraysUntouched) {
    for (const std::string &content :
         {std::string(""), std::string("no marker\n\n"), std::string("*** REACTION\n")}) {
        std::istringstream stream(content);
        InputFile report{stream, "logK.out"};
        EXPECT_FALSE(parse(report));
        EXPECT_EQ(title, "untouched");
        EXPECT_EQ(log_k[0], -9);
        EXPECT_EQ(density[0], -9);
        EXPECT_EQ(pressure[0], -9);
    }
}

// The first line after the marker is taken as the title before the table line is sought. A title
// equal to TABLE is therefore kept, trimmed of its three leading blanks, and the second TABLE line
// starts the table.
TEST_F(ReportParser, TitleMayHoldTheTableMarker) {
    const std::string content = MARKER + "\n" + TABLE + "\n" + TABLE + "\n1\n2\n3\n4\n5\n6\n" +
                                row("25", "1", "1.0", "2.0") + "\n";
    std::istringstream stream(content);
    InputFile report{stream, "logK.out"};
    ASSERT_TRUE(parse(report, 1));
    EXPECT_EQ(title, TABLE.substr(3));
    EXPECT_EQ(log_k[0], 2.0);
}

// With a count of 0 the title is still read and true returned, though no row follows the head
// lines.
TEST_F(ReportParser, CountZeroReadsNoRow) {
    const std::string content = MARKER + "\nX\n" + TABLE + "\n1\n2\n3\n4\n5\n6\n";
    std::istringstream stream(content);
    InputFile report{stream, "logK.out"};
    EXPECT_TRUE(parse(report, 0));
    EXPECT_EQ(title, "X");
}

// A field that is not a complete number raises the message for its column; "NaN" and "1.0e" count
// as not numbers. A 23-byte row leaves the density field empty, while a 22-byte row makes substr
// start past the end. A 30-byte row has a good density, but log K starts at byte 35, beyond its
// end.
TEST_F(ReportParser, FieldThatIsNotANumberEndsTheRun) {
    const std::string density = "H2O density is not calculated correctly by TERVEX!";
    const std::string log_k_message = "logK is not calculated correctly by TERVEX!";
    const std::string pressure_message = "Pressure is not calculated correctly!";
    const std::string good = row("25", "1", "1.0", "2.0");
    struct Case {
        const char *what;
        std::string row;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"density of blanks", row("25", "1", "", "2.0"), density},
        {"density a lone minus", row("25", "1", "-", "2.0"), density},
        {"density with an incomplete exponent", row("25", "1", "1.0e", "2.0"), density},
        {"density as text", row("25", "1", "NaN", "2.0"), density},
        {"log K as text", row("25", "1", "1.0", "*******"), log_k_message},
        {"pressure as text", row("25", "-", "1.0", "2.0"), pressure_message},
        {"row of exactly 23 characters", good.substr(0, 23), density},
        {"row of exactly 35 characters", good.substr(0, 35), log_k_message},
        {"row shorter than 23 characters", good.substr(0, 22), "basic_string::substr"},
        {"row of 30 characters", good.substr(0, 23) + "1.0    ", "basic_string::substr"},
    };
    for (const Case &c : cases) {
        const std::string content =
            MARKER + "\nX\n" + TABLE + "\n1\n2\n3\n4\n5\n6\n" + good + "\n" + c.row + "\n";
        EXPECT_EQ(failure(content), c.message) << c.what;
    }
}

// Row one is stored whole. Row two's density 0.5 is stored before its log K substr throws, so
// log_k[1] keeps -9 and nothing written earlier is undone.
TEST_F(ReportParser, ValuesBeforeAFailureStay) {
    const std::string content = MARKER + "\nX\n" + TABLE + "\n1\n2\n3\n4\n5\n6\n" +
                                row("25", "1", "1.5", "2.5") + "\n" +
                                row("25", "1", "", "").substr(0, 23) + "0.5    \n";
    EXPECT_EQ(failure(content), "basic_string::substr");
    EXPECT_EQ(density[0], 1.5);
    EXPECT_EQ(log_k[0], 2.5);
    EXPECT_EQ(pressure[0], 1.0);
    EXPECT_EQ(density[1], 0.5);
    EXPECT_EQ(log_k[1], -9);
}

// Running out of lines after a marker is an error. The message tells how far the section got: the
// marker's line number, or the title and how many of the count rows were read.
TEST_F(ReportParser, ReportThatEndsInsideASectionIsAnError) {
    const std::string head = MARKER + "\nQuartz\n" + TABLE + "\n1\n2\n3\n4\n5\n6\n";
    const std::string rows = row("25", "1", "1.0", "2.0") + "\n";
    struct Case {
        const char *what;
        std::string content;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"marker on the last line", "x\n" + MARKER,
         "The calculator report \"logK.out\" ends after the reaction marker on line 2, before a "
         "title."},
        {"only blanks after the marker", MARKER + "\n \n\t\n",
         "The calculator report \"logK.out\" ends after the reaction marker on line 1, before a "
         "title."},
        {"no table", MARKER + "\nQuartz\nsome text\n",
         "The calculator report \"logK.out\" ends inside the section of \"Quartz\" before its "
         "table."},
        {"cut among the head lines", MARKER + "\nQuartz\n" + TABLE + "\n1\n2\n",
         "The calculator report \"logK.out\" ends inside the section of \"Quartz\" before its "
         "table rows."},
        {"no rows", head + "\n\n",
         "The calculator report \"logK.out\" ends inside the section of \"Quartz\" after 0 of 2 "
         "table rows."},
        {"one row of two", head + rows,
         "The calculator report \"logK.out\" ends inside the section of \"Quartz\" after 1 of 2 "
         "table rows."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(failure(c.content), c.message) << c.what;
}

// An unreadable stream throws "Cannot read" instead of returning false, and no title is written
// first.
TEST_F(ReportParser, ReportThatCannotBeReadIsAnError) {
    std::ifstream missing("/nonexistent-korvath-dir/logK.out");
    InputFile report{missing, "logK.out"};
    try {
        parse(report);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Cannot read \"logK.out\".");
    }
    EXPECT_EQ(title, "untouched");
}
