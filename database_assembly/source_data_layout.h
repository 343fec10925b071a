// The layout of the calculator's source data file "tervsrc.dat" as Korvath walks it: a heading
// line, then five sections of fixed-length records, each closed by a line of 55 asterisks
// (the aqueous section by a blank line); a record's first line holds the name in characters
// 0-20 and the formula from 21 on.
#pragma once

#include <string>

#include "data_model/input_file.h"

enum SourceSectionKind { MINERAL_SECTION, GAS_SECTION, AQUEOUS_SECTION };

struct SourceSection {
    const char *heading; // the side file's heading of the section, typo included
    const char *label;   // for messages
    int leading_lines;   // read after the previous section's last line; the last is a record's
    int record_lines;
    SourceSectionKind kind;
};

inline const std::string SOURCE_HEADER_TEXT = "minerals that do not undergo phase transitions";
inline const std::string SOURCE_SEPARATOR(55, '*');
constexpr int SOURCE_SECTION_COUNT = 5;
constexpr std::size_t SOURCE_NAME_WIDTH = 21;
extern const SourceSection SOURCE_SECTIONS[SOURCE_SECTION_COUNT];

// Reads up to and including the heading line; throws when the file has none.
void find_source_header(InputFile &source);

// Reads the next line of a section, which has no end but its closing line: the end of the
// file there means the file was cut off, and that throws.
void read_source_line(InputFile &source, const SourceSection &section, std::string &line);

// True for the line that closes a mineral or gas section.
bool closes_section(const std::string &line);

// The name of the record whose first line is given, trimmed.
std::string source_record_name(const std::string &line);
