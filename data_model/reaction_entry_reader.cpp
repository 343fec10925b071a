// The reader of one reaction-file entry: name, counts, coefficient lines and separator, turned
// into a reaction text in the PHREEQC equation form.
#include <cctype>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "data_model/data_file_parser.h"
#include "data_model/text_helpers.h"

static const std::string HEADER_MARK = "Line 1:";
// The header's first line and the 15 after it come before the entry's first line.
static const int HEADER_LINES = 16;
static const int COUNTS = 4;

struct Term {
    std::string species;
    double coefficient;
};

static bool is_space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Four non-negative whole numbers separated by white space; text after them is ignored.
static bool read_counts(const std::string &line, long counts[]) {
    std::size_t pos = 0;
    for (int i = 0; i < COUNTS; ++i) {
        while (pos < line.size() && is_space(line[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9')
            ++pos;
        // Nine digits at most, so that the sum cannot overflow.
        if (pos == start || pos - start > 9 || (pos < line.size() && !is_space(line[pos])))
            return false;
        counts[i] = std::stol(line.substr(start, pos - start));
    }
    return true;
}

// The first line for a species wins.
static void add_term(std::vector<Term> &side, const std::string &species, double coefficient) {
    for (const Term &term : side)
        if (term.species == species)
            return;
    side.push_back({species, coefficient});
}

static void remove_term(std::vector<Term> &side, const std::string &species) {
    for (std::size_t i = 0; i < side.size(); ++i)
        if (side[i].species == species) {
            side.erase(side.begin() + i);
            return;
        }
}

// The text stream is fixed with four decimals; one stream serves a whole reaction, since
// setting up a stream costs more than writing a term.
static void write_term(std::ostream &text, const Term &term) {
    text << term.coefficient << " " << term.species;
}

static void write_joined_terms(std::ostream &text, const std::vector<Term> &side) {
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (i > 0)
            text << " + ";
        write_term(text, side[i]);
    }
}

static std::runtime_error entry_error(const InputFile &input, long entry_line,
                                      const std::string &name, const std::string &what) {
    return std::runtime_error(line_location(input.name, entry_line) + ": the reaction entry \"" +
                              name + "\" " + what + ".");
}

// A line of the entry; the file must not end before it.
static void read_entry_line(InputFile &input, std::string &line, long entry_line,
                            const std::string &name) {
    if (read_line(input, line))
        return;
    check_readable(input);
    throw entry_error(input, entry_line, name, "is cut off by the end of the file");
}

bool DataFileParser::read_reaction_entry(InputFile &input, std::string &name, std::string &reaction,
                                         int &kind) {
    if (input.stream.eof())
        return false;

    // A blank first line ends the entries, as the end of the file does.
    std::string line;
    read_line(input, line);
    trim_blanks(line);
    if (line.empty())
        return false;

    // A documentation header: the entry's first line is the 16th line after the marked one.
    if (line.find(HEADER_MARK) != std::string::npos)
        for (int i = 0; i < HEADER_LINES; ++i)
            if (!read_line(input, line))
                return false; // a header with no entry after it
    const long entry_line = input.line_number;

    // The name as written; the reaction text carries it before the ",aq" blanking.
    std::istringstream(line) >> name;
    const std::string written_name = name;

    // The four counts tell how many term lines follow.
    read_entry_line(input, line, entry_line, name);
    long counts[COUNTS];
    if (!read_counts(line, counts))
        throw entry_error(input, entry_line, name,
                          "needs four non-negative whole numbers on its count line, line " +
                              std::to_string(input.line_number));

    // Negative coefficients make reactants; a species given again on one side keeps its first term.
    std::vector<Term> reactants;
    std::vector<Term> products;
    const long term_lines = counts[0] + counts[1] + counts[2] + counts[3];
    std::istringstream fields; // one reader for all lines: state cleared, text replaced
    for (long i = 0; i < term_lines; ++i) {
        read_entry_line(input, line, entry_line, name);
        fields.clear();
        fields.str(line);
        double coefficient = 0;
        std::string species;
        if (fields >> coefficient)
            fields >> species;
        else if (line.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
            continue; // a line without any field adds no term
        else
            coefficient = 0; // not a number: counts as 0, and no species is taken
        if (coefficient < 0)
            add_term(reactants, species, -coefficient);
        else if (coefficient == 0)
            add_term(products, species, 0.0); // "-0" too, which would print as -0.0000
        else
            add_term(products, species, coefficient);
    }

    // The counts decide the kind: a gas count first, then a mineral count, else aqueous.
    if (counts[2] != 0)
        kind = GAS_REACTION;
    else if (counts[0] != 0)
        kind = MINERAL_REACTION;
    else
        kind = AQUEOUS_REACTION;

    std::ostringstream text;
    text << std::fixed << std::setprecision(4);
    if (kind == AQUEOUS_REACTION) {
        remove_term(products, written_name);
        if (reactants.empty())
            throw entry_error(input, entry_line, name, "has no reactant to write before \"=\"");
        write_joined_terms(text, reactants);
        text << " = " << written_name;
        for (const Term &term : products) {
            text << " + ";
            write_term(text, term);
        }
    } else {
        remove_term(reactants, written_name);
        if (products.empty())
            throw entry_error(input, entry_line, name, "has no product to write after \"=\"");
        text << written_name;
        for (const Term &term : reactants) {
            text << " + ";
            write_term(text, term);
        }
        text << " = ";
        write_joined_terms(text, products);
    }
    reaction = text.str();

    // Blanked and trimmed, the name is the key that the report's titles are matched against.
    blank_aq_suffix(name);
    trim_blanks(name);
    blank_aq_suffix(reaction);
    trim_blanks(reaction);

    // The separator line.
    read_line(input, line);

    return true;
}
