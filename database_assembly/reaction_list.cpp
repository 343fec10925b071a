// The calculator run over the reaction file, and the filing of the file's reactions in the
// record tables as minerals, gases, secondary master species and aqueous species.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data_model/data_file_parser.h"
#include "data_model/record_tables.h"
#include "database_assembly/database_assembly_stage.h"
#include "run_control/text_constants.h"
#include "water_model/aqueous_model_stage.h"
#include "water_model/external_tools.h"

void DatabaseAssemblyStage::run_calculator_for_reactions() {
    // The water run's opening lines, then the reaction file in place of a single reaction.
    write_command_file(calculator_script_opening() + "n\n1\n" + DATA_DIR + REACTION_FILE + "\n" +
                       CALCULATOR_REPORT_FILE + "\n1\n");

    // The water run's report is still there; a calculator that fails must leave none behind.
    std::remove(CALCULATOR_REPORT_FILE.c_str());

    run_calculator_tool();
}

// New phases and aqueous species: the first entry of a name wins. A secondary master species
// takes the reaction of its last entry.
static void file_reaction(const std::string &name, const std::string &reaction, int kind) {
    if (kind == MINERAL_REACTION || kind == GAS_REACTION) {
        PhaseEntry phase;
        phase.reaction = reaction;
        (kind == MINERAL_REACTION ? mineral_phases : gas_phases).insert({name, phase});
        return;
    }
    auto master = secondary_master_species.find(name);
    if (master != secondary_master_species.end()) {
        master->second.reaction = reaction;
        return;
    }
    AqueousSpecies species;
    species.species = name;
    species.reaction = reaction;
    aqueous_species.insert({name, species});
}

void DatabaseAssemblyStage::read_reaction_list() {
    // Without the file the database would have no species at all.
    const std::string path = DATA_DIR + REACTION_FILE;
    std::ifstream stream;
    open_input_file(stream, path, "reaction file");
    InputFile input{stream, path};

    DataFileParser parser;
    while (!stream.eof()) {
        std::string name;
        std::string reaction;
        int kind = AQUEOUS_REACTION;
        if (!parser.read_reaction_entry(input, name, reaction, kind))
            break;
        file_reaction(name, reaction, kind);
    }
    // A read that failed ends the entries as the end of the file does.
    check_readable(input);

    // The stream closes here.
}
