"""The stand-in calculator's numbers against values derived without it: steam-table water
properties, log K by hand from the sample data file, and the Gibbs-Helmholtz relation."""

import math
import unittest

from stand_in_support import (LLNL_CONSTANT_PRESSURE, LLNL_PSAT, PHREEQC_PSAT, CompiledRunTest, opening_lines,
                              reaction_entries, reaction_list_script, report_sections, source_records,
                              water_reaction_script)

R_CAL = 1.987204  # cal/(mol K)
WATER = {"dGf": -56687.0, "dHf": -68315.0, "S": 16.712}
ZERO = {"dGf": 0.0, "dHf": 0.0, "S": 0.0}


def sample_species(run_dir):
    """dGf, dHf, S and V of every record of the sample source file, by name."""
    species = {"H2O": WATER, "H+": ZERO, "e-": ZERO}
    for name, (_, record) in source_records(run_dir.read("data/tervsrc.dat")).items():
        values = record[3]
        species[name] = {"dGf": float(values[0:14]), "dHf": float(values[14:28]), "S": float(values[28:42]),
                         "V": float(values[42:52] or 0)}
    return species


def sample_reactions(run_dir):
    """(name, [(coefficient, species)]) of every entry of the sample reaction file."""
    return [(name, [(float(c), species) for c, species in terms])
            for name, _, terms in reaction_entries(run_dir.read("data/rxn.dat"))]


class WaterPropertiesTest(CompiledRunTest):
    def rows(self, database_format, minimum, maximum, pressure=None):
        status, err = self.run_dir.run("TERVEX", water_reaction_script(database_format, minimum, maximum, pressure))
        self.assertEqual(status, 0, err)
        return report_sections(self.run_dir.read("logK.out"), database_format)[0][1]

    def test_density_at_25_oC_and_1_bar(self):
        row = self.rows(LLNL_CONSTANT_PRESSURE, 25.0, 95.0, 1.0)[0]
        self.assertEqual((row["temperature"], row["pressure"]), (25.0, 1.0))
        self.assertAlmostEqual(row["density"], 0.99705, delta=1e-5)

    def test_saturation_pressure_at_200_and_300_oC(self):
        rows = self.rows(LLNL_PSAT, 100.0, 300.0)
        self.assertEqual((rows[5]["temperature"], rows[10]["temperature"]), (200.0, 300.0))
        self.assertAlmostEqual(rows[5]["pressure"], 15.55, delta=0.01)
        self.assertAlmostEqual(rows[10]["pressure"], 85.9, delta=0.05)
        self.assertAlmostEqual(rows[10]["density"], 0.7121, delta=0.0005)

    def test_saturation_curve_starts_at_one_atmosphere(self):
        rows = self.rows(PHREEQC_PSAT, 0.01, 200.0)
        self.assertEqual([r["pressure"] for r in rows[:5]], [1.01325] * 5)
        self.assertAlmostEqual(rows[0]["density"], 0.99984, delta=2e-5)
        # 100 oC lies just past the boiling point at one atmosphere: saturated liquid
        rows = self.rows(PHREEQC_PSAT, 90.0, 190.0)
        self.assertAlmostEqual(rows[1]["pressure"], 1.0142, delta=2e-4)
        self.assertAlmostEqual(rows[1]["density"], 0.95835, delta=1e-4)

    def test_density_at_500_oC_and_1000_bar(self):
        row = self.rows(LLNL_CONSTANT_PRESSURE, 100.0, 600.0, 1000.0)[8]
        self.assertEqual((row["temperature"], row["pressure"]), (500.0, 1000.0))
        self.assertAlmostEqual(row["density"], 0.5283, delta=0.001)


class LogKTest(CompiledRunTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.species = sample_species(cls.run_dir)
        cls.reactions = sample_reactions(cls.run_dir)

    def hand_log_k_25(self, terms):
        delta_g = sum(c * self.species[name]["dGf"] for c, name in terms)
        return -delta_g / (R_CAL * 298.15 * math.log(10))

    def test_water_reaction_at_25_oC(self):
        status, err = self.run_dir.run("TERVEX", water_reaction_script(PHREEQC_PSAT, 25.0, 150.0))
        self.assertEqual(status, 0, err)
        row = report_sections(self.run_dir.read("logK.out"), PHREEQC_PSAT)[0][1][0]
        self.assertAlmostEqual(row["log_k"], self.hand_log_k_25([(-2, "H2O"), (1, "O2,aq")]), delta=3e-4)
        self.assertAlmostEqual(row["log_k"], -86.0, delta=0.05)

    def test_every_sample_reaction_at_25_oC(self):
        status, err = self.run_dir.run("TERVEX", reaction_list_script(PHREEQC_PSAT, 25.0, 150.0))
        self.assertEqual(status, 0, err)
        sections = dict(report_sections(self.run_dir.read("logK.out"), PHREEQC_PSAT))
        for name, terms in self.reactions:
            with self.subTest(reaction=name):
                self.assertAlmostEqual(sections[name][0]["log_k"], self.hand_log_k_25(terms), delta=3e-4)
        # the familiar values of the sample chemistry
        self.assertAlmostEqual(sections["Calcite"][0]["log_k"], -8.48, delta=0.01)
        self.assertAlmostEqual(sections["OH-"][0]["log_k"], -13.99, delta=0.01)
        self.assertAlmostEqual(sections["Quartz"][0]["log_k"], -4.00, delta=0.01)

    def test_pressure_dependence_of_waterless_reactions(self):
        # at constant temperature d(dG)/dP is the reaction's volume change, constant here
        delta_g = {}
        for pressure in (1000.0, 2000.0):
            status, err = self.run_dir.run("TERVEX", reaction_list_script(LLNL_CONSTANT_PRESSURE, 25.0, 125.0, pressure))
            self.assertEqual(status, 0, err)
            sections = report_sections(self.run_dir.read("logK.out"), LLNL_CONSTANT_PRESSURE)
            delta_g[pressure] = {title: rows[0]["delta_g"] for title, rows in sections}
        for name, terms in self.reactions:
            if any(species == "H2O" for _, species in terms):
                continue
            with self.subTest(reaction=name):
                delta_v = sum(c * self.species[species].get("V", 0.0) for c, species in terms)
                self.assertAlmostEqual(delta_g[2000.0][name] - delta_g[1000.0][name], delta_v * 1000.0 / 4.184, delta=0.2)

    def test_gibbs_helmholtz_along_an_isobar(self):
        # d(dG/T)/d(1/T) = dH, up to the 25 oC data's own mismatch dGf + Tr S - dHf; reactions
        # with e- are left out, as the electron's zero properties do not balance the elements.
        minimum, maximum = 140.0, 160.0
        script = opening_lines(LLNL_CONSTANT_PRESSURE, minimum, maximum, 500.0) + [
            "n", "1", "./data/rxn.dat", "logK.out", "1"]
        status, err = self.run_dir.run("TERVEX", script)
        self.assertEqual(status, 0, err)
        sections = dict(report_sections(self.run_dir.read("logK.out"), LLNL_CONSTANT_PRESSURE))
        t_low, t_high = minimum + 273.15, maximum + 273.15
        t_mean = math.log(t_high / t_low) / (1 / t_low - 1 / t_high)
        for name, terms in self.reactions:
            if any(species == "e-" for _, species in terms):
                continue
            with self.subTest(reaction=name):
                rows = sections[name]
                secant = (rows[-1]["delta_g"] / t_high - rows[0]["delta_g"] / t_low) / (1 / t_high - 1 / t_low)
                lower = int((t_mean - t_low) / 2.0)
                share = (t_mean - t_low - 2.0 * lower) / 2.0
                delta_h = rows[lower]["delta_h"] * (1 - share) + rows[lower + 1]["delta_h"] * share
                mismatch = sum(c * (self.species[s]["dGf"] + 298.15 * self.species[s]["S"] - self.species[s]["dHf"])
                               for c, s in terms)
                self.assertAlmostEqual(secant, delta_h + mismatch, delta=5.0)


if __name__ == "__main__":
    unittest.main()
