// Walking the sections of the calculator's source data file.
#include "database_assembly/source_data_layout.h"

#include <stdexcept>

#include "data_model/text_helpers.h"

// The order counts: the formula reader walks the first four entries in turn. For the first
// section, 2 leading lines after the heading reach its first record line, and each 7 more lines
// reach the next record or the closing line.
const SourceSection SOURCE_SECTIONS[SOURCE_SECTION_COUNT] = {
    {"# minerals that do not undergo phase transitions",
     "minerals that do not undergo phase transitions", 2, 7, MINERAL_SECTION},
    {"# minerals that using Landau theory", "minerals that use Landau theory", 3, 8,
     MINERAL_SECTION},
    {"# minerals that use Bragg-Williams theory", "minerals that use Bragg-Williams theory", 3, 8,
     MINERAL_SECTION},
    {"# gases", "gases", 6, 6, GAS_SECTION},
    {"# aqueous species", "aqueous species", 3, 6, AQUEOUS_SECTION},
};

// The heading line is consumed here, so the first section's leading lines are counted from the
// line after it.
void find_source_header(InputFile &source) {
    std::string line;
    while (read_line(source, line))
        if (line.find(SOURCE_HEADER_TEXT) != std::string::npos)
            return;
    check_readable(source);
    throw std::runtime_error("The source data file \"" + source.name + "\" has no line holding \"" +
                             SOURCE_HEADER_TEXT + "\".");
}

void read_source_line(InputFile &source, const SourceSection &section, std::string &line) {
    if (read_line(source, line))
        return;
    check_readable(source);
    throw std::runtime_error("The source data file \"" + source.name + "\" ends after line " +
                             std::to_string(source.line_number) + ", inside its section of " +
                             section.label + ".");
}

// A substring test, so any line holding 55 asterisks in a row closes the section, whatever else it
// holds.
bool closes_section(const std::string &line) {
    return line.find(SOURCE_SEPARATOR) != std::string::npos;
}

std::string source_record_name(const std::string &line) {
    // A line shorter than 21 characters yields the whole line as the name, without throwing.
    std::string name = line.substr(0, SOURCE_NAME_WIDTH);
    trim_blanks(name);
    return name;
}
