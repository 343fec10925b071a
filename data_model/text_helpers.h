// Text helpers shared by the readers: blank trimming and tests, and the number form (optional
// sign, digits with at most one point, optional exponent with digits). Blanks are exactly
// space, tab and carriage return.
#pragma once

#include <cstddef>
#include <string>

// Removes leading and trailing blanks.
void trim_blanks(std::string &text);
// True for an empty text or one of blanks only.
bool is_blank(const std::string &text);
// Trims text in place; true when the whole of it is one number that a double can hold.
bool is_number(std::string &text);
// As is_number; on true, value holds the number (one conversion serves the test and the value).
bool is_number(std::string &text, double &value);
// Trims text in place; true when the whole of it is a run of numbers ("1 2", "1-2").
bool is_number_list(std::string &text);
// Length of the longest number in the number form that begins at start; 0 when none does.
std::size_t number_length(const std::string &text, std::size_t start);
