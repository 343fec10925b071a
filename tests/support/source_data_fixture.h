// Small source data files in the layout the molar-volume side file generator walks, built
// record by record, and the side file text expected from them.
#pragma once

#include <string>
#include <vector>

inline const std::string SEPARATOR_55(55, '*');

// The text padded with blanks to the width (never cut).
inline std::string pad(const std::string &text, size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// A first line: the name in columns 0-20, the formula after.
inline std::string first_line(const std::string &name, const std::string &formula) {
    return pad(name, 21) + formula;
}

// Line 4 of a mineral record: the molar volume field starts at column 42.
inline std::string mineral_line_4(const std::string &field) {
    return pad("   -123.45     6.789   -2.5", 42) + field;
}

// A mineral record of 7 (section 1) or 8 lines (sections 2 and 3).
inline std::string mineral_record(const std::string &line_1, const std::string &line_4,
                                  int lines = 7) {
    std::string record = line_1 + "\n ref: line 2\n   1.0 2.0 3.0\n" + line_4 + "\n";
    for (int i = 5; i <= lines; ++i)
        record += "   0.0 0.0 line " + std::to_string(i) + "\n";
    return record;
}

inline std::string gas_record(const std::string &line_1) {
    return line_1 + "\n ref: gas\n   1.0\n   2.0\n   3.0\n   4.0\n";
}

// Line 5 of an aqueous record from its four fields (widths 15, 11, 11, 11).
inline std::string aqueous_line_5(const std::string &a, const std::string &b, const std::string &c,
                                  const std::string &d) {
    return pad(a, 15) + pad(b, 11) + pad(c, 11) + pad(d, 11);
}

// Line 6 of an aqueous record: its field starts at column 26.
inline std::string aqueous_line_6(const std::string &e) {
    return pad("   1.5   2.5", 26) + e;
}

inline std::string aqueous_record(const std::string &line_1, const std::string &line_5,
                                  const std::string &line_6) {
    return line_1 + "\n ref: aqueous\n   -1000.0\n   -2000.0\n" + line_5 + "\n" + line_6 + "\n";
}

// The records of the five sections, each a run of whole record texts.
struct SourceRecords {
    std::string section_1, section_2, section_3, gases, aqueous;
};

// A whole source file. Every section closes with the separator line; the aqueous section with
// the given end text (a blank line by default), after which comes text that must never be read.
inline std::string source_file(const SourceRecords &records,
                               const std::string &separator = SEPARATOR_55,
                               const std::string &aqueous_end = "\n") {
    return "preamble: thermodynamic data\n"
           "* minerals that do not undergo phase transitions *\n"
           " column heads\n" +
           records.section_1 + separator + "\n" + " Landau heading 1\n Landau heading 2\n" +
           records.section_2 + separator + "\n" + " Bragg-Williams 1\n Bragg-Williams 2\n" +
           records.section_3 + separator + "\n" + " gas 1\n gas 2\n gas 3\n gas 4\n gas 5\n" +
           records.gases + separator + "\n" + " aqueous 1\n aqueous 2\n" + records.aqueous +
           aqueous_end + "not read\n";
}

// The side file expected from the name and value lines of each section.
inline std::string side_file(const std::string &section_1, const std::string &section_2,
                             const std::string &section_3, const std::string &gases,
                             const std::string &aqueous) {
    return "\n# minerals that do not undergo phase transitions\n\n" + section_1 +
           "\n# minerals that using Landau theory\n\n" + section_2 +
           "\n# minerals that use Bragg-Williams theory\n\n" + section_3 + "\n# gases\n\n" + gases +
           "\n# aqueous species\n\n" + aqueous;
}

// A source file with one record in every section, and the side file it gives.
inline std::string small_source_file() {
    SourceRecords records;
    records.section_1 = mineral_record(first_line("Quartz", "SiO2"), mineral_line_4("    22.688"));
    records.section_2 =
        mineral_record(first_line("Calcite", "CaCO3"), mineral_line_4("    36.934"), 8);
    records.section_3 =
        mineral_record(first_line("Albite", "NaAlSi3O8"), mineral_line_4("   100.07"), 8);
    records.gases = gas_record(first_line("CO2,g", "CO2"));
    records.aqueous = aqueous_record(first_line("Na+", "Na(+1)"),
                                     aqueous_line_5("41.84", "-4.184", "8.368", "0.4184"),
                                     aqueous_line_6("20.92"));
    return source_file(records);
}

inline std::string small_side_file() {
    return side_file("Quartz\n::-Vm\t226.8800\n", "Calcite\n::-Vm\t369.3400\n",
                     "Albite\n::-Vm\t1000.7000\n", "CO2,g\n",
                     "Na+\n::-Vm\t10.0000\t-1.0000\t2.0000\t0.1000\t5.0000\n");
}

// The first count lines of a text, each with its line break.
inline std::string first_lines(const std::string &text, int count) {
    size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}
