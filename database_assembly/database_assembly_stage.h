// The database assembly stage: side files, the reaction run, the fits and the species and
// phase blocks, in the fixed order of each framework.
#pragma once

#include <string>

class DatabaseAssemblyStage {
  public:
    void assemble_database_body();

    // Master species and side files.
    void read_master_species();
    void read_add_replace_file();
    void read_vm_critical_point_file();
    void read_abnormal_gamma_file();

    // The calculator run over the reaction file and the records it yields.
    void run_calculator_for_reactions();
    void read_reaction_list();
    void apply_source_formulas();

    // The analytic log K fits.
    void fit_reaction_log_k();
    void fit_o2_master_species();

    // Ion sizes and add/replace lines.
    double llnl_gamma_ion_size(const std::string &species);
    void assign_llnl_gamma();
    void apply_add_replace();

    // The SOLUTION_SPECIES and PHASES blocks and the fit warnings.
    void write_species_and_phases();
    void write_species_and_phases_llnl();
    void write_fit_warnings();

    // The charge written at the end of a species name, such as +2 for Ca+2.
    double species_charge(const std::string &species);
};
