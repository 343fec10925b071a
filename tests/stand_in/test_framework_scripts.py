"""The stand-ins accept the answer scripts of every framework and report in Korvath's layout."""

import os
import unittest

from stand_in_support import (LLNL_CONSTANT_PRESSURE, LLNL_PSAT, PHREEQC_PSAT, ScratchRun, grid_temperatures,
                              reaction_entries, reaction_list_script, report_sections, water_reaction_script)

# framework, minimum, maximum, constant pressure
FRAMEWORKS = [
    (PHREEQC_PSAT, 0.01, 200.0, None),
    (LLNL_PSAT, 0.01, 300.0, None),
    (LLNL_CONSTANT_PRESSURE, 25.0, 500.0, 1000.0),
]


class FrameworkScriptsTest(unittest.TestCase):
    def setUp(self):
        self.run_dir = ScratchRun()
        self.addCleanup(self.run_dir.cleanup)

    def check_rows(self, rows, database_format, minimum, maximum, pressure):
        self.assertEqual([r["temperature"] for r in rows],
                         [round(t, 4) for t in grid_temperatures(minimum, maximum)])
        self.assertEqual(rows[-1]["temperature"], maximum)
        for row in rows:
            self.assertTrue(0.35 <= row["density"] < 1.2, row["text"])
            if database_format == LLNL_CONSTANT_PRESSURE:
                self.assertEqual(row["pressure"], pressure)
            else:
                self.assertGreaterEqual(row["pressure"], 1.01325)
        if database_format != LLNL_CONSTANT_PRESSURE:
            self.assertEqual(rows[0]["pressure"], 1.01325)

    def test_compiler_leaves_the_compiled_file(self):
        self.run_dir.compile()
        self.assertTrue(self.run_dir.exists("tervdb.dat"))
        self.assertIn("tervdb.dat", self.run_dir.read("NUL"))

    def test_scripts_of_every_framework(self):
        self.run_dir.compile()
        names = [name for name, _, _ in reaction_entries(self.run_dir.read("data/rxn.dat"))]
        self.assertGreater(len(names), 30)
        # script, its lengths along Psat and at constant pressure, the report's titles
        kinds = [(water_reaction_script, (18, 21), ["O2,aq"]), (reaction_list_script, (12, 15), names)]
        for database_format, minimum, maximum, pressure in FRAMEWORKS:
            for make_script, lengths, titles in kinds:
                with self.subTest(framework=database_format, script=make_script.__name__):
                    script = make_script(database_format, minimum, maximum, pressure)
                    self.assertEqual(len(script), lengths[1] if pressure else lengths[0])
                    status, err = self.run_dir.run("TERVEX", script)
                    self.assertEqual((status, err), (0, ""))
                    sections = report_sections(self.run_dir.read("logK.out"), database_format)
                    self.assertEqual([title for title, _ in sections], titles)
                    for _, rows in sections:
                        self.check_rows(rows, database_format, minimum, maximum, pressure)
                    # no further row: the report ends with the last section's last row
                    report_lines = self.run_dir.read("logK.out").rstrip("\n").split("\n")
                    self.assertEqual(report_lines[-1], sections[-1][1][-1]["text"])

    def test_grid_from_script_numbers(self):
        # 0.01 to 300 oC gives the step 29.999: rows at min + i * step, the last at 300 exactly
        self.run_dir.compile()
        status, err = self.run_dir.run("TERVEX", water_reaction_script(LLNL_PSAT, 0.01, 300.0))
        self.assertEqual(status, 0, err)
        self.assertIn("0.01, 300, 29.999", self.run_dir.read("command.txt"))
        rows = report_sections(self.run_dir.read("logK.out"), LLNL_PSAT)[0][1]
        self.assertEqual([r["text"][0:11] for r in rows[8:]], ["   240.0020", "   270.0010", "   300.0000"])
        # a step rounded to six digits: the rows follow it, and the last one is the maximum itself
        script = water_reaction_script(LLNL_PSAT, 0.01, 300.0)
        script[6] = "1.23457, 200.5, 19.9265"
        status, err = self.run_dir.run("TERVEX", script)
        self.assertEqual(status, 0, err)
        rows = report_sections(self.run_dir.read("logK.out"), LLNL_PSAT)[0][1]
        self.assertEqual([r["text"][0:11] for r in rows[9:]], ["   180.5731", "   200.5000"])

    def test_rows_stay_in_their_columns(self):
        self.run_dir.compile()
        status, err = self.run_dir.run("TERVEX", water_reaction_script(LLNL_CONSTANT_PRESSURE, 25.0, 1000.0, 5000.0))
        self.assertEqual(status, 0, err)
        for row in report_sections(self.run_dir.read("logK.out"), LLNL_CONSTANT_PRESSURE)[0][1]:
            text = row["text"]
            for end in (11, 23, 35, 47, 61):
                self.assertEqual(text[end - 1] != " " and text[end] == " ", True, text)

    def test_reports_in_the_working_directory_only(self):
        self.run_dir.compile()
        self.run_dir.run("TERVEX", reaction_list_script(PHREEQC_PSAT, 25.0, 150.0))
        left = sorted(os.listdir(self.run_dir.path))
        self.assertEqual(left, ["NUL", "TERVEX", "command.txt", "data", "logK.out", "tervcomp", "tervdb.dat"])


if __name__ == "__main__":
    unittest.main()
