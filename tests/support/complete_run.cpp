// Working directories for complete runs with test doubles in place of the external tools.
#include "support/complete_run.h"

#include <sstream>

void prepare_complete_run(const ScratchDir &work) { (void)work; }

std::string dialogue_input(int menu_answer, double min, double max, double pressure) {
    std::ostringstream input;
    input << menu_answer << "\n" << min << "\n" << max << "\n";
    if (menu_answer == 3)
        input << pressure << "\n";
    return input.str();
}
