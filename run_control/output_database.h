// The database being written: one process-wide stream, opened on the temporary name at
// start-up, and the stage that writes its fixed parts, closes it and gives it its final name.
#pragma once

#include <fstream>

extern std::ofstream output_database;

std::ofstream &get_output_stream();

class OutputDatabaseStage {
  public:
    void write_database_header();
    void append_kinetics_script();
    void close_output_database();
    void finalize_output_name();
};

// The final file name of the database of a framework code.
const char *final_database_name(int format);
