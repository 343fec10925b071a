// The kinetics script appended to the end of the database.
#include <fstream>
#include <stdexcept>
#include <string>

#include "data_model/input_file.h"
#include "run_control/output_database.h"
#include "run_control/text_constants.h"

void OutputDatabaseStage::append_kinetics_script() {
    const std::string path = DATA_DIR + KINETICS_SCRIPT_FILE;
    std::ifstream script;
    open_input_file(script, path, "kinetics script");

    std::ofstream &out = get_output_stream();
    out << "\n\n";
    // Every read writes its line, the one that meets the end of the file too, so a script
    // that ends in a line break leaves one empty line at the end of the database.
    std::string line;
    while (true) {
        std::getline(script, line);
        if (script.bad())
            throw std::runtime_error("Cannot read the kinetics script \"" + path + "\".");
        out << line << "\n";
        if (script.eof())
            break;
    }
}
