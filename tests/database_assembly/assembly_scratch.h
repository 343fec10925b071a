// In-process tests of the assembly's writers: a scratch working directory, a fresh database
// stream on the temporary name there, and empty record tables.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "data_model/record_tables.h"
#include "run_control/output_database.h"
#include "run_control/text_constants.h"
#include "support/scratch_run.h"

class AssemblyScratchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(work.path().c_str()), 0);
        reset();
    }
    void TearDown() override {
        output_database.close();
        clear_tables();
        ASSERT_EQ(chdir(previous), 0);
    }
    // A fresh database file and empty tables, for the next case of a table of cases.
    void reset() {
        output_database.close();
        output_database.clear();
        output_database.open(TEMP_DATABASE_FILE);
        clear_tables();
    }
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
    // What the writers left in the database file.
    std::string database_text() {
        output_database.close();
        return work.read(TEMP_DATABASE_FILE);
    }
    ScratchDir work;
    char previous[4096];
};
