// The add/replace and molar-volume side files, in the directive format, and the ion-size file
// "abnormal gamma.txt".
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data_model/data_file_parser.h"
#include "data_model/record_tables.h"
#include "database_assembly/database_assembly_stage.h"
#include "run_control/run_settings.h"
#include "run_control/text_constants.h"

static std::runtime_error line_error(const InputFile &file, const std::string &problem) {
    return std::runtime_error(line_location(file.name, file.line_number) + ": " + problem);
}

// A line that held nothing but ",aq" groups and blanks.
static std::runtime_error blank_line_error(const InputFile &file) {
    return line_error(file, "the line is blank once its \",aq\" is blanked.");
}

// The next data line with its ",aq" groups blanked; false at the end of the file.
static bool next_side_file_line(InputFile &file, std::string &line, bool keep_directives) {
    DataFileParser parser;
    if (keep_directives)
        parser.read_data_line_keep_directives(file, line);
    else
        parser.read_data_line(file, line);
    parser.blank_aq_suffix(line);
    return !line.empty();
}

// Every directive line goes into add_replace_entries under the species line above it.
static void read_directive_file(const std::string &name) {
    const std::string path = DATA_DIR + name;
    std::ifstream stream;
    open_input_file(stream, path, "side file");
    InputFile file{stream, path};
    std::string species;

    // Directive lines before the first species line go under the empty name, which no record bears.
    std::string line;
    while (next_side_file_line(file, line, true)) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            throw blank_line_error(file);
        if (line.compare(first, 2, "::") == 0) {
            AddReplaceEntry entry;
            std::istringstream(line.substr(first + 2)) >> entry.field;
            if (entry.field.empty())
                throw line_error(file, "the directive has no field name after \"::\".");
            entry.text = line.substr(line.find(entry.field) + entry.field.size());
            add_replace_entries.insert({species, entry});
        } else {
            // A line of other white space only leaves no species in force.
            std::string token;
            std::istringstream(line) >> token;
            species = token;
        }
    }

    stream.close();
}

void DatabaseAssemblyStage::read_add_replace_file() {
    read_directive_file(get_database_format() == PHREEQC_PSAT ? ADD_REPLACE_PHREEQC_FILE
                                                              : ADD_REPLACE_FILE);
}

void DatabaseAssemblyStage::read_vm_critical_point_file() {
    read_directive_file(VM_CRITICAL_POINT_FILE);
}

void DatabaseAssemblyStage::read_abnormal_gamma_file() {
    const std::string path = DATA_DIR + ABNORMAL_GAMMA_FILE;
    std::ifstream stream;
    open_input_file(stream, path, "side file");
    InputFile file{stream, path};

    // The first line of a species wins.
    std::string line;
    while (next_side_file_line(file, line, false)) {
        std::istringstream tokens(line);
        std::string species;
        std::string value_text;
        if (!(tokens >> species))
            throw blank_line_error(file);
        if (!(tokens >> value_text))
            throw line_error(file, "\"" + species + "\" has no ion-size value.");
        // A value that does not begin with a number counts as 0.
        double value = 0;
        if (!(std::istringstream(value_text) >> value))
            value = 0;
        abnormal_gamma.insert({species, value});
    }

    stream.close();
}
