/*
 * Tests how DataFileParser::read_reaction_entry reads entries from a reaction list. Each entry has
 * a name line, a line of four counts, coefficient and species lines, and a separator line.
 * read_entries calls the reader until it returns false and collects the three outputs of each
 * call. The table test checks the kind chosen from the counts and the reaction text built from
 * signed coefficients. It also checks the skipping of a 16-line documentation header and where
 * reading stops. Further tests cover CR LF input, a stream that cannot be read, and the error
 * messages for malformed entries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_model/data_file_parser.h"

// Holds the reader's three outputs for one entry. operator== and operator<< let EXPECT_EQ compare
// whole vectors of entries and print both sides on a mismatch.
struct Entry {
    std::string name;
    std::string reaction;
    int kind;
    bool operator==(const Entry &other) const {
        return name == other.name && reaction == other.reaction && kind == other.kind;
    }
};

static std::ostream &operator<<(std::ostream &out, const Entry &entry) {
    return out << "{" << entry.name << " | " << entry.reaction << " | " << entry.kind << "}";
}

// Every entry up to the first false result, as the reaction-list reader calls the reader.
static std::vector<Entry> read_entries(const std::string &content) {
    std::istringstream stream(content);
    // The path given here is the one the error messages quote, as the expected texts in
    // MalformedEntriesNameTheFileLineAndEntry show.
    InputFile input{stream, "./data/rxn.dat"};
    DataFileParser parser;
    std::vector<Entry> entries;
    // The cap of 100 calls turns a reader that never returns false into a test failure instead of
    // an endless loop.
    for (int guard = 0; guard < 100; ++guard) {
        // Each call gets fresh outputs, so a value the reader does not write shows as empty text
        // or the aqueous kind, not as the previous entry's value.
        Entry entry{"", "", AQUEOUS_REACTION};
        if (!parser.read_reaction_entry(input, entry.name, entry.reaction, entry.kind))
            return entries;
        entries.push_back(entry);
    }
    ADD_FAILURE() << "the reader never returned false";
    return entries;
}

// Two complete entries that later cases join; each ends in its separator line, so a following
// entry starts on the very next line.
static const std::string QUARTZ = "Quartz\n1 1 0 0\n-1.0 Quartz\n1.0 SiO2,aq\n------\n";
static const std::string HYDROXIDE = "OH-\n0 3 0 0\n-1 H2O\n1 OH-\n1 H+\n------\n";

static const std::string HEADER = "  Line 1: name of the reaction\n"
                                  "  Line 2: the four counts\n"
                                  "  3\n  4\n  5\n  6\n  7\n  8\n  9\n  10\n  11\n  12\n  13\n"
                                  "  14\n  15\n  16\n";

// The kind follows the counts: a nonzero third count gives a gas, otherwise a nonzero first count
// gives a mineral, otherwise an aqueous species. A mineral or gas name stands alone on the left
// and an aqueous name first on the right. The line naming the entry itself adds no term.
TEST(ReadReactionEntry, WorkedExamplesAndKinds) {
    struct Case {
        const char *what;
        std::string content;
        std::vector<Entry> entries;
    };
    // Negative coefficients go left and others right, written as magnitudes with four decimals, so
    // "-0.5 Y" gives "0.5000 Y" and "-0.0 Z" goes right as "0.0000 Z". ",aq" becomes three blanks
    // that stay inside the text, giving "SiO2    + ". A blank name line makes the reader return
    // false.
    const std::vector<Case> cases = {
        {"mineral", QUARTZ, {{"Quartz", "Quartz = 1.0000 SiO2", MINERAL_REACTION}}},
        {"aqueous species", HYDROXIDE, {{"OH-", "1.0000 H2O = OH- + 1.0000 H+", AQUEOUS_REACTION}}},
        {"two entries",
         QUARTZ + HYDROXIDE,
         {{"Quartz", "Quartz = 1.0000 SiO2", MINERAL_REACTION},
          {"OH-", "1.0000 H2O = OH- + 1.0000 H+", AQUEOUS_REACTION}}},
        {"gas whatever its first count",
         "CO2(g)\n1 0 1 0\n-1 CO2(g)\n1 CO2,aq\n---\n",
         {{"CO2(g)", "CO2(g) = 1.0000 CO2", GAS_REACTION}}},
        {"aqueous whatever its second and fourth counts",
         "X\n0 1 0 1\n-0.5 Y\n1 X\n---\n",
         {{"X", "0.5000 Y = X", AQUEOUS_REACTION}}},
        {"mineral name not among its reactants",
         "Calcite\n1 2 0 0\n-1 H+\n1 Ca+2\n1 HCO3-\n---\n",
         {{"Calcite", "Calcite + 1.0000 H+ = 1.0000 Ca+2 + 1.0000 HCO3-", MINERAL_REACTION}}},
        {"aqueous name not among its products",
         "CaHCO3+\n0 2 0 0\n-1 Ca+2\n1 HCO3-\n---\n",
         {{"CaHCO3+", "1.0000 Ca+2 = CaHCO3+ + 1.0000 HCO3-", AQUEOUS_REACTION}}},
        {"aqueous name with ,aq",
         "CO2,aq\n0 3 0 0\n1 CO2,aq\n-1 HCO3-\n-1 H+\n---\n",
         {{"CO2", "1.0000 HCO3- + 1.0000 H+ = CO2", AQUEOUS_REACTION}}},
        {",aq in the middle leaves its blanks",
         "Quartz\n1 2 0 0\n-1 Quartz\n1 SiO2,aq\n2 H2O\n---\n",
         {{"Quartz", "Quartz = 1.0000 SiO2    + 2.0000 H2O", MINERAL_REACTION}}},
        {"duplicates on one side: the first line wins",
         "Q\n1 2 0 0\n-1 Q\n2 Y\n3 Y\n---\n",
         {{"Q", "Q = 2.0000 Y", MINERAL_REACTION}}},
        {"a species on both sides",
         "Q\n1 1 0 0\n-1 H2O\n0.25 H2O\n---\n",
         {{"Q", "Q + 1.0000 H2O = 0.2500 H2O", MINERAL_REACTION}}},
        {"zero coefficient on the product side",
         "Q\n1 1 0 0\n0 Z\n1.5 Y\n---\n",
         {{"Q", "Q = 0.0000 Z + 1.5000 Y", MINERAL_REACTION}}},
        {"minus zero is a zero coefficient",
         "Q\n1 2 0 0\n-0.0 Z\n-1 Q\n-0 W\n---\n",
         {{"Q", "Q = 0.0000 Z + 0.0000 W", MINERAL_REACTION}}},
        {"coefficient that is no number: 0 and no species",
         "Q\n1 3 0 0\n-1 Q\nabc SiO2\n1 H2O\n---\n",
         {{"Q", "Q = 0.0000  + 1.0000 H2O", MINERAL_REACTION}}},
        {"a blank coefficient line adds no term",
         "Q\n1 1 0 0\n \n1 Y\n---\n",
         {{"Q", "Q = 1.0000 Y", MINERAL_REACTION}}},
        {"words after the name, counts and species are ignored",
         "  Quartz  SiO2 alpha\n1 1 0 0  counts\n-1 Quartz  x\n1 SiO2,aq  y\n---\n",
         {{"Quartz", "Quartz = 1.0000 SiO2", MINERAL_REACTION}}},
        {"last entry without its separator",
         QUARTZ + "OH-\n0 2 0 0\n-1 H2O\n1 OH-",
         {{"Quartz", "Quartz = 1.0000 SiO2", MINERAL_REACTION},
          {"OH-", "1.0000 H2O = OH-", AQUEOUS_REACTION}}},
        {"documentation header",
         HEADER + QUARTZ,
         {{"Quartz", "Quartz = 1.0000 SiO2", MINERAL_REACTION}}},
        {"documentation header at a later entry boundary",
         QUARTZ + HEADER + HYDROXIDE,
         {{"Quartz", "Quartz = 1.0000 SiO2", MINERAL_REACTION},
          {"OH-", "1.0000 H2O = OH- + 1.0000 H+", AQUEOUS_REACTION}}},
        {"documentation header with no entry after it", HEADER, {}},
        {"empty file", "", {}},
        {"blank first line", " \t\r\n" + QUARTZ, {}},
        {"blank line between entries ends the reading",
         QUARTZ + "\n" + HYDROXIDE,
         {{"Quartz", "Quartz = 1.0000 SiO2", MINERAL_REACTION}}},
    };
    // The case name is printed with each mismatch, so a failure shows which case broke.
    for (const Case &c : cases)
        EXPECT_EQ(read_entries(c.content), c.entries) << c.what;
}

// Replacing every line feed with CR LF must change nothing: the header is still skipped and both
// entries read the same.
TEST(ReadReactionEntry, CarriageReturnsReadLikeLineFeeds) {
    std::string crlf;
    for (char c : HEADER + QUARTZ + HYDROXIDE)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(read_entries(crlf), read_entries(HEADER + QUARTZ + HYDROXIDE));
    EXPECT_EQ(read_entries(crlf).size(), 2u);
}

TEST(ReadReactionEntry, ShortHeaderSwallowsTheStartOfTheFirstEntry) {
    // A header of 11 lines: the 16th line after its first is the name line of the second entry.
    std::string header = "Line 1: name\n";
    for (int i = 2; i <= 11; ++i)
        header += "text " + std::to_string(i) + "\n";
    EXPECT_EQ(read_entries(header + QUARTZ + HYDROXIDE),
              (std::vector<Entry>{{"OH-", "1.0000 H2O = OH- + 1.0000 H+", AQUEOUS_REACTION}}));
}

// A blank name line makes the reader return false before it writes any output, so the caller's
// values survive.
TEST(ReadReactionEntry, FalseLeavesTheOutputsUntouched) {
    std::istringstream stream("\nQuartz\n");
    InputFile input{stream, "rxn.dat"};
    DataFileParser parser;
    std::string name = "n", reaction = "r";
    int kind = 7;
    EXPECT_FALSE(parser.read_reaction_entry(input, name, reaction, kind));
    EXPECT_EQ(name, "n");
    EXPECT_EQ(reaction, "r");
    EXPECT_EQ(kind, 7);
}

TEST(ReadReactionEntry, FileThatCannotBeOpenedYieldsNoEntry) {
    // A path in a directory that does not exist leaves the stream failed. The reader then reports
    // no entry instead of throwing.
    std::ifstream missing("/nonexistent-korvath-dir/rxn.dat");
    InputFile input{missing, "./data/rxn.dat"};
    DataFileParser parser;
    std::string name, reaction;
    int kind = AQUEOUS_REACTION;
    EXPECT_FALSE(parser.read_reaction_entry(input, name, reaction, kind));
}

// Each error names the file, the line where the bad entry starts and the entry's name. Count-line
// errors also give the count line, one past the name line.
TEST(ReadReactionEntry, MalformedEntriesNameTheFileLineAndEntry) {
    const std::string where = "\"./data/rxn.dat\", line 7: the reaction entry ";
    struct Case {
        const char *what;
        std::string entry;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"three counts", "Q\n1 1 0\n-1 Q\n1 A\n---\n",
         where + "\"Q\" needs four non-negative whole numbers on its count line, line 8."},
        {"negative count", "Q\n1 -1 0 0\n-1 Q\n1 A\n---\n",
         where + "\"Q\" needs four non-negative whole numbers on its count line, line 8."},
        {"fractional count", "Q\n1.5 1 0 0\n-1 Q\n1 A\n---\n",
         where + "\"Q\" needs four non-negative whole numbers on its count line, line 8."},
        {"words for counts", "Q\na b c d\n-1 Q\n1 A\n---\n",
         where + "\"Q\" needs four non-negative whole numbers on its count line, line 8."},
        {"blank count line", "Q\n\n-1 Q\n1 A\n---\n",
         where + "\"Q\" needs four non-negative whole numbers on its count line, line 8."},
        {"mineral without a product", "Q\n1 1 0 0\n-1 Q\n-2 A\n---\n",
         where + "\"Q\" has no product to write after \"=\"."},
        {"gas with only its own term", "G(g)\n0 0 1 0\n-1 G(g)\n---\n",
         where + "\"G(g)\" has no product to write after \"=\"."},
        {"aqueous species without a reactant", "OH-\n0 2 0 0\n1 OH-\n1 H+\n---\n",
         where + "\"OH-\" has no reactant to write before \"=\"."},
        {"all counts 0", "X\n0 0 0 0\n---\n",
         where + "\"X\" has no reactant to write before \"=\"."},
        {"cut off among the coefficient lines", "Q\n1 2 0 0\n-1 Q\n",
         where + "\"Q\" is cut off by the end of the file."},
        {"cut off before the count line", "Q\n",
         where + "\"Q\" is cut off by the end of the file."},
    };
    // A good entry of six lines first, so that the bad one starts on line 7.
    const std::string before = "A\n1 2 0 0\n-1 A\n1 B\n1 C\n---\n";
    for (const Case &c : cases) {
        try {
            read_entries(before + c.entry);
            // Reached only when the reader accepted a malformed entry without throwing.
            ADD_FAILURE() << "no error: " << c.what;
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
}
