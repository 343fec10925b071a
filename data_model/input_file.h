// A text file as the readers go through it: the stream, the name that messages give, and the
// number of the last line read. The caller owns it; the readers only advance it.
#pragma once

#include <fstream>
#include <istream>
#include <string>

struct InputFile {
    std::istream &stream;
    std::string name;
    long line_number = 0;
};

// Opens a file for reading; throws "Cannot open the <what> "path"." when it cannot be opened.
void open_input_file(std::ifstream &stream, const std::string &path, const std::string &what);
// Reads the next line without its line feed and counts it; false (line empty) when none is left.
bool read_line(InputFile &file, std::string &line);
// Throws "Cannot read "name"." when the stream failed without reaching its end.
void check_readable(const InputFile &file);
// The start of a message about a line: "name", line N
std::string line_location(const std::string &file_name, long line_number);
