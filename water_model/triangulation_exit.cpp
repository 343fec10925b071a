// The one way the triangulation and search routines end the run: their message on standard
// error, then exit status 1.
#include "water_model/triangulation_exit.h"

#include <cstdlib>
#include <iostream>

void end_run_with_message(const std::string &message) {
    std::cerr << message;
    std::cerr.flush();
    std::cout.flush();
    std::exit(1);
}
