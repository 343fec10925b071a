// The steps of the database assembly, in the fixed order of each framework.
#include "database_assembly/database_assembly_stage.h"
#include "run_control/output_database.h"
#include "run_control/run_settings.h"

void DatabaseAssemblyStage::assemble_database_body() {
    const int format = get_database_format();
    const bool phreeqc = format == PHREEQC_PSAT;

    // 1
    read_master_species();

    // 2
    read_add_replace_file();

    // 3
    if (phreeqc)
        read_vm_critical_point_file();
    else
        read_abnormal_gamma_file();

    // 4
    run_calculator_for_reactions();

    // 5
    read_reaction_list();

    // 6
    apply_source_formulas();

    // 7
    fit_reaction_log_k();

    // 8
    if (!phreeqc)
        assign_llnl_gamma();

    // 9
    apply_add_replace();

    // 10: after the reaction fits, so the O2 record keeps the water-reaction fit
    fit_o2_master_species();

    // 11
    if (phreeqc)
        write_species_and_phases();
    else
        write_species_and_phases_llnl();

    // 12: the kinetics script follows the PHASES block directly
    OutputDatabaseStage output_stage;
    if (format != LLNL_CONSTANT_PRESSURE)
        output_stage.append_kinetics_script();

    // 13
    write_fit_warnings();
}
