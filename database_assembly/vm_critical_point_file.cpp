// The molar-volume side file generator: walks the five sections of the calculator's source data
// file and writes a name line and, for minerals and aqueous species, a "::-Vm" line per record.
#include "database_assembly/vm_critical_point_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <stdexcept>
#include <string>

#include "data_model/input_file.h"
#include "data_model/text_helpers.h"
#include "database_assembly/source_data_layout.h"
#include "run_control/text_constants.h"

// The number in a field of a line, or 0 when the field holds none; the field is shorter when
// the line ends inside it, and a line that ends before it cannot be read.
static double field_value(const std::string &line, size_t position, size_t length) {
    if (position > line.size())
        throw std::runtime_error("basic_string::substr");
    std::string field = line.substr(position, length);
    if (!is_number(field))
        return 0;
    // A number beyond the range of a double would write "inf" into the side file.
    double value = std::strtod(field.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

// Reads count lines, the last being where a record would start. There the end of the file
// closes the aqueous section as a blank line does.
static void read_to_record_start(InputFile &source, const SourceSection &section, int count,
                                 std::string &line) {
    for (int i = 1; i < count; ++i)
        read_source_line(source, section, line);
    if (section.kind == AQUEOUS_SECTION)
        read_line(source, line);
    else
        read_source_line(source, section, line);
}

static bool ends_section(const SourceSection &section, const std::string &line) {
    if (section.kind == AQUEOUS_SECTION)
        return is_blank(line);
    return closes_section(line);
}

// Writes the record whose first line is the current line, then reads on to the line after it.
static void write_record(InputFile &source, const SourceSection &section, std::string &line,
                         std::ostream &side) {
    side << source_record_name(line) << "\n";

    int lines_read = 1;
    if (section.kind == MINERAL_SECTION) {
        for (; lines_read < 4; ++lines_read)
            read_source_line(source, section, line);
        side << "::-Vm\t" << 10 * field_value(line, 42, 10) << "\n";
    } else if (section.kind == AQUEOUS_SECTION) {
        for (; lines_read < 5; ++lines_read)
            read_source_line(source, section, line);
        double values[5];
        values[0] = field_value(line, 0, 15);
        values[1] = field_value(line, 15, 11);
        values[2] = field_value(line, 26, 11);
        values[3] = field_value(line, 37, 11);
        read_source_line(source, section, line);
        ++lines_read;
        values[4] = field_value(line, 26, 11);
        side << "::-Vm";
        for (double value : values)
            side << "\t" << value / 4.184;
        side << "\n";
    }

    read_to_record_start(source, section, section.record_lines - lines_read + 1, line);
}

static void walk_source_file(InputFile &source, std::ostream &side) {
    find_source_header(source);
    std::string line;
    for (const SourceSection &section : SOURCE_SECTIONS) {
        side << "\n" << section.heading << "\n\n";
        read_to_record_start(source, section, section.leading_lines, line);
        while (!ends_section(section, line))
            write_record(source, section, line, side);
    }
}

static void replace_side_file(const std::string &temp_path, const std::string &side_path) {
    if (std::rename(temp_path.c_str(), side_path.c_str()) == 0)
        return;
    std::remove(temp_path.c_str());
    throw std::runtime_error("Cannot write the side file \"" + side_path + "\": \"" + temp_path +
                             "\" cannot be renamed to it.");
}

void write_vm_critical_point_file() {
    const std::string path = DATA_DIR + CALCULATOR_SOURCE_FILE;
    std::ifstream stream;
    open_input_file(stream, path, "source data file");
    InputFile source{stream, path};

    // Written under a temporary name so that a failed run leaves the old side file whole.
    const std::string side_path = DATA_DIR + VM_CRITICAL_POINT_FILE;
    const std::string temp_path = side_path + ".tmp";
    std::ofstream side(temp_path, std::ios::trunc);
    if (!side)
        throw std::runtime_error("Cannot write the side file \"" + side_path + "\": \"" +
                                 temp_path + "\" cannot be created.");
    side << std::fixed << std::setprecision(4);

    try {
        walk_source_file(source, side);
        side.close();
        if (side.fail())
            throw std::runtime_error("Cannot write the side file \"" + side_path + "\".");
    } catch (...) {
        side.close();
        std::remove(temp_path.c_str());
        throw;
    }
    replace_side_file(temp_path, side_path);
}
