// Stand-ins for the assembly steps that are not written yet, so that a run goes to its end.
#include "database_assembly/database_assembly_stage.h"

void DatabaseAssemblyStage::run_calculator_for_reactions() {}
void DatabaseAssemblyStage::read_reaction_list() {}
void DatabaseAssemblyStage::apply_source_formulas() {}
void DatabaseAssemblyStage::fit_reaction_log_k() {}
void DatabaseAssemblyStage::fit_o2_master_species() {}
void DatabaseAssemblyStage::write_species_and_phases() {}
void DatabaseAssemblyStage::write_species_and_phases_llnl() {}
void DatabaseAssemblyStage::write_fit_warnings() {}
