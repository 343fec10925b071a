// Mineral and gas formulas from the calculator's source data file, each put in place of its
// phase's name in the phase's reaction.
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "data_model/input_file.h"
#include "data_model/record_tables.h"
#include "data_model/text_helpers.h"
#include "database_assembly/database_assembly_stage.h"
#include "run_control/text_constants.h"

static const std::string HEADER_TEXT = "minerals that do not undergo phase transitions";
static const std::string SEPARATOR_TEXT(55, '*');
static const std::size_t NAME_WIDTH = 21;

struct FormulaSection {
    const char *label; // for messages
    int leading_lines; // read from the line that opens the section to its first record line
    int record_lines;
    bool gases;
};

// The four sections that hold minerals and gases; the aqueous section after them is not read.
static const FormulaSection FORMULA_SECTIONS[] = {
    {"minerals that do not undergo phase transitions", 2, 7, false},
    {"minerals that use Landau theory", 3, 8, false},
    {"minerals that use Bragg-Williams theory", 3, 8, false},
    {"gases", 6, 6, true},
};

// Reads count lines; the last one read is left in line. A section ends only at its separator
// line, so the end of the file inside one means the file was cut off.
static void read_section_lines(InputFile &source, const FormulaSection &section, int count,
                               std::string &line) {
    for (int i = 0; i < count; ++i) {
        if (read_line(source, line))
            continue;
        check_readable(source);
        throw std::runtime_error("The source data file \"" + source.name + "\" ends after line " +
                                 std::to_string(source.line_number) + ", inside its section of " +
                                 section.label + ".");
    }
}

// The record whose first line is given: the name in its first 21 characters, the formula after.
static void apply_record(const std::string &line, std::map<std::string, PhaseEntry> &table) {
    std::string name = line.substr(0, NAME_WIDTH);
    trim_blanks(name);
    if (line.size() < NAME_WIDTH)
        throw std::runtime_error("basic_string::substr");
    std::string formula = line.substr(NAME_WIDTH);
    trim_blanks(formula);

    auto found = table.find(name);
    if (found == table.end())
        return;
    PhaseEntry &phase = found->second;
    phase.formula = formula;
    std::size_t at = phase.reaction.find(name);
    if (at == std::string::npos)
        throw std::runtime_error("basic_string::replace");
    phase.reaction.replace(at, name.size(), formula);
}

void DatabaseAssemblyStage::apply_source_formulas() {
    // 1
    const std::string path = DATA_DIR + CALCULATOR_SOURCE_FILE;
    std::ifstream stream(path);
    if (!stream)
        throw std::runtime_error("Cannot open the source data file \"" + path + "\".");
    InputFile source{stream, path};

    // 2
    std::string line;
    bool found = false;
    while (!found && read_line(source, line))
        found = line.find(HEADER_TEXT) != std::string::npos;
    if (!found) {
        check_readable(source);
        throw std::runtime_error("The source data file \"" + path + "\" has no line holding \"" +
                                 HEADER_TEXT + "\".");
    }

    // 3
    for (const FormulaSection &section : FORMULA_SECTIONS) {
        std::map<std::string, PhaseEntry> &table = section.gases ? gas_phases : mineral_phases;
        read_section_lines(source, section, section.leading_lines, line);
        while (line.find(SEPARATOR_TEXT) == std::string::npos) {
            apply_record(line, table);
            read_section_lines(source, section, section.record_lines, line);
        }
    }

    // 4: the stream closes here.
}
