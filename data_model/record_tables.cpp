// The process-wide record tables, constructed empty before main starts, in this order.
#include "data_model/record_tables.h"

std::map<std::string, MasterSpecies> primary_master_species;
std::map<std::string, SecondaryMasterSpecies> secondary_master_species;
std::map<std::string, AqueousSpecies> aqueous_species;
std::map<std::string, PhaseEntry> mineral_phases;
std::map<std::string, PhaseEntry> gas_phases;
std::map<std::string, double> abnormal_gamma;
std::multimap<std::string, AddReplaceEntry> add_replace_entries;

bool fit_warning_flag = false;
