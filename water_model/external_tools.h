// Running the data compiler and the property calculator: their answer file and command lines.
#pragma once

#include <string>

// The answer file of every tool run, rewritten just before the run.
inline const std::string COMMAND_FILE = "command.txt";
inline const std::string COMPILED_DATA_FILE = "tervdb.dat";
inline const std::string CALCULATOR_REPORT_FILE = "logK.out";

// Writes the answer script to "command.txt"; a file that cannot be written ends the run.
void write_command_file(const std::string &script);

// Run the tool with "command.txt" as input and its console output sent to "NUL".
void run_data_compiler_tool();
void run_calculator_tool();
