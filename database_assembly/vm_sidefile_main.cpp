// korvath-vm-sidefile: regenerates the molar-volume side file from the calculator's source data
// file, in a working directory that holds data/. Not part of a korvath run.
#include <exception>
#include <iostream>

#include "database_assembly/vm_critical_point_file.h"
#include "run_control/text_constants.h"

int main(int argc, char **) {
    if (argc > 1) {
        std::cerr << "Usage: korvath-vm-sidefile\n"
                  << "Takes no arguments. Run it in the working directory that holds data/: it "
                     "reads "
                  << DATA_DIR << CALCULATOR_SOURCE_FILE << " and writes " << DATA_DIR
                  << VM_CRITICAL_POINT_FILE << ".\n";
        return 1;
    }
    try {
        write_vm_critical_point_file();
    } catch (const std::exception &error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    std::cout << "Wrote " << DATA_DIR << VM_CRITICAL_POINT_FILE << " from " << DATA_DIR
              << CALCULATOR_SOURCE_FILE << ".\n";
    return 0;
}
