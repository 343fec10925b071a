// The "-bdot" entry: the b-dot table triangulated and interpolated at the grid's temperatures
// and pressures, as a run of the constant-pressure framework writes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/complete_run.h"
#include "support/scratch_run.h"
#include "support/tool_doubles.h"

namespace {

// A run with the given dialogue, water report section and b-dot table.
RunResult run_bdot(ScratchDir &work, const std::string &input, const ReportSection &water,
                   bool constant_pressure, const std::string &table) {
    prepare_complete_run(work);
    set_calculator_report(work, 1, calculator_report({water}, constant_pressure));
    work.write("data/bdot vs TP.txt", table);
    return work.run_korvath(input);
}

// A run from 100 to 1000 oC at 1000 bar: grid temperatures 100, 190, ..., 1000.
RunResult run_with_table(ScratchDir &work, const std::string &table) {
    ReportSection water = grid_section("O2,aq", 100, 1000, 0.9, std::vector<double>(11, 1000),
                                       std::vector<double>(11, -80));
    return run_bdot(work, "3\n100\n1000\n1000\n", water, true, table);
}

std::string bdot_rows(const std::string &database) {
    size_t start = database.find("-bdot\n");
    size_t end = database.find("-co2_coefs", start);
    return start == std::string::npos ? "" : database.substr(start, end - start);
}

const std::string CORNERS = "0 0 2\n1000 0 12\n0 5000 7\n1000 5000 17\n";

TEST(Bdot, LinearTableIsReproducedAtEveryGridPoint) {
    ScratchDir work;
    // 100 b-dot = 2 + 0.01 T + 0.001 P, so at 1000 bar b-dot is (3 + 0.01 T) / 100.
    RunResult result = run_with_table(work, "# T(oC) P(bar) 100*bdot\n\n" + CORNERS);
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(bdot_rows(work.read("tv.dat")), "-bdot\n"
                                              "    0.0400    0.0490    0.0580    0.0670\n"
                                              "    0.0760    0.0850    0.0940    0.1030\n"
                                              "    0.1120    0.1210    0.1300\n");
}

TEST(Bdot, AlongPsatEachGridPointTakesItsOwnPressure) {
    ScratchDir work;
    // From 20 to 300 oC; pressures that differ at every grid point: 1, 11, ..., 101 bar.
    std::vector<double> pressure;
    for (int i = 0; i < 11; ++i)
        pressure.push_back(1 + 10 * i);
    ReportSection water =
        grid_section("O2,aq", 20, 300, 0.9, pressure, std::vector<double>(11, -80));
    // 100 b-dot = 1 + 0.01 T + 0.04 P, so at grid point i (T = 20 + 28 i, P = 1 + 10 i) b-dot is
    // (1.24 + 0.68 i) / 100; at the first point's pressure it would be (1.24 + 0.28 i) / 100.
    RunResult result = run_bdot(work, "2\n20\n300\n", water, false,
                                "0 0 1\n1000 0 11\n0 5000 201\n1000 5000 211\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(bdot_rows(work.read("geothermal.dat")), "-bdot\n"
                                                      "    0.0124    0.0192    0.0260    0.0328\n"
                                                      "    0.0396    0.0464    0.0532    0.0600\n"
                                                      "    0.0668    0.0736    0.0804\n");
}

TEST(Bdot, GridPointOnATablePointTakesItsValue) {
    ScratchDir work;
    // The sixth grid point, (550, 1000), is a table point off the plane of the corners.
    RunResult result = run_with_table(work, CORNERS + "550 1000 9.9   # measured\r\n");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    std::string rows = bdot_rows(work.read("tv.dat"));
    std::vector<std::string> lines = split_lines(rows);
    ASSERT_EQ(lines.size(), 4u) << rows;
    EXPECT_EQ(lines[2].substr(10, 10), "    0.0990") << rows;
}

TEST(Bdot, CommentsAndBlankLinesAreNoPoints) {
    ScratchDir work;
    RunResult result = run_with_table(work, "# heading\n\n0 0 2\n  # indented comment\n"
                                            "1000 0 12\t# a tab before the comment\n\t\n"
                                            "0 5000 7\n1000 5000 17");
    ASSERT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(bdot_rows(work.read("tv.dat")).substr(0, 16), "-bdot\n    0.0400");
}

TEST(Bdot, NotInThePhreeqcFramework) {
    ScratchDir work;
    prepare_complete_run(work);
    std::remove(work.file("data/bdot vs TP.txt").c_str());
    RunResult result = work.run_korvath("1\n25\n150\n");
    EXPECT_EQ(result.exit_status, 0) << result.err;
}

TEST(Bdot, MissingTableNamesTheFile) {
    ScratchDir work;
    prepare_complete_run(work);
    std::remove(work.file("data/bdot vs TP.txt").c_str());
    RunResult result = work.run_korvath("2\n25\n300\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "Cannot open the b-dot table \"./data/bdot vs TP.txt\".\n");
}

TEST(Bdot, LineWithoutThreeNumbersNamesTheLine) {
    ScratchDir work;
    // An unmarked heading is a data line, and it holds no numbers.
    RunResult result = run_with_table(work, "# b-dot\nT P bdot\n" + CORNERS);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "\"./data/bdot vs TP.txt\", line 2: a b-dot table line needs three "
                          "numbers (temperature, pressure and 100 times b-dot).\n");
}

TEST(Bdot, TooFewPointsEndTheRun) {
    ScratchDir work;
    RunResult result = run_with_table(work, "0 0 2\n1000 0 12\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "\nR8TRIS2 - Fatal error!\n");
    EXPECT_TRUE(work.exists("PHREEQC-temporary.DAT"));
}

} // namespace
