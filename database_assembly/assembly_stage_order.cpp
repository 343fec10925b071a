// The steps of the database assembly, in the fixed order of each framework.
#include "database_assembly/database_assembly_stage.h"
#include "run_control/output_database.h"
#include "run_control/run_settings.h"

void DatabaseAssemblyStage::assemble_database_body() {
    const int format = get_database_format();
    const bool phreeqc = format == PHREEQC_PSAT;

    read_master_species();

    read_add_replace_file();

    // Molar volumes for the phreeqc.dat layout, ion sizes for the llnl.dat layouts.
    if (phreeqc)
        read_vm_critical_point_file();
    else
        read_abnormal_gamma_file();

    run_calculator_for_reactions();

    read_reaction_list();

    apply_source_formulas();

    fit_reaction_log_k();

    if (!phreeqc)
        assign_llnl_gamma();

    apply_add_replace();

    // After the reaction fits, so that the O2 record keeps the water-reaction fit.
    fit_o2_master_species();

    if (phreeqc)
        write_species_and_phases();
    else
        write_species_and_phases_llnl();

    // The kinetics script follows the PHASES block directly.
    OutputDatabaseStage output_stage;
    if (format != LLNL_CONSTANT_PRESSURE)
        output_stage.append_kinetics_script();

    // Last, so that it reads the fits of every record.
    write_fit_warnings();
}
