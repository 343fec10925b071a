/*
 * Tests the generator that reads `./data/tervsrc.dat` and writes the molar-volume side file
 * `./data/vmcriticalpoint.txt`. Each helper builds a scratch directory and seeds it with a source
 * file and an old side file. It then moves into that directory with InDirectory, runs
 * `write_vm_critical_point_file` and moves back. Successful runs must leave exactly the source and
 * the new side file. Failed runs must throw a `runtime_error` whose message is compared, and leave
 * the old side file untouched with no `.tmp` beside it. The cases pin down fixed columns, scaling,
 * name trimming, section ends and every error text.
 */
#include "database_assembly/vm_critical_point_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/scratch_run.h"
#include "support/source_data_fixture.h"

namespace fs = std::filesystem;

// Seeded before each run so that a successful run visibly replaces it and a failing run can be
// checked to have left it byte for byte.
static const std::string OLD_SIDE_FILE = "\n# old side file\n\nQuartz\n::-Vm\t1.0000\n";

// The generator works on ./data/ of the current directory.
class InDirectory {
  public:
    // `previous` is initialised before the body changes directory, so it records the directory to
    // return to. The destructor restores it also when the generator throws inside a try block.
    explicit InDirectory(const std::string &path) : previous(fs::current_path()) {
        fs::current_path(path);
    }
    ~InDirectory() { fs::current_path(previous); }

  private:
    fs::path previous;
};

// `directory_iterator` gives no fixed order, so the names are sorted before being compared with a
// sorted expected list.
static std::vector<std::string> data_files(const ScratchDir &work) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(work.file("data")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the generator over the given source text and returns the side file it wrote. The inner
// scope returns to the original directory before the checks and before the scratch directory goes
// away.
static std::string generate(const std::string &source) {
    ScratchDir work;
    work.write("data/tervsrc.dat", source);
    work.write("data/vmcriticalpoint.txt", OLD_SIDE_FILE);
    {
        InDirectory here(work.path());
        write_vm_critical_point_file();
    }
    // Exactly these two names prove that the temporary file was renamed away and nothing else was
    // created.
    EXPECT_EQ(data_files(work), (std::vector<std::string>{"tervsrc.dat", "vmcriticalpoint.txt"}));
    return work.read("data/vmcriticalpoint.txt");
}

// The message of a run, "no error" when it succeeds.
static std::string generator_message(const ScratchDir &work) {
    // Only `std::runtime_error` is caught here. Any other exception leaves this helper and fails
    // the calling test.
    try {
        InDirectory here(work.path());
        write_vm_critical_point_file();
    } catch (const std::runtime_error &error) {
        return error.what();
    }
    return "no error";
}

// The message of a failed run; the old side file must be left as it was, with no temporary
// file beside it.
static std::string generate_error(const ScratchDir &work) {
    // Rewritten before every run, so the check below sees whether this particular run touched it.
    work.write("data/vmcriticalpoint.txt", OLD_SIDE_FILE);
    std::string message = generator_message(work);
    EXPECT_EQ(work.read("data/vmcriticalpoint.txt"), OLD_SIDE_FILE);
    EXPECT_FALSE(work.exists("data/vmcriticalpoint.txt.tmp"));
    return message;
}

// Overload for tests that only need a source file. `data/` is created by writing `tervsrc.dat`
// there.
static std::string generate_error(const std::string &source) {
    ScratchDir work;
    work.write("data/tervsrc.dat", source);
    return generate_error(work);
}

// Worked values: mineral 22.688 becomes 226.8800 (times ten). Na+ 41.84, -4.184, 8.368, 0.4184 and
// 20.92 divided by 4.184 give 10, -1, 2, 0.1 and 5. SiO2,aq 1 to 5 over 4.184 give 0.2390 to
// 1.1950. Gases get a name line only.
TEST(VmCriticalPointFile, WritesEverySectionInFileOrder) {
    SourceRecords records;
    records.section_1 = mineral_record(first_line("Quartz", "SiO2"), mineral_line_4("    22.688")) +
                        mineral_record(first_line("Corundum", "Al2O3"), mineral_line_4("25.575"));
    records.section_2 =
        mineral_record(first_line("Calcite", "CaCO3"), mineral_line_4("    36.934"), 8);
    records.section_3 =
        mineral_record(first_line("Albite", "NaAlSi3O8"), mineral_line_4("   100.07"), 8) +
        mineral_record(first_line("Microcline", "KAlSi3O8"), mineral_line_4("   108.74"), 8);
    records.gases = gas_record(first_line("CO2,g", "CO2")) + gas_record(first_line("O2,g", "O2"));
    records.aqueous = aqueous_record(first_line("Na+", "Na(+1)"),
                                     aqueous_line_5("41.84", "-4.184", "8.368", "0.4184"),
                                     aqueous_line_6("20.92")) +
                      aqueous_record(first_line("SiO2,aq", "Si(+4)O(-2)2"),
                                     aqueous_line_5("1", "2", "3", "4"), aqueous_line_6("5"));
    EXPECT_EQ(generate(source_file(records)),
              side_file("Quartz\n::-Vm\t226.8800\nCorundum\n::-Vm\t255.7500\n",
                        "Calcite\n::-Vm\t369.3400\n",
                        "Albite\n::-Vm\t1000.7000\nMicrocline\n::-Vm\t1087.4000\n", "CO2,g\nO2,g\n",
                        "Na+\n::-Vm\t10.0000\t-1.0000\t2.0000\t0.1000\t5.0000\n"
                        "SiO2,aq\n::-Vm\t0.2390\t0.4780\t0.7170\t0.9560\t1.1950\n"));
}

// A source with all five sections empty still yields a complete side file of headings.
TEST(VmCriticalPointFile, EmptySectionsGiveTheirHeadingsOnly) {
    EXPECT_EQ(generate(source_file(SourceRecords())), side_file("", "", "", "", ""));
}

// The field is the 10 characters from index 42. "1234567890123" is read as "1234567890", giving
// 12345678900.0000. Text that is not wholly a number, after blanks and a trailing carriage return,
// gives 0, and so does a number beyond the double range.
TEST(VmCriticalPointFile, MineralValueIsTenTimesTheFieldAtColumn42) {
    struct Case {
        std::string line_4, value;
    } cases[] = {
        {mineral_line_4("    22.688"), "226.8800"},
        {mineral_line_4("22.688    ") + " 99.9 not read", "226.8800"},
        {mineral_line_4(""), "0.0000"}, // exactly 42 characters
        {mineral_line_4("   abc    "), "0.0000"},
        {mineral_line_4("          "), "0.0000"},
        {mineral_line_4("12.5x"), "0.0000"},
        {mineral_line_4("    1.5e1"), "150.0000"},
        {mineral_line_4("   -3.2\r"), "-32.0000"},
        {mineral_line_4("1234567890123"), "12345678900.0000"},
        {mineral_line_4("1e99999"), "0.0000"},            // beyond the range of a double
        {mineral_line_4("2.2688e+01") + "9", "226.8800"}, // the field fills its 10 columns
    };
    for (const Case &c : cases) {
        SourceRecords records;
        records.section_1 = mineral_record(first_line("Quartz", "SiO2"), c.line_4);
        EXPECT_EQ(generate(source_file(records)),
                  side_file("Quartz\n::-Vm\t" + c.value + "\n", "", "", "", ""))
            << "line 4: " << c.line_4;
    }
}

TEST(VmCriticalPointFile, AqueousValuesAreTheFiveFieldsOver4184) {
    struct Case {
        std::string line_5, line_6, values;
    } cases[] = {
        {aqueous_line_5("41.84", "-4.184", "8.368", "0.4184"), aqueous_line_6("20.92"),
         "10.0000\t-1.0000\t2.0000\t0.1000\t5.0000"},
        // exactly 37 characters: the fourth field is empty
        {aqueous_line_5("41.84", "4.184", "4.184", "").substr(0, 37), aqueous_line_6("4.184"),
         "10.0000\t1.0000\t1.0000\t0.0000\t1.0000"},
        // 40 characters: the fourth field is "4.1"
        {aqueous_line_5("41.84", "4.184", "4.184", "4.184000").substr(0, 40),
         aqueous_line_6("4.184"), "10.0000\t1.0000\t1.0000\t0.9799\t1.0000"},
        // exactly 26 characters: the fifth field is empty
        {aqueous_line_5("41.84", "4.184", "4.184", "4.184"), aqueous_line_6(""),
         "10.0000\t1.0000\t1.0000\t1.0000\t0.0000"},
        // every field filled to its last column, and text right after the last
        {aqueous_line_5("4.18400000000e1", "4.184000e+0", "-4.18400e+0", "4.184000e+1") + "9",
         aqueous_line_6("8.368000e+0") + "9", "10.0000\t1.0000\t-1.0000\t10.0000\t2.0000"},
        {aqueous_line_5("text", "", "1-2", "4.184\r"), aqueous_line_6("x") + "\r",
         "0.0000\t0.0000\t0.0000\t1.0000\t0.0000"},
    };
    for (const Case &c : cases) {
        SourceRecords records;
        records.aqueous = aqueous_record(first_line("Na+", "Na(+1)"), c.line_5, c.line_6);
        EXPECT_EQ(generate(source_file(records)),
                  side_file("", "", "", "", "Na+\n::-Vm\t" + c.values + "\n"))
            << "line 5: " << c.line_5 << "\nline 6: " << c.line_6;
    }
}

// "Name longer than twenty-one" keeps exactly 21 characters, "Name longer than twen", before
// trimming. Blanks, tabs and carriage returns are trimmed from both ends. An empty name still
// yields its record. The same first line is used for a mineral and a gas to show both sections
// name alike.
TEST(VmCriticalPointFile, NameIsTheFirst21CharactersTrimmed) {
    struct Case {
        std::string line_1, name;
    } cases[] = {
        {first_line("Quartz", "SiO2"), "Quartz"},
        {"   Magnesite         MgCO3   ", "Magnesite"},
        {"Ab", "Ab"},
        {"  Calcite \t\r", "Calcite"},
        {"Name longer than twenty-one", "Name longer than twen"},
        {"", ""},
        {" \t ", ""},
    };
    for (const Case &c : cases) {
        SourceRecords records;
        records.section_1 = mineral_record(c.line_1, mineral_line_4("1.0"));
        records.gases = gas_record(c.line_1);
        EXPECT_EQ(generate(source_file(records)),
                  side_file(c.name + "\n::-Vm\t10.0000\n", "", "", c.name + "\n", ""))
            << "line 1: " << c.line_1;
    }
}

// The separator is passed to `source_file` for every section. A match anywhere on the line counts,
// including 80 asterisks, text on both sides, or a trailing carriage return.
TEST(VmCriticalPointFile, AnyLineHoldingFiftyFiveAsterisksClosesASection) {
    for (const std::string &separator : {SEPARATOR_55, std::string(80, '*'),
                                         "  end " + SEPARATOR_55 + " end", SEPARATOR_55 + "\r"})
        EXPECT_EQ(generate(source_file(
                      {mineral_record(first_line("Quartz", "SiO2"), mineral_line_4("    22.688")),
                       "", "", gas_record(first_line("CO2,g", "CO2")), ""},
                      separator)),
                  side_file("Quartz\n::-Vm\t226.8800\n", "", "", "CO2,g\n", ""))
            << "separator: " << separator;
}

TEST(VmCriticalPointFile, FiftyFourAsterisksOrAsterisksInsideARecordCloseNothing) {
    SourceRecords records;
    records.section_1 =
        mineral_record(std::string(54, '*'), mineral_line_4("1.0")) +
        mineral_record(first_line("Quartz", "SiO2"), mineral_line_4("    22.688") + SEPARATOR_55);
    records.gases = first_line("CO2,g", "CO2") + "\n" + SEPARATOR_55 + "\n1\n2\n3\n4\n";
    EXPECT_EQ(generate(source_file(records)),
              side_file("*********************\n::-Vm\t10.0000\nQuartz\n::-Vm\t226.8800\n", "", "",
                        "CO2,g\n", ""));
}

// The blank line holds only space, tab and carriage return and still ends the section, so the
// short record after it is never parsed.
TEST(VmCriticalPointFile, AqueousSectionEndsAtABlankLineOrTheEndOfTheFile) {
    SourceRecords records;
    records.aqueous = aqueous_record(first_line("Na+", "Na(+1)"),
                                     aqueous_line_5("41.84", "", "", ""), aqueous_line_6(""));
    const std::string expected =
        side_file("", "", "", "", "Na+\n::-Vm\t10.0000\t0.0000\t0.0000\t0.0000\t0.0000\n");

    // What follows the blank line would be a record too short to read.
    EXPECT_EQ(generate(source_file(records, SEPARATOR_55, " \t\r\nK+\n1\n2\n3\nshort\n")),
              expected);
    std::string source = source_file(records);
    // Dropping the blank line and the text after it makes the file end right after the record,
    // which must give the same output.
    EXPECT_EQ(generate(source.substr(0, source.size() - std::string("\nnot read\n").size())),
              expected);
}

TEST(VmCriticalPointFile, RecordLineTooShortForItsFieldFails) {
    const std::string too_short[][3] = {
        // mineral line 4, aqueous line 5, aqueous line 6
        {mineral_line_4("").substr(0, 41), aqueous_line_5("1", "2", "3", "4"), aqueous_line_6("5")},
        {mineral_line_4("1"), aqueous_line_5("1", "2", "3", "").substr(0, 36), aqueous_line_6("5")},
        {mineral_line_4("1"), aqueous_line_5("1", "2", "3", "4"), aqueous_line_6("").substr(0, 25)},
    };
    for (const auto &lines : too_short) {
        SourceRecords records;
        records.section_2 = mineral_record(first_line("Calcite", "CaCO3"), lines[0], 8);
        records.aqueous = aqueous_record(first_line("Na+", "Na(+1)"), lines[1], lines[2]);
        EXPECT_EQ(generate_error(source_file(records)), "basic_string::substr");
    }
}

// Writing `other.txt` creates `data/` without a source file, so only the open can fail. "do NOT"
// shows that the heading is matched case-sensitively, and an empty source has no heading at all.
TEST(VmCriticalPointFile, SourceFileMissingOrWithoutHeadingFails) {
    ScratchDir work;
    work.write("data/other.txt", "");
    EXPECT_EQ(generate_error(work), "Cannot open the source data file \"./data/tervsrc.dat\".");

    std::string source = small_source_file();
    source.replace(source.find("do not undergo"), 6, "do NOT");
    EXPECT_EQ(generate_error(source),
              "The source data file \"./data/tervsrc.dat\" has no line "
              "holding \"minerals that do not undergo phase transitions\".");
    EXPECT_EQ(generate_error(""), "The source data file \"./data/tervsrc.dat\" has no line "
                                  "holding \"minerals that do not undergo phase transitions\".");
}

// `first_lines` keeps the first n lines. Each cut lands inside a section and must name the line
// count and that section's title.
TEST(VmCriticalPointFile, SourceFileCutOffInsideASectionFails) {
    const std::string source = small_source_file();
    ASSERT_EQ(generate(source), small_side_file());
    // Lines of the small file: header 2, section 1 records 4-10, its separator 11, section 2
    // 14-21, separator 22, section 3 25-32, separator 33, gases 39-44, separator 45, aqueous
    // 48-53, blank line 54.
    struct Case {
        // Number of source lines kept.
        int lines;
        // Title of the section the cut falls in.
        std::string section;
    } cases[] = {
        {2, "minerals that do not undergo phase transitions"},
        {6, "minerals that do not undergo phase transitions"},
        {10, "minerals that do not undergo phase transitions"},
        {21, "minerals that use Landau theory"},
        {30, "minerals that use Bragg-Williams theory"},
        {35, "gases"},
        {44, "gases"},
        {46, "aqueous species"},
        {50, "aqueous species"},
        {52, "aqueous species"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(generate_error(first_lines(source, c.lines)),
                  "The source data file \"./data/tervsrc.dat\" ends after line " +
                      std::to_string(c.lines) + ", inside its section of " + c.section + ".");
    // At a record's start the end of the file closes the aqueous section.
    EXPECT_EQ(generate(first_lines(source, 47)),
              side_file("Quartz\n::-Vm\t226.8800\n", "Calcite\n::-Vm\t369.3400\n",
                        "Albite\n::-Vm\t1000.7000\n", "CO2,g\n", ""));
    // Cutting at 47 succeeds while 46 fails, and 53 gives the full result without the blank line.
    // So end-of-file closes the aqueous section only where a record would start.
    EXPECT_EQ(generate(first_lines(source, 53)), small_side_file());
}

// A directory at the `.tmp` path blocks creating the temporary file. A non-empty directory at the
// side file's name blocks the rename, and the temporary must then be removed. `generator_message`
// is called directly because `generate_error` would rewrite the side file and test for the `.tmp`
// path itself.
TEST(VmCriticalPointFile, SideFileThatCannotBeWrittenFails) {
    ScratchDir blocked_temp;
    blocked_temp.write("data/tervsrc.dat", small_source_file());
    blocked_temp.write("data/vmcriticalpoint.txt", OLD_SIDE_FILE);
    fs::create_directories(blocked_temp.file("data/vmcriticalpoint.txt.tmp"));
    EXPECT_EQ(generator_message(blocked_temp),
              "Cannot write the side file \"./data/vmcriticalpoint.txt\": "
              "\"./data/vmcriticalpoint.txt.tmp\" cannot be created.");
    EXPECT_EQ(blocked_temp.read("data/vmcriticalpoint.txt"), OLD_SIDE_FILE);

    ScratchDir blocked_name;
    blocked_name.write("data/tervsrc.dat", small_source_file());
    blocked_name.write("data/vmcriticalpoint.txt/kept", "kept\n");
    EXPECT_EQ(generator_message(blocked_name),
              "Cannot write the side file \"./data/vmcriticalpoint.txt\": "
              "\"./data/vmcriticalpoint.txt.tmp\" cannot be renamed to it.");
    EXPECT_EQ(blocked_name.read("data/vmcriticalpoint.txt/kept"), "kept\n");
    EXPECT_FALSE(blocked_name.exists("data/vmcriticalpoint.txt.tmp"));
}
