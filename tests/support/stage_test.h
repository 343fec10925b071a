// A fixture for in-process tests of the stages: a scratch working directory made current, a
// fresh database stream on the temporary name there, empty record tables, a lowered warning
// flag and the run settings' initial values.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "data_model/record_tables.h"
#include "run_control/output_database.h"
#include "run_control/run_settings.h"
#include "run_control/text_constants.h"
#include "support/scratch_run.h"

class StageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(work.path().c_str()), 0);
        reset();
    }
    void TearDown() override {
        output_database.close();
        clear_tables();
        set_settings(PHREEQC_PSAT, 0.01, 300.0, 1.0);
        ASSERT_EQ(chdir(previous), 0);
    }
    // A fresh database file, empty tables and initial settings, for the next case of a table.
    void reset() {
        output_database.close();
        output_database.clear();
        output_database.open(TEMP_DATABASE_FILE);
        clear_tables();
        set_settings(PHREEQC_PSAT, 0.01, 300.0, 1.0);
    }

  public:
    static void clear_tables() {
        primary_master_species.clear();
        secondary_master_species.clear();
        aqueous_species.clear();
        mineral_phases.clear();
        gas_phases.clear();
        abnormal_gamma.clear();
        add_replace_entries.clear();
        fit_warning_flag = false;
    }

  protected:
    static void set_settings(int format, double min, double max, double pressure) {
        set_database_format(format);
        set_min_temperature(min);
        set_max_temperature(max);
        set_constant_pressure(pressure);
    }
    void write_data(const std::string &name, const std::string &content) {
        work.write("data/" + name, content);
    }
    // What the writers left in the database file.
    std::string database_text() {
        output_database.close();
        return work.read(TEMP_DATABASE_FILE);
    }
    ScratchDir work;
    char previous[4096];
};

// The message of a stage operation's error, "no error" when it succeeds.
template <typename Operation> std::string error_of(Operation operation) {
    try {
        operation();
    } catch (const std::runtime_error &error) {
        return error.what();
    }
    return "no error";
}
