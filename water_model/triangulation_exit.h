// The one way the triangulation and search routines end the run: their message on standard
// error, then exit status 1.
#pragma once

#include <string>

// Writes the message (already complete with its line breaks; may be empty) to standard error,
// flushes standard output and ends the process with exit status 1.
[[noreturn]] void end_run_with_message(const std::string &message);
