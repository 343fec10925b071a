// Prepares a scratch working directory so that a run of korvath can go to its end: test
// doubles of the external tools and the smallest side files every stage reads.
#pragma once

#include "support/scratch_run.h"

void prepare_complete_run(const ScratchDir &work);

// The dialogue answers of a run: the framework menu answer and the range.
std::string dialogue_input(int menu_answer, double min, double max, double pressure = 1000);
