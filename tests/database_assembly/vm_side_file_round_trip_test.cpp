// The molar-volume side file that the generator writes is what the assembly reads back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database_assembly/database_assembly_stage.h"
#include "database_assembly/vm_critical_point_file.h"
#include "support/source_data_fixture.h"
#include "support/stage_test.h"

namespace {

using VmSideFileRoundTrip = StageTest;

TEST_F(VmSideFileRoundTrip, GeneratedEntriesAreReadBack) {
    write_data("tervsrc.dat", small_source_file());
    write_vm_critical_point_file();
    DatabaseAssemblyStage().read_vm_critical_point_file();

    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto &entry : add_replace_entries)
        entries.push_back({entry.first, entry.second.field + "|" + entry.second.text});
    // Gases have a name line only, so they bring no entry.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Albite", "-Vm|\t1000.7000"},
        {"Calcite", "-Vm|\t369.3400"},
        {"Na+", "-Vm|\t10.0000\t-1.0000\t2.0000\t0.1000\t5.0000"},
        {"Quartz", "-Vm|\t226.8800"}};
    EXPECT_EQ(entries, expected);
}

} // namespace
