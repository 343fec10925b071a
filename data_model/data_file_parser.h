// The parsers of the side files, the calculator report and the reaction file. The class holds
// no state: the position in each file lives in the caller's InputFile. Every failure is a
// std::runtime_error whose text is the message for the user; messages name the file and line.
#pragma once

#include <cstddef>
#include <string>

#include "data_model/input_file.h"

// Kind of a reaction-file entry, by its counts.
enum ReactionKind {
    MINERAL_REACTION = 1,
    AQUEOUS_REACTION = 2,
    GAS_REACTION = 3,
};

class DataFileParser {
  public:
    // Next non-blank, non-comment line, "#" comment cut, untrimmed; empty at end of file.
    void read_data_line(InputFile &file, std::string &line);
    // As read_data_line, but a line whose first non-blanks are "::" keeps its "#" text.
    void read_data_line_keep_directives(InputFile &file, std::string &line);
    // Turns every ",aq" in text into three blanks.
    void blank_aq_suffix(std::string &text);
    // Number after the first "::valence:" (0 if not a number); cuts the tag and rest off.
    double take_valence_tag(std::string &line, const InputFile &source);
    // Next report section: title and count rows of log K, density, pressure; false if none.
    bool parse_calculator_report(InputFile &report, std::string &title, double log_k[],
                                 double density[], double pressure[], std::size_t count);
    // One reaction-file entry: name and reaction (",aq" blanked, trimmed), kind; false at end.
    bool read_reaction_entry(InputFile &input, std::string &name, std::string &reaction, int &kind);
};
