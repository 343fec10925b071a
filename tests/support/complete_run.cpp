// Working directories for complete runs with test doubles in place of the external tools.
#include "support/complete_run.h"

#include <sstream>
#include <string>

#include "support/source_data_fixture.h"
#include "support/tool_doubles.h"

void prepare_complete_run(const ScratchDir &work) {
    install_tool_doubles(work);
    set_calculator_report(work, 1, calculator_report({water_section(0.997047, -85.98)}, false));
    // Empty side files: each framework reads its own, and all of them are in place.
    for (const char *name :
         {"SOLUTION_MASTER_SPECIES.txt", "addreplace-PHREEQCDAT.txt", "addreplace.txt",
          "vmcriticalpoint.txt", "abnormal gamma.txt", "kineticsScript.txt"})
        work.write(std::string("data/") + name, "");
    // The same b-dot everywhere: 4.1 / 100.
    work.write("data/bdot vs TP.txt", "# T P 100*bdot\n0 0 4.1\n1000 0 4.1\n0 5000 4.1\n"
                                      "1000 5000 4.1\n");
    // No reactions: a source data file of empty sections and a report without a section.
    work.write("data/rxn.dat", "");
    work.write("data/tervsrc.dat", source_file(SourceRecords{}));
    set_calculator_report(work, 2, "no reactions\n");
}

std::string dialogue_input(int menu_answer, double min, double max, double pressure) {
    std::ostringstream input;
    input << menu_answer << "\n" << min << "\n" << max << "\n";
    if (menu_answer == 3)
        input << pressure << "\n";
    return input.str();
}
