// The two external tools, run through the command runner.
#include "water_model/external_tools.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "run_control/run_settings.h"

void write_command_file(const std::string &script) {
    std::ofstream command(COMMAND_FILE, std::ios::trunc);
    command << script;
    command.close();
    if (command.fail())
        throw std::runtime_error("Cannot write the answer file \"" + COMMAND_FILE + "\".");
}

// The tools' own results are not inspected: what they leave behind is what counts.
static void run_command(const char *line) {
    int ignored = std::system(line);
    (void)ignored;
}

void run_data_compiler_tool() {
    run_command(linux_build ? "./tervcomp < command.txt > NUL"
                            : "tervcomp.exe < command.txt > NUL");
}

void run_calculator_tool() {
    run_command(linux_build ? "./TERVEX < command.txt > NUL" : "TERVEX.exe < command.txt > NUL");
}
