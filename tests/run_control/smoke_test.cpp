/*
 * Checks that a korvath run fed menu answers 1, 25, 150 exits zero.
 */
#include <gtest/gtest.h>

#include "support/scratch_run.h"

TEST(Smoke, RunsToTheEnd) {
    ScratchDir work;
    RunResult result = work.run_korvath("1\n25\n150\n");
    EXPECT_EQ(result.exit_status, 0) << result.err;
}
