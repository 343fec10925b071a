// In-process tests of the assembly steps: empty record tables, a scratch working directory
// with a data/ folder, and a fresh database stream there.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "data_model/record_tables.h"
#include "run_control/output_database.h"
#include "run_control/run_settings.h"
#include "run_control/text_constants.h"
#include "support/scratch_run.h"

inline void clear_record_tables() {
    primary_master_species.clear();
    secondary_master_species.clear();
    aqueous_species.clear();
    mineral_phases.clear();
    gas_phases.clear();
    abnormal_gamma.clear();
    add_replace_entries.clear();
    fit_warning_flag = false;
}

class AssemblyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clear_record_tables();
        set_database_format(PHREEQC_PSAT);
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(work.path().c_str()), 0);
        output_database.close();
        output_database.clear();
        output_database.open(TEMP_DATABASE_FILE);
    }
    void TearDown() override {
        output_database.close();
        clear_record_tables();
        set_database_format(PHREEQC_PSAT);
        ASSERT_EQ(chdir(previous), 0);
    }
    void write_data(const std::string &name, const std::string &content) {
        work.write("data/" + name, content);
    }
    // What the steps wrote to the database so far; closes the stream.
    std::string database_text() {
        output_database.close();
        return work.read(TEMP_DATABASE_FILE);
    }
    // The message of the error that the step raises, or "no error".
    static std::string error_of(const std::function<void()> &step) {
        try {
            step();
        } catch (const std::runtime_error &error) {
            return error.what();
        }
        return "no error";
    }
    ScratchDir work;
    char previous[4096];
};
