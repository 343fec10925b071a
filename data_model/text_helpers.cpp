// Blank trimming, blank tests and number tests.
#include "data_model/text_helpers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

// Both trimming and the blank test use this same set.
static const char BLANKS[] = " \t\r";

static bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

static bool is_sign(char c) {
    return c == '+' || c == '-';
}

// An all-blank text has no last non-blank character, so it is cleared. Otherwise the trailing
// blanks go first, and then the leading ones.
void trim_blanks(std::string &text) {
    const std::size_t last = text.find_last_not_of(BLANKS);
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(BLANKS));
}

bool is_blank(const std::string &text) {
    return text.find_first_not_of(BLANKS) == std::string::npos;
}

// Digits on both sides of a single point are counted, so ".5" and "+.5" are numbers; "1.2.3" gives
// 3, because the second point ends the number.
std::size_t number_length(const std::string &text, std::size_t start) {
    const std::size_t size = text.size();
    std::size_t pos = start;
    if (pos < size && is_sign(text[pos]))
        ++pos;
    std::size_t digits = 0;
    bool point = false;
    for (; pos < size; ++pos) {
        if (is_digit(text[pos]))
            ++digits;
        else if (text[pos] == '.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign or a lone point gives 0.
    if (digits == 0)
        return 0;

    // An exponent without digits is not part of the number.
    std::size_t end = pos;
    // "2e5" gives 3, but "2e" and "2e+" give 1, because the exponent is taken only when it has
    // digits.
    if (pos < size && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < size && is_sign(text[exponent]))
            ++exponent;
        const std::size_t exponent_digits = exponent;
        while (exponent < size && is_digit(text[exponent]))
            ++exponent;
        if (exponent > exponent_digits)
            end = exponent;
    }
    return end - start;
}

// The whole trimmed text must be one number: for "1 2", number_length is 1, not 3, so the result
// is false.
bool is_number(std::string &text, double &value) {
    trim_blanks(text);
    if (text.empty() || number_length(text, 0) != text.size())
        return false;
    // A magnitude beyond a double is no number.
    value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value);
}

bool is_number(std::string &text) {
    double value = 0;
    return is_number(text, value);
}

// Numbers may be separated by any white space or may touch: "1-2" is read as "1" and then "-2".
bool is_number_list(std::string &text) {
    trim_blanks(text);
    if (text.empty())
        return false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
        if (pos == text.size())
            break;
        const std::size_t length = number_length(text, pos);
        // Any other character, such as the comma in "1,2", makes the text no list.
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}
