// The process-wide record tables and the fit warning flag. Keys sort byte by byte (std::string
// order), so case matters and "+" and "-" sort before digits and letters.
#pragma once

#include <map>
#include <string>

#include "data_model/records.h"

extern std::map<std::string, MasterSpecies> primary_master_species;
extern std::map<std::string, SecondaryMasterSpecies> secondary_master_species;
extern std::map<std::string, AqueousSpecies> aqueous_species;
extern std::map<std::string, PhaseEntry> mineral_phases;
extern std::map<std::string, PhaseEntry> gas_phases;
// Species to its ion-size value.
extern std::map<std::string, double> abnormal_gamma;
// Several entries per species; entries under one key stay in the order they were added.
extern std::multimap<std::string, AddReplaceEntry> add_replace_entries;

// Set when the fit of a reaction from the reaction file is poor; nothing clears it.
extern bool fit_warning_flag;
