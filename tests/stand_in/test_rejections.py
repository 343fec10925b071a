"""Bad answer scripts, unreadable files, unknown species and states out of range: each is
refused with a message on standard error, a failure status and no file left behind."""

import unittest

from stand_in_support import (LLNL_CONSTANT_PRESSURE, LLNL_PSAT, PHREEQC_PSAT, CompiledRunTest, ScratchRun,
                              compiler_script, reaction_list_script, water_reaction_script)

WATER = water_reaction_script(PHREEQC_PSAT, 25.0, 150.0)
LIST = reaction_list_script(PHREEQC_PSAT, 25.0, 150.0)
ISOBAR = water_reaction_script(LLNL_CONSTANT_PRESSURE, 25.0, 500.0, 1000.0)


def changed(script, line_number, text):
    lines = list(script)
    lines[line_number - 1] = text
    return lines


# name, script, word expected in the message
CALCULATOR_CASES = [
    ("default data file wanted", changed(WATER, 1, "y"), "answer 1"),
    ("other calculation", changed(WATER, 3, "4"), "answer 3"),
    ("unknown region", changed(WATER, 4, "3"), "answer 4"),
    ("pressure as the saturation variable", changed(WATER, 5, "2"), "answer 5"),
    ("grid upside down", changed(WATER, 7, "150, 25, 12.5"), "maximum"),
    ("step that does not divide the range", changed(WATER, 7, "25, 150, 7"), "whole steps"),
    ("grid of two numbers", changed(WATER, 7, "25, 150"), "3 numbers"),
    ("grid below the triple point", changed(WATER, 7, "0, 100, 10"), "covered from"),
    ("saturation curve beyond 350 oC", changed(WATER, 7, "100, 360, 26"), "covered from"),
    ("several isobars", changed(ISOBAR, 9, "500, 600, 50"), "one isobar"),
    ("pressure beyond 5000 bar", changed(ISOBAR, 9, "6000, 6000, 0"), "5000"),
    ("reaction not confirmed", changed(WATER, 15, "n"), "answer 15"),
    ("term without species", changed(WATER, 12, "-2"), "coefficient and a species"),
    ("other report layout", changed(WATER, 18, "2"), "answer 18"),
    ("script cut short", WATER[:-1], "ends before"),
    ("answer after the last question", WATER + ["1"], "line 19"),
    ("unknown species", changed(WATER, 13, " 1 O3,aq"), '"O3,aq"'),
    ("species without its ,aq", changed(WATER, 13, " 1 O2"), '"O2"'),
    ("compiled file missing", changed(WATER, 2, "missing.dat"), "missing.dat"),
    ("compiled file of another kind", changed(WATER, 2, "data/rxn.dat"), "not a compiled data file"),
    ("reaction file missing", changed(LIST, 10, "./data/none.dat"), "none.dat"),
    ("steam at one bar", water_reaction_script(LLNL_CONSTANT_PRESSURE, 25.0, 300.0, 1.0), "density"),
]

RXN_ENTRY = "Calcite\n   1   2   0   0\n  -1.0000  Calcite\n   1.0000  Ca+2\n   1.0000  CO3-2\n---\n"

# name, reaction file text, word expected in the message
REACTION_FILE_CASES = [
    ("unknown species", RXN_ENTRY.replace("CO3-2", "CO3--"), '"CO3--"'),
    ("counts that miss a mineral", RXN_ENTRY.replace("   1   2   0   0", "   0   3   0   0"), "counts"),
    ("count line of three numbers", RXN_ENTRY.replace("   1   2   0   0", "   1   2   0"), "four whole counts"),
    ("species given twice", RXN_ENTRY.replace("1.0000  CO3-2", "1.0000  Ca+2"), "twice"),
    ("entry cut off", RXN_ENTRY[: RXN_ENTRY.index("   1.0000  CO3-2")], "ends inside"),
    ("entries after a blank line", RXN_ENTRY + "\n" + RXN_ENTRY, "blank line"),
    ("empty file", "", "no reaction"),
]

# name, change to the source data text, word expected in the message
SOURCE_CASES = [
    ("number that is text", lambda t: t.replace("     -269880.0", "       -2698x0", 1), "dGf"),
    ("no heading line", lambda t: t.replace("minerals that do not undergo phase transitions", "minerals"), "no line"),
    ("file cut inside the gases", lambda t: t[: t.index("CO2(g)")], "ends inside"),
    ("composition that does not match", lambda t: t.replace("Ca(1)C(1)O(3)\nref", "Ca(1)C(1)O(4)\nref", 1), "composition"),
    ("name given twice", lambda t: t.replace("Magnesite            MgCO3", "Calcite              MgCO3"), "twice"),
    ("charge that does not match", lambda t: t.replace("1.38323   1", "1.38323   2"), "charge"),
    ("record without formula", lambda t: t.replace("Halite               NaCl", "Halite"), "formula"),
]


def assert_refused(test, tool, script, word, left_out):
    """The tool fails with a message naming the fault and leaves none of the given files."""
    status, err = test.run_dir.run(tool, script)
    test.assertNotEqual(status, 0)
    test.assertTrue(err.startswith(tool + ": "), err)
    test.assertIn(word, err)
    for name in left_out:
        test.assertFalse(test.run_dir.exists(name), name)


class CalculatorRejectionsTest(CompiledRunTest):
    def assert_refused(self, script, word):
        assert_refused(self, "TERVEX", script, word, ("logK.out", "logK.out.part"))

    def test_refused_scripts(self):
        for name, script, word in CALCULATOR_CASES:
            with self.subTest(case=name):
                self.assert_refused(script, word)

    def test_refused_reaction_files(self):
        for name, text, word in REACTION_FILE_CASES:
            with self.subTest(case=name):
                self.run_dir.write("data/bad-rxn.dat", text)
                self.assert_refused(changed(LIST, 10, "./data/bad-rxn.dat"), word)

    def test_stale_report_removed_on_failure(self):
        self.run_dir.write("logK.out", "an old report\n")
        self.assert_refused(changed(LIST, 10, "./data/none.dat"), "none.dat")

    def test_accepted_variants(self):
        # upper-case y/n, a blank line after the script and a reaction file with its header
        status, err = self.run_dir.run("TERVEX", changed(WATER, 1, "N") + [""])
        self.assertEqual((status, err), (0, ""))
        self.run_dir.write("data/short-rxn.dat", "Line 1: header\n" + "\n" * 15 + RXN_ENTRY.rstrip("-\n") + "\n")
        status, err = self.run_dir.run("TERVEX", changed(reaction_list_script(LLNL_PSAT, 25, 150), 10,
                                                         "./data/short-rxn.dat"))
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(self.run_dir.read("logK.out").count("************* REACTION"), 1)


class CompilerRejectionsTest(unittest.TestCase):
    def setUp(self):
        self.run_dir = ScratchRun()
        self.addCleanup(self.run_dir.cleanup)
        self.source = self.run_dir.read("data/tervsrc.dat")

    def assert_refused(self, script, word):
        assert_refused(self, "tervcomp", script, word, ("tervdb.dat",))

    def test_refused_scripts(self):
        cases = [
            ("one answer", ["./data/tervsrc.dat"], "ends before"),
            ("three answers", compiler_script() + ["tervdb.dat"], "line 3"),
            ("source missing", ["./data/none.dat", "tervdb.dat"], "none.dat"),
        ]
        for name, script, word in cases:
            with self.subTest(case=name):
                self.assert_refused(script, word)

    def test_refused_sources(self):
        for name, change, word in SOURCE_CASES:
            with self.subTest(case=name):
                self.run_dir.write("data/tervsrc.dat", change(self.source))
                self.run_dir.write("tervdb.dat", "an old compiled file\n")
                self.assert_refused(compiler_script(), word)


if __name__ == "__main__":
    unittest.main()
