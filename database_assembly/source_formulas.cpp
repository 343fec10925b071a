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
#include "database_assembly/source_data_layout.h"
#include "run_control/text_constants.h"

// The record whose first line is given: the name in its first 21 characters, the formula after.
static void apply_record(const std::string &line, std::map<std::string, PhaseEntry> &table) {
    std::string name = source_record_name(line);
    if (line.size() < SOURCE_NAME_WIDTH)
        throw std::runtime_error("basic_string::substr");
    std::string formula = line.substr(SOURCE_NAME_WIDTH);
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
    const std::string path = DATA_DIR + CALCULATOR_SOURCE_FILE;
    std::ifstream stream;
    open_input_file(stream, path, "source data file");
    InputFile source{stream, path};

    find_source_header(source);

    // The four sections of minerals and gases; the aqueous section after them is not read.
    std::string line;
    for (int s = 0; s < 4; ++s) {
        const SourceSection &section = SOURCE_SECTIONS[s];
        std::map<std::string, PhaseEntry> &table =
            section.kind == GAS_SECTION ? gas_phases : mineral_phases;
        for (int i = 0; i < section.leading_lines; ++i)
            read_source_line(source, section, line);
        while (!closes_section(line)) {
            apply_record(line, table);
            for (int i = 0; i < section.record_lines; ++i)
                read_source_line(source, section, line);
        }
    }

    // The stream closes here.
}
