// The database assembly stage: side files, the reaction run, the fits and the species and
// phase blocks.
#pragma once

#include <string>

class DatabaseAssemblyStage {
  public:
    // The charge written at the end of a species name, such as +2 for Ca+2.
    double species_charge(const std::string &species);
};
