// The directive files (add/replace and molar volume) and the ion-size file, read into their
// tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "database_assembly/database_assembly_stage.h"
#include "support/stage_test.h"

namespace {

// One add/replace entry flattened to species, field and text, so a whole table can be compared
// with a single EXPECT_EQ.
struct Entry {
    std::string species;
    std::string field;
    std::string text;
    bool operator==(const Entry &other) const {
        return species == other.species && field == other.field && text == other.text;
    }
};

// GoogleTest calls this to print an Entry when a comparison fails.
void PrintTo(const Entry &e, std::ostream *os) {
    *os << "{" << ::testing::PrintToString(e.species) << ", " << ::testing::PrintToString(e.field)
        << ", " << ::testing::PrintToString(e.text) << "}";
}

// Walks add_replace_entries in the table's own order and keeps repeated keys, so an entry filed
// twice shows up twice.
std::vector<Entry> entries() {
    std::vector<Entry> list;
    for (const auto &entry : add_replace_entries)
        list.push_back({entry.first, entry.second.field, entry.second.text});
    return list;
}

using SideFileTest = StageTest;

// A directive before any species line is filed under the empty key. A species line loses its "#"
// comment, its trailing blanks and ",aq". A directive may have blanks around "::"; its field is
// the first word after them, and everything after the field is kept, comments and "\r" included. A
// repeated species or field adds entries instead of replacing them. A line with a single colon is
// a species line with no directives under it.
TEST_F(SideFileTest, DirectiveFormat) {
    write_data("addreplace-PHREEQCDAT.txt", "::-Vm 9.9\n"
                                            "# minerals\n"
                                            "Calcite   # the mineral\n"
                                            "::-Vm 1.2\n"
                                            "  ::  -analytic  1 2 3 # fixed, kept\n"
                                            "\t::-log_k\t-3.5\r\n"
                                            "\n"
                                            "CO2,aq\n"
                                            "::-Vm 2.0\n"
                                            "::-Vm 2.5 # second\n"
                                            "Gypsum# no blank before the comment\n"
                                            "::-Vm\t74.2\n"
                                            " :-Vm 0 # one colon: a species line\n"
                                            "Calcite\n"
                                            "::-llnl_gamma 4\n");
    DatabaseAssemblyStage().read_add_replace_file();
    // Keys in byte order, the entries of one key in reading order.
    EXPECT_EQ(entries(), (std::vector<Entry>{{"", "-Vm", " 9.9"},
                                             {"CO2", "-Vm", " 2.0"},
                                             {"CO2", "-Vm", " 2.5 # second"},
                                             {"Calcite", "-Vm", " 1.2"},
                                             {"Calcite", "-analytic", "  1 2 3 # fixed, kept"},
                                             {"Calcite", "-log_k", "\t-3.5\r"},
                                             {"Calcite", "-llnl_gamma", " 4"},
                                             {"Gypsum", "-Vm", "\t74.2"}}));
}

struct FrameworkCase {
    const char *name;
    int format;
    std::string file;
};

void PrintTo(const FrameworkCase &c, std::ostream *os) {
    *os << c.name;
}

class AddReplaceFileOfFramework : public SideFileTest,
                                  public ::testing::WithParamInterface<FrameworkCase> {};

// With no file present, the error names the one file of the current format. With both files
// present only that file is read, so exactly one key appears: PHREEQC_PSAT reads
// addreplace-PHREEQCDAT.txt, and both LLNL formats read addreplace.txt.
TEST_P(AddReplaceFileOfFramework, ReadsOnlyItsOwnFile) {
    set_database_format(GetParam().format);
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().read_add_replace_file(); }),
              "Cannot open the side file \"./data/" + GetParam().file + "\".");

    write_data("addreplace-PHREEQCDAT.txt", "FromPhreeqcFile\n::-Vm 1\n");
    write_data("addreplace.txt", "FromLlnlFile\n::-Vm 2\n");
    DatabaseAssemblyStage().read_add_replace_file();
    ASSERT_EQ(add_replace_entries.size(), 1u);
    EXPECT_EQ(add_replace_entries.begin()->first,
              GetParam().format == PHREEQC_PSAT ? "FromPhreeqcFile" : "FromLlnlFile");
}

// The last argument turns each case's name field into the test name.
INSTANTIATE_TEST_SUITE_P(
    Frameworks, AddReplaceFileOfFramework,
    ::testing::Values(FrameworkCase{"phreeqc", PHREEQC_PSAT, "addreplace-PHREEQCDAT.txt"},
                      FrameworkCase{"llnl_psat", LLNL_PSAT, "addreplace.txt"},
                      FrameworkCase{"llnl_isobaric", LLNL_CONSTANT_PRESSURE, "addreplace.txt"}),
    [](const ::testing::TestParamInfo<FrameworkCase> &info) { return info.param.name; });

// The molar-volume file adds to the same table after the add/replace file. Quartz keeps both of
// its -Vm entries, the one read first coming first, and nothing is replaced.
TEST_F(SideFileTest, MolarVolumeEntriesFollowThoseOfTheAddReplaceFile) {
    write_data("addreplace-PHREEQCDAT.txt", "Quartz\n::-Vm 22.0 # measured\n");
    write_data("vmcriticalpoint.txt",
               "# Minerals\nQuartz\n::-Vm\t22.688\nCalcite\n::-Vm\t36.934\n");
    // The order of these two calls fixes the order of Quartz's two entries.
    DatabaseAssemblyStage stage;
    stage.read_add_replace_file();
    stage.read_vm_critical_point_file();
    EXPECT_EQ(entries(), (std::vector<Entry>{{"Calcite", "-Vm", "\t36.934"},
                                             {"Quartz", "-Vm", " 22.0 # measured"},
                                             {"Quartz", "-Vm", "\t22.688"}}));
}

struct DirectiveFailureCase {
    const char *name;
    std::string bad_line;
    std::string problem;
};

void PrintTo(const DirectiveFailureCase &c, std::ostream *os) {
    *os << c.name;
}

class DirectiveFailure : public SideFileTest,
                         public ::testing::WithParamInterface<DirectiveFailureCase> {};

TEST_P(DirectiveFailure, NamesFileAndLine) {
    write_data("vmcriticalpoint.txt", "# Minerals\nQuartz\n" + GetParam().bad_line + "\n");
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().read_vm_critical_point_file(); }),
              "\"./data/vmcriticalpoint.txt\", line 3: " + GetParam().problem);
}

// A directive with only blanks after "::" has no field name; tab and carriage return count as
// blanks. A line holding only ",aq" groups is rejected instead of being read as an empty species.
INSTANTIATE_TEST_SUITE_P(
    Lines, DirectiveFailure,
    ::testing::Values(DirectiveFailureCase{"nothing_after_the_colons",
                                           "  ::", "the directive has no field name after \"::\"."},
                      DirectiveFailureCase{"only_blanks_after_the_colons", "::  \t\r",
                                           "the directive has no field name after \"::\"."},
                      DirectiveFailureCase{"only_aq_groups", " ,aq,aq ",
                                           "the line is blank once its \",aq\" is blanked."}),
    [](const ::testing::TestParamInfo<DirectiveFailureCase> &info) { return info.param.name; });

TEST_F(SideFileTest, MissingMolarVolumeFileIsNamed) {
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().read_vm_critical_point_file(); }),
              "Cannot open the side file \"./data/vmcriticalpoint.txt\".");
}

// Comment and blank lines are skipped, and ",aq" is dropped. The first value of a species is kept,
// so Ca+2 stays 6.0. A value is read from its leading digits: 4.5abc gives 4.5, and abc gives 0.
// Later tokens are ignored, and names are case-sensitive, so ca+2 is a separate key.
TEST_F(SideFileTest, IonSizeFile) {
    write_data("abnormal gamma.txt", "# species  ion size\n"
                                     "Ca+2    6.0\n"
                                     "CO2,aq  3.7   # neutral\n"
                                     "\n"
                                     "Ca+2    9.0\n"
                                     "Mg+2    4.5abc\n"
                                     "Fe+3    abc 7\n"
                                     "ca+2    5.5 further tokens\n");
    DatabaseAssemblyStage().read_abnormal_gamma_file();
    EXPECT_EQ(abnormal_gamma,
              (std::map<std::string, double>{
                  {"CO2", 3.7}, {"Ca+2", 6.0}, {"Fe+3", 0}, {"Mg+2", 4.5}, {"ca+2", 5.5}}));
}

struct IonSizeFailureCase {
    const char *name;
    std::string file;
    std::string message;
};

void PrintTo(const IonSizeFailureCase &c, std::ostream *os) {
    *os << c.name;
}

class IonSizeFailure : public SideFileTest,
                       public ::testing::WithParamInterface<IonSizeFailureCase> {};

// An empty file text means no file is written, which is how the missing case is set up.
TEST_P(IonSizeFailure, NamesTheFile) {
    if (!GetParam().file.empty())
        write_data("abnormal gamma.txt", GetParam().file);
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().read_abnormal_gamma_file(); }),
              GetParam().message);
}

// A trailing comment does not count as a value. Each message names the file and the line where
// reading stopped.
INSTANTIATE_TEST_SUITE_P(
    Files, IonSizeFailure,
    ::testing::Values(
        IonSizeFailureCase{"missing", "",
                           "Cannot open the side file \"./data/abnormal gamma.txt\"."},
        IonSizeFailureCase{"species_without_value", "Ca+2 6.0\nNa+   # value forgotten\n",
                           "\"./data/abnormal gamma.txt\", line 2: \"Na+\" has no ion-size value."},
        IonSizeFailureCase{"only_aq_group", "# sizes\n,aq\n",
                           "\"./data/abnormal gamma.txt\", line 2: the line is blank once its "
                           "\",aq\" is blanked."}),
    [](const ::testing::TestParamInfo<IonSizeFailureCase> &info) { return info.param.name; });

} // namespace
