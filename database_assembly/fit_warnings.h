// The table of poor log K fits that a run leaves in the working directory.
#pragma once

#include <string>

inline const std::string FIT_WARNING_FILE = "warning.txt";
