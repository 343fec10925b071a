// The molar-volume side file tool run as a user runs it, in a working directory holding data/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_run.h"
#include "support/source_data_fixture.h"

#ifdef KORVATH_VM_SIDEFILE_BINARY

// Puts the built binary's path in single quotes so the shell reads it as one word. Arguments are
// appended right after the closing quote, so they must begin with their own blank, as in "
// data/tervsrc.dat". Standard input is empty.
static RunResult run_vm_sidefile(const ScratchDir &work, const std::string &arguments = "") {
    return work.run("'" KORVATH_VM_SIDEFILE_BINARY "'" + arguments, "");
}

TEST(VmSidefileTool, ReplacesTheSideFileAndSaysSo) {
    ScratchDir work;
    work.write("data/tervsrc.dat", small_source_file());
    // The old side file is 5000 bytes, far longer than the new text, so the exact comparison below
    // fails if the tool writes without truncating and leaves old bytes at the end.
    work.write("data/vmcriticalpoint.txt", std::string(5000, 'x') + "\n");
    RunResult result = run_vm_sidefile(work);
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.out, "Wrote ./data/vmcriticalpoint.txt from ./data/tervsrc.dat.\n");
    EXPECT_EQ(result.err, "");
    // list() sees only plain files directly in the working directory, not those under data/, so an
    // empty list means nothing was made or left at the top level.
    EXPECT_EQ(work.read("data/vmcriticalpoint.txt"), small_side_file());
    // Not a korvath run: it must not touch a database left under the temporary name.
    EXPECT_EQ(work.list(), std::vector<std::string>{});
}

TEST(VmSidefileTool, RefusesArguments) {
    ScratchDir work;
    work.write("data/tervsrc.dat", small_source_file());
    // Even an argument naming the real source file is refused, with exit status 1 and the usage
    // text on standard error.
    RunResult result = run_vm_sidefile(work, " data/tervsrc.dat");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Usage: korvath-vm-sidefile\nTakes no arguments. Run it in the working "
                          "directory that holds data/: it reads ./data/tervsrc.dat and writes "
                          "./data/vmcriticalpoint.txt.\n");
    EXPECT_FALSE(work.exists("data/vmcriticalpoint.txt"));
}

TEST(VmSidefileTool, FailureKeepsTheOldSideFile) {
    const std::string old_side_file = small_side_file();
    std::string short_line = small_source_file();
    short_line.replace(short_line.find(mineral_line_4("    22.688")), 42 + 10, "too short");
    struct Case {
        std::string source, err;
    } cases[] = {
        {short_line, "basic_string::substr\n"},
        // cut off inside section 2, where a walk without an end test would never stop
        {first_lines(small_source_file(), 17), "The source data file \"./data/tervsrc.dat\" ends "
                                               "after line 17, inside its section of minerals "
                                               "that use Landau theory.\n"},
    };
    // Each case starts with the good side file in place and checks that it survives byte for byte
    // and that no file under the ".tmp" name is left behind.
    for (const Case &c : cases) {
        ScratchDir work;
        work.write("data/tervsrc.dat", c.source);
        work.write("data/vmcriticalpoint.txt", old_side_file);
        RunResult result = run_vm_sidefile(work);
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(work.read("data/vmcriticalpoint.txt"), old_side_file);
        EXPECT_FALSE(work.exists("data/vmcriticalpoint.txt.tmp"));
    }

    // With no data folder at all, the open error names the path, and the working directory stays
    // empty.
    ScratchDir no_data;
    RunResult result = run_vm_sidefile(no_data);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "Cannot open the source data file \"./data/tervsrc.dat\".\n");
    EXPECT_EQ(no_data.list(), std::vector<std::string>{});
}

#endif
