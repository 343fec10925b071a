// The master-species side file: its data lines become the SOLUTION_MASTER_SPECIES block and
// fill the primary and secondary master-species tables.
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data_model/data_file_parser.h"
#include "data_model/record_tables.h"
#include "data_model/text_helpers.h"
#include "database_assembly/database_assembly_stage.h"
#include "run_control/output_database.h"
#include "run_control/text_constants.h"

// The valence in the parentheses of a token such as Fe(+3), S(-2) or Fe(3; the number ends
// at the closing parenthesis or at the end of the token.
static double parenthesised_valence(const std::string &token, std::size_t open) {
    const std::string text = token.substr(open + 1);
    const std::size_t length = number_length(text, 0);
    if (length == 0)
        throw std::runtime_error("stod");
    errno = 0;
    const double valence = std::strtod(text.substr(0, length).c_str(), nullptr);
    if (errno == ERANGE)
        throw std::runtime_error("stod");
    return valence;
}

static void file_secondary_species(const std::string &token1, const std::string &token2) {
    const std::size_t open = token1.find('(');
    SecondaryMasterSpecies record;
    record.species = token2;
    record.element = token1.substr(0, open);
    record.valence = parenthesised_valence(token1, open);
    secondary_master_species.insert({token2, record});
}

static void file_primary_species(const std::string &token1, const std::string &token2,
                                 double valence) {
    MasterSpecies record;
    record.species = token2;
    record.reaction = token2 + " = " + token2;
    record.element = token1;
    record.valence = valence;
    primary_master_species.insert({token2, record});
}

void DatabaseAssemblyStage::read_master_species() {
    DataFileParser parser;

    const std::string path = DATA_DIR + MASTER_SPECIES_FILE;
    std::ifstream stream;
    open_input_file(stream, path, "side file");
    InputFile file{stream, path};

    std::ofstream &out = get_output_stream();
    out << "SOLUTION_MASTER_SPECIES\n";

    // Every data line goes to the block, primary and alkalinity lines with their valence tag cut.
    std::string line;
    while (true) {
        parser.read_data_line(file, line);
        if (line.empty())
            break;

        parser.blank_aq_suffix(line);

        std::istringstream tokens(line);
        std::string token1;
        std::string token2;
        tokens >> token1;
        if (!(tokens >> token2))
            token2 = token1;

        if (token1.find('(') != std::string::npos)
            file_secondary_species(token1, token2);
        else if (token1 == ALKALINITY_NAME)
            parser.take_valence_tag(line, file);
        else
            file_primary_species(token1, token2, parser.take_valence_tag(line, file));

        out << line << "\n";
    }

    // Two empty lines end the block.
    out << "\n\n";

    stream.close();

    // A species listed for an element and for one of its valence states stays primary only.
    for (const auto &primary : primary_master_species)
        secondary_master_species.erase(primary.first);
}
