// Line reading with a line count, for messages that name the file and line.
#include "data_model/input_file.h"

#include <stdexcept>

void open_input_file(std::ifstream &stream, const std::string &path, const std::string &what) {
    stream.open(path);
    if (!stream)
        throw std::runtime_error("Cannot open the " + what + " \"" + path + "\".");
}

bool read_line(InputFile &file, std::string &line) {
    std::getline(file.stream, line);
    if (file.stream.fail()) {
        line.clear();
        return false;
    }
    ++file.line_number;
    return true;
}

void check_readable(const InputFile &file) {
    // A stream that was never opened fails without ever reaching its end.
    if (file.stream.bad() || (file.stream.fail() && !file.stream.eof()))
        throw std::runtime_error("Cannot read \"" + file.name + "\".");
}

std::string line_location(const std::string &file_name, long line_number) {
    return "\"" + file_name + "\", line " + std::to_string(line_number);
}
