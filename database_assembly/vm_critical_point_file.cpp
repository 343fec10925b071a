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

#include "data_model/text_helpers.h"
#include "run_control/text_constants.h"

static const std::string HEADER_TEXT = "minerals that do not undergo phase transitions";
static const std::string SEPARATOR_TEXT(55, '*');

enum SectionKind { MINERAL_SECTION, GAS_SECTION, AQUEOUS_SECTION };

struct SourceSection {
    const char *heading; // written as it stands, typo included: the side file has always read so
    const char *label;   // for messages
    int leading_lines;   // read after the previous section's last line, the last being a record's
    int record_lines;
    SectionKind kind;
};

static const SourceSection SOURCE_SECTIONS[] = {
    {"# minerals that do not undergo phase transitions",
     "minerals that do not undergo phase transitions", 2, 7, MINERAL_SECTION},
    {"# minerals that using Landau theory", "minerals that use Landau theory", 3, 8,
     MINERAL_SECTION},
    {"# minerals that use Bragg-Williams theory", "minerals that use Bragg-Williams theory", 3, 8,
     MINERAL_SECTION},
    {"# gases", "gases", 6, 6, GAS_SECTION},
    {"# aqueous species", "aqueous species", 3, 6, AQUEOUS_SECTION},
};

// The source file being walked; the line last read and its number.
struct SourceWalk {
    std::ifstream in;
    std::string path;
    std::string line;
    int line_number = 0;
};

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

static bool next_line(SourceWalk &walk) {
    if (!std::getline(walk.in, walk.line)) {
        walk.line.clear();
        return false;
    }
    ++walk.line_number;
    return true;
}

// Sections have no end but their closing line, so the end of the file inside one means the
// file was cut off.
static void read_line_in_section(SourceWalk &walk, const SourceSection &section) {
    if (!next_line(walk))
        throw std::runtime_error("The source data file \"" + walk.path + "\" ends after line " +
                                 std::to_string(walk.line_number) + ", inside its section of " +
                                 section.label + ".");
}

// Reads count lines, the last being where a record would start. There the end of the file
// closes the aqueous section as a blank line does.
static void read_to_record_start(SourceWalk &walk, const SourceSection &section, int count) {
    for (int i = 1; i < count; ++i)
        read_line_in_section(walk, section);
    if (section.kind == AQUEOUS_SECTION)
        next_line(walk);
    else
        read_line_in_section(walk, section);
}

static bool ends_section(const SourceSection &section, const std::string &line) {
    if (section.kind == AQUEOUS_SECTION)
        return is_blank(line);
    return line.find(SEPARATOR_TEXT) != std::string::npos;
}

// Writes the record whose first line is the current line, then reads on to the line after it.
static void write_record(SourceWalk &walk, const SourceSection &section, std::ostream &side) {
    std::string name = walk.line.substr(0, 21);
    trim_blanks(name);
    side << name << "\n";

    int lines_read = 1;
    if (section.kind == MINERAL_SECTION) {
        for (; lines_read < 4; ++lines_read)
            read_line_in_section(walk, section);
        side << "::-Vm\t" << 10 * field_value(walk.line, 42, 10) << "\n";
    } else if (section.kind == AQUEOUS_SECTION) {
        for (; lines_read < 5; ++lines_read)
            read_line_in_section(walk, section);
        double values[5];
        values[0] = field_value(walk.line, 0, 15);
        values[1] = field_value(walk.line, 15, 11);
        values[2] = field_value(walk.line, 26, 11);
        values[3] = field_value(walk.line, 37, 11);
        read_line_in_section(walk, section);
        ++lines_read;
        values[4] = field_value(walk.line, 26, 11);
        side << "::-Vm";
        for (double value : values)
            side << "\t" << value / 4.184;
        side << "\n";
    }

    read_to_record_start(walk, section, section.record_lines - lines_read + 1);
}

static void walk_source_file(SourceWalk &walk, std::ostream &side) {
    bool found = false;
    while (!found && next_line(walk))
        found = walk.line.find(HEADER_TEXT) != std::string::npos;
    if (!found)
        throw std::runtime_error("The source data file \"" + walk.path +
                                 "\" has no line holding \"" + HEADER_TEXT + "\".");

    for (const SourceSection &section : SOURCE_SECTIONS) {
        side << "\n" << section.heading << "\n\n";
        read_to_record_start(walk, section, section.leading_lines);
        while (!ends_section(section, walk.line))
            write_record(walk, section, side);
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
    SourceWalk walk;
    walk.path = DATA_DIR + CALCULATOR_SOURCE_FILE;
    walk.in.open(walk.path);
    if (!walk.in)
        throw std::runtime_error("Cannot open the source data file \"" + walk.path + "\".");

    // Written under a temporary name so that a failed run leaves the old side file whole.
    const std::string side_path = DATA_DIR + VM_CRITICAL_POINT_FILE;
    const std::string temp_path = side_path + ".tmp";
    std::ofstream side(temp_path, std::ios::trunc);
    if (!side)
        throw std::runtime_error("Cannot write the side file \"" + side_path + "\": \"" +
                                 temp_path + "\" cannot be created.");
    side << std::fixed << std::setprecision(4);

    try {
        walk_source_file(walk, side);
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
