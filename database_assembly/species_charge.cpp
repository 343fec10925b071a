// The charge of a species read from the end of its name.
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "data_model/text_helpers.h"
#include "database_assembly/database_assembly_stage.h"

double DatabaseAssemblyStage::species_charge(const std::string &species) {
    std::string name = species;
    trim_blanks(name);

    // The charge starts at the first sign; a name without one is neutral.
    const std::size_t sign = name.find_first_of("+-");
    if (sign == std::string::npos)
        return 0;

    // A sign at the very end stands for a charge of one.
    if (sign == name.size() - 1)
        return name[sign] == '+' ? 1 : -1;

    // The text after the number (",aq" for instance) is ignored.
    const std::size_t length = number_length(name, sign);
    if (length == 0)
        throw std::runtime_error("stod");
    errno = 0;
    const double charge = std::strtod(name.substr(sign, length).c_str(), nullptr);
    if (errno == ERANGE)
        throw std::runtime_error("stod");
    return charge;
}
