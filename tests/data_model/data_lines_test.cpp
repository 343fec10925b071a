/*
 * Tests DataFileParser's two line readers, its ",aq" blanking and its valence-tag extraction. Most
 * tests are tables of cases run against InputFile objects built over in-memory streams. The reader
 * tests collect output through data_lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_model/data_file_parser.h"

// All lines that a reader hands out until its first empty result.
static std::vector<std::string> data_lines(const std::string &content, bool keep_directives) {
    std::istringstream stream(content);
    InputFile file{stream, "side.txt"};
    DataFileParser parser;
    std::vector<std::string> lines;
    // The limit of 100 reads turns a reader that never signals the end into one failure instead of
    // an endless loop.
    for (int guard = 0; guard < 100; ++guard) {
        // Seeded with text, so an empty result proves the reader cleared the line rather than
        // leaving it untouched.
        std::string line = "stale";
        if (keep_directives)
            parser.read_data_line_keep_directives(file, line);
        else
            parser.read_data_line(file, line);
        if (line.empty())
            return lines;
        lines.push_back(line);
    }
    ADD_FAILURE() << "the reader never returned an empty line";
    return lines;
}

TEST(ReadDataLine, SkipsBlankAndCommentLinesAndCutsComments) {
    struct Case {
        const char *what;
        std::string content;
        std::vector<std::string> lines;
    };
    // The rows fix that a comment is cut at '#' wherever it starts while the blanks before it
    // stay, that a carriage return survives unless a comment cut removes it, and that lines of
    // only blanks or a carriage return are skipped.
    const std::vector<Case> cases = {
        {"comment, blanks, commented data line",
         "# a comment\n  \t\nNa  Na+  # sodium\n",
         {"Na  Na+  "}},
        {"leading blanks and a tag pass unchanged",
         "   Ca  Ca+2  0.0  40.08  ::valence: 2\n",
         {"   Ca  Ca+2  0.0  40.08  ::valence: 2"}},
        {"indented comment line", "   # indented\nx\n", {"x"}},
        {"last line without a line feed", "a\nb", {"a", "b"}},
        {"carriage return kept on a line without comment", "a\r\nb # c\r\n", {"a\r", "b "}},
        {"line of a carriage return only is blank", "\r\n\r\nz\r\n", {"z\r"}},
        {"line starting with the comment after data", "x#y\n", {"x"}},
        {"empty file", "", {}},
        {"only comments", "#1\n#2", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(data_lines(c.content, false), c.lines) << c.what;
}

TEST(ReadDataLine, DirectiveLinesKeepTheirCommentOnlyWithTheKeepingReader) {
    const std::string content = "  ::-Vm 1.5 # from the fit\n"
                                "  :Vm 2 # single colon\n"
                                "Ca+2  -Vm 3 # plain\n"
                                ":\n";
    // Only the reader that keeps directives keeps a comment, and only on the "::" line; with
    // either reader, a single-colon line or a plain "-Vm" line loses its comment.
    EXPECT_EQ(
        data_lines(content, true),
        (std::vector<std::string>{"  ::-Vm 1.5 # from the fit", "  :Vm 2 ", "Ca+2  -Vm 3 ", ":"}));
    EXPECT_EQ(data_lines(content, false),
              (std::vector<std::string>{"  ::-Vm 1.5 ", "  :Vm 2 ", "Ca+2  -Vm 3 ", ":"}));
}

TEST(ReadDataLine, EmptyResultAfterTheLastLineAndCountsLines) {
    std::istringstream stream("\n# c\nfirst\n\nsecond");
    InputFile file{stream, "side.txt"};
    DataFileParser parser;
    std::string line;
    parser.read_data_line(file, line);
    EXPECT_EQ(line, "first");
    EXPECT_EQ(file.line_number, 3);
    parser.read_data_line(file, line);
    EXPECT_EQ(line, "second");
    EXPECT_EQ(file.line_number, 5);
    parser.read_data_line(file, line);
    EXPECT_EQ(line, "");
    parser.read_data_line(file, line);
    EXPECT_EQ(line, "");
}

TEST(ReadDataLine, StreamThatCannotBeReadIsAnErrorNamingTheFile) {
    std::ifstream missing("/nonexistent-korvath-dir/side file.txt");
    InputFile file{missing, "./data/side file.txt"};
    DataFileParser parser;
    std::string line;
    for (bool keep : {false, true}) {
        try {
            if (keep)
                parser.read_data_line_keep_directives(file, line);
            else
                parser.read_data_line(file, line);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error &error) {
            // The message names the InputFile's given name, not the path the stream failed to
            // open.
            EXPECT_STREQ(error.what(), "Cannot read \"./data/side file.txt\".");
        }
    }
}

TEST(BlankAqSuffix, EveryCommaAqBecomesThreeBlanks) {
    struct Case {
        std::string text;
        std::string blanked;
    };
    // Only lowercase ",aq" is blanked, and the length is kept. In ",,aqaq" the match starts at the
    // second comma, and the remaining "aq" has no comma before it.
    const std::vector<Case> cases = {
        {"CO2,aq", "CO2   "},
        {"A,aq,aq", "A      "},
        {"1.0 SiO2,aq + 2 H2O", "1.0 SiO2    + 2 H2O"},
        {"CO2,AQ", "CO2,AQ"},
        {",a", ",a"},
        {",,aqaq", ",   aq"},
        {"", ""},
    };
    DataFileParser parser;
    for (const Case &c : cases) {
        std::string text = c.text;
        parser.blank_aq_suffix(text);
        EXPECT_EQ(text, c.blanked) << "text [" << c.text << "]";
    }
}

TEST(TakeValenceTag, ReadsTheNumberAndCutsTheTagOff) {
    struct Case {
        std::string line;
        double valence;
        std::string rest;
    };
    // The number after the tag is read past leading blanks, ignoring trailing text, while a broken
    // one such as "1e" or "+" reads as 0. The tag and everything after it are cut, keeping the
    // blank before the tag, and with two tags only the first is read.
    const std::vector<Case> cases = {
        {"Ca  Ca+2  0.0 ::valence: 2", 2, "Ca  Ca+2  0.0 "},
        {"Ca  Ca+2 ::valence:2 ", 2, "Ca  Ca+2 "},
        {"Fe ::valence:+2.0(ferrous)", 2, "Fe "},
        {"S ::valence:-2", -2, "S "},
        {"X ::valence:1e", 0, "X "},
        {"X ::valence:+", 0, "X "},
        {"X ::valence:abc", 0, "X "},
        {"X ::valence:\t 3.5e1 x", 35, "X "},
        {"X ::valence: 2\r", 2, "X "},
        {"::valence:4 ::valence:5", 4, ""},
    };
    std::istringstream stream;
    InputFile source{stream, "master.txt", 3};
    DataFileParser parser;
    for (const Case &c : cases) {
        std::string line = c.line;
        EXPECT_EQ(parser.take_valence_tag(line, source), c.valence) << "line [" << c.line << "]";
        EXPECT_EQ(line, c.rest) << "line [" << c.line << "]";
    }
}

TEST(TakeValenceTag, MissingTagOrValueNamesTheLineAndLeavesItAlone) {
    struct Case {
        std::string line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Na  Na+  0.0", "\"./data/master.txt\", line 12: the line has no \"::valence:\" tag."},
        {"Na  Na+ ::valence 1",
         "\"./data/master.txt\", line 12: the line has no \"::valence:\" tag."},
        {"Na  Na+ ::valence:",
         "\"./data/master.txt\", line 12: the \"::valence:\" tag has no value."},
        {"Na  Na+ ::valence: \t\r",
         "\"./data/master.txt\", line 12: the \"::valence:\" tag has no value."},
    };
    std::istringstream stream;
    // The 12 given to InputFile is the line number the messages quote; "::valence" without its
    // colon counts as no tag.
    InputFile source{stream, "./data/master.txt", 12};
    DataFileParser parser;
    for (const Case &c : cases) {
        std::string line = c.line;
        try {
            parser.take_valence_tag(line, source);
            ADD_FAILURE() << "no error for [" << c.line << "]";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(error.what(), c.message);
        }
        // A failing call must leave the line exactly as it was.
        EXPECT_EQ(line, c.line);
    }
}
