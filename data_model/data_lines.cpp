// Data lines of the side files, ",aq" blanking and the "::valence:" tag.
#include <sstream>
#include <stdexcept>

#include "data_model/data_file_parser.h"
#include "data_model/text_helpers.h"

static const std::string VALENCE_TAG = "::valence:";

// A failed read throws only if the stream failed without reaching its end; at the end, eof stops
// the loop and line is cleared.
static void next_data_line(InputFile &file, std::string &line, bool keep_directives) {
    while (!file.stream.eof()) {
        if (!read_line(file, line)) {
            check_readable(file);
            continue;
        }
        if (is_blank(line))
            continue;
        const std::size_t first = line.find_first_not_of(" \t\r");
        // first is always found here, because is_blank rejected lines made only of these same
        // characters.
        if (line[first] == '#')
            continue;
        // Directive lines come back whole, with any "#" text still in them.
        if (keep_directives && line.compare(first, 2, "::") == 0)
            return;
        // Cuts at the first "#" anywhere, without trimming: "Ca+2 2 # note" gives "Ca+2 2 ".
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        return;
    }
    // Blank lines are always skipped, so an empty line means the end of the file.
    line.clear();
}

void DataFileParser::read_data_line(InputFile &file, std::string &line) {
    next_data_line(file, line, false);
}

void DataFileParser::read_data_line_keep_directives(InputFile &file, std::string &line) {
    next_data_line(file, line, true);
}

void DataFileParser::blank_aq_suffix(std::string &text) {
    std::size_t pos = text.find(",aq");
    while (pos != std::string::npos) {
        text.replace(pos, 3, "   ");
        // The search resumes after the blanks, so "X,aq,aq" gets both suffixes blanked.
        pos = text.find(",aq", pos + 3);
    }
}

double DataFileParser::take_valence_tag(std::string &line, const InputFile &source) {
    const std::size_t tag = line.find(VALENCE_TAG);
    if (tag == std::string::npos)
        throw std::runtime_error(line_location(source.name, source.line_number) +
                                 ": the line has no \"" + VALENCE_TAG + "\" tag.");

    // "Fe ::valence: 3 x" leaves " 3 x", which reads as 3; text after the number is ignored.
    const std::string rest = line.substr(tag + VALENCE_TAG.size());
    if (rest.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
        throw std::runtime_error(line_location(source.name, source.line_number) + ": the \"" +
                                 VALENCE_TAG + "\" tag has no value.");
    std::istringstream reader(rest);
    double valence = 0;
    // An extraction that fails (a lone sign, "1e") gives 0.
    if (!(reader >> valence))
        valence = 0;

    // The tag and everything after it are removed, and the text before it is left untrimmed.
    line.erase(tag);
    return valence;
}
