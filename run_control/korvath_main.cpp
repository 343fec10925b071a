// Korvath's entry point: the stages of a run in their fixed order.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "database_assembly/database_assembly_stage.h"
#include "run_control/banner.h"
#include "run_control/output_database.h"
#include "run_control/run_settings.h"
#include "run_control/run_settings_dialog.h"
#include "run_control/text_constants.h"
#include "water_model/aqueous_model_stage.h"

int main() {
    try {
        // Without the temporary file every later write would be lost.
        if (!get_output_stream().is_open()) {
            std::cerr << "Cannot create the database file \"" << TEMP_DATABASE_FILE << "\".\n";
            return 1;
        }
        // The order matters: the header reads the dialogue's settings, and the stream is closed
        // and checked for failed writes before the temporary file gets its final name.
        Banner banner;
        RunSettingsDialog dialog;
        OutputDatabaseStage output_stage;
        AqueousModelStage aqueous_model;
        DatabaseAssemblyStage assembly;

        banner.print_banner();
        dialog.ask_run_settings();
        output_stage.write_database_header();
        aqueous_model.build_aqueous_model_parameters();
        assembly.assemble_database_body();
        output_stage.close_output_database();
        output_stage.finalize_output_name();
    } catch (const std::exception &error) {
        // Flushes pending standard output first, so the text already printed appears before the
        // error message on standard error.
        std::cout.flush();
        std::cerr << error.what() << "\n";
        return 1;
    }

    std::cout << "Done!\n";
    std::cout.flush();
    // Only the non-Linux build runs the pause command through the shell before returning.
    if (linux_build == 0)
        std::system("pause");
    return 0;
}
