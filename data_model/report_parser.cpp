// The parser of the calculator report: one reaction section per call, values from fixed
// columns of its table of standard-state properties.
#include <stdexcept>

#include "data_model/data_file_parser.h"
#include "data_model/text_helpers.h"
#include "run_control/run_settings.h"

static const std::string SECTION_MARKER = "************* REACTION";
static const std::string TABLE_MARKER =
    "STANDARD STATE PROPERTIES OF THE REACTION AT ELEVATED TEMPERATURES AND PRESSURES";
static const int HEAD_LINES = 6;

static const std::string DENSITY_MESSAGE = "H2O density is not calculated correctly by TERVEX!";
static const std::string LOG_K_MESSAGE = "logK is not calculated correctly by TERVEX!";
static const std::string PRESSURE_MESSAGE = "Pressure is not calculated correctly!";

// The report ended inside a section. The text of where is built only then: built for every
// line read, it cost more than the reading.
[[noreturn]] static void report_ends(const InputFile &report, const std::string &where) {
    check_readable(report);
    throw std::runtime_error("The calculator report \"" + report.name + "\" ends " + where + ".");
}

static std::string in_section(const std::string &title) {
    return "inside the section of \"" + title + "\"";
}

// The number in characters first to first + width - 1 of row (fewer when the row is shorter).
static double read_field(const std::string &row, std::size_t first, std::size_t width,
                         const std::string &message) {
    if (row.size() < first)
        throw std::runtime_error("basic_string::substr");
    // Trimmed, the field starts with the number that the untrimmed field holds after its
    // blanks, so the one conversion of the test gives the value.
    std::string field = row.substr(first, width);
    double value = 0;
    if (!is_number(field, value))
        throw std::runtime_error(message);
    return value;
}

bool DataFileParser::parse_calculator_report(InputFile &report, std::string &title, double log_k[],
                                             double density[], double pressure[],
                                             std::size_t count) {
    if (report.stream.eof())
        return false;

    // No marker left means no further section.
    std::string line;
    do {
        if (!read_line(report, line)) {
            check_readable(report);
            return false;
        }
    } while (line.find(SECTION_MARKER) == std::string::npos);
    const long marker_line = report.line_number;

    // The title is the first line after the marker that is not blank.
    do {
        if (!read_line(report, line))
            report_ends(report, "after the reaction marker on line " + std::to_string(marker_line) +
                                    ", before a title");
    } while (is_blank(line));
    trim_blanks(line);
    title = line;

    // The search starts after the title, so a title that holds the table marker stays a title.
    do {
        if (!read_line(report, line))
            report_ends(report, in_section(title) + " before its table");
    } while (line.find(TABLE_MARKER) == std::string::npos);

    // Six head lines, blank or not.
    for (int i = 0; i < HEAD_LINES; ++i)
        if (!read_line(report, line))
            report_ends(report, in_section(title) + " before its table rows");

    // Blank lines before and between the rows are not rows.
    for (std::size_t i = 0; i < count; ++i) {
        do {
            if (!read_line(report, line))
                report_ends(report, in_section(title) + " after " + std::to_string(i) + " of " +
                                        std::to_string(count) + " table rows");
        } while (is_blank(line));

        density[i] = read_field(line, 23, 12, DENSITY_MESSAGE);
        log_k[i] = read_field(line, 35, 12, LOG_K_MESSAGE);
        if (get_database_format() == LLNL_CONSTANT_PRESSURE)
            pressure[i] = read_field(line, 0, 11, PRESSURE_MESSAGE);
        else
            pressure[i] = read_field(line, 11, 12, PRESSURE_MESSAGE);
    }

    // The next call starts after the last row read.
    return true;
}
