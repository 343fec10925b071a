"""The sample data set is consistent: balanced reactions of known species, master species with
their tags, side files that name real records, and the molar-volume side file in step with the
source data file."""

import os
import re
import unittest

from stand_in_support import BLANKS, DATA_DIR, reaction_entries, source_records
from vm_side_file import vm_side_file_text

MINERAL_SECTIONS = (0, 1, 2)
GAS_SECTION = 3
AQUEOUS_SECTION = 4
COMPOSITION_TERM = re.compile(r"([A-Z][a-z]?)\(([0-9.]+)\)")
BUILT_IN = {"H2O": ({"H": 2.0, "O": 1.0}, 0), "H+": ({"H": 1.0}, 1), "e-": ({}, -1)}
LLNL_BDOT_ALONG_PSAT = {0.01: 3.74, 25: 4.10, 60: 4.38, 100: 4.60, 150: 4.70, 200: 4.70, 250: 3.40, 300: 0.0}


def data_text(name):
    with open(os.path.join(DATA_DIR, name)) as handle:
        return handle.read()


def data_lines(name):
    """Data lines of a side file: comments and blank lines dropped."""
    lines = [line.split("#")[0] if not line.lstrip(BLANKS).startswith("::") else line
             for line in data_text(name).split("\n")]
    return [line for line in lines if line.strip(BLANKS)]


def source_species():
    """name -> (section, formula, elements, charge, record lines) of the sample source file."""
    species = {}
    for name, (section, record) in source_records(data_text("tervsrc.dat")).items():
        elements = {}
        for element, count in COMPOSITION_TERM.findall(record[1]):
            elements[element] = elements.get(element, 0.0) + float(count)
        charge = int(record[5][37:]) if section == AQUEOUS_SECTION else 0
        species[name] = (section, record[0][21:].strip(BLANKS), elements, charge, record)
    return species


def master_species_lines():
    """(token 1, master species with ',aq' blanked, has valence tag) of each data line."""
    result = []
    for line in data_lines("SOLUTION_MASTER_SPECIES.txt"):
        tokens = line.replace(",aq", "   ").split()
        result.append((tokens[0], tokens[1], "::valence:" in line))
    return result


def database_name(name):
    return name.replace(",aq", "")


class SampleDataTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.species = source_species()
        cls.entries = reaction_entries(data_text("rxn.dat"))

    def elements_and_charge(self, name):
        if name in BUILT_IN:
            return BUILT_IN[name]
        _, _, elements, charge, _ = self.species[name]
        return elements, charge

    def test_every_reaction_balanced_in_mass_and_charge(self):
        for name, _, terms in self.entries:
            with self.subTest(reaction=name):
                totals = {}
                for coefficient, species in terms:
                    self.assertTrue(species in BUILT_IN or species in self.species, "unknown species " + species)
                    elements, charge = self.elements_and_charge(species)
                    for element, count in list(elements.items()) + [("charge", charge)]:
                        totals[element] = totals.get(element, 0.0) + float(coefficient) * count
                self.assertEqual({k: v for k, v in totals.items() if abs(v) > 1e-9}, {})

    def test_reactions_fit_the_database_form(self):
        for name, counts, terms in self.entries:
            with self.subTest(reaction=name):
                section = self.species[name][0]
                coefficients = dict((species, float(c)) for c, species in terms)
                self.assertEqual(len(coefficients), len(terms), "a species given twice")
                # coefficients survive being written with four decimals
                self.assertTrue(all(abs(float("%.4f" % float(c)) - float(c)) < 1e-12 for c, _ in terms))
                kinds = [self.species[s][0] if s in self.species else AQUEOUS_SECTION for _, s in terms]
                self.assertEqual(counts[0], sum(1 for k in kinds if k in MINERAL_SECTIONS))
                self.assertEqual(counts[2], sum(1 for k in kinds if k == GAS_SECTION))
                self.assertEqual(counts[3], 1 if "H2O" in coefficients else 0)
                # Korvath files the entry by its counts and writes the phase's formula or the
                # species with the coefficient 1
                if counts[2]:
                    self.assertEqual(section, GAS_SECTION)
                elif counts[0]:
                    self.assertIn(section, MINERAL_SECTIONS)
                else:
                    self.assertEqual(section, AQUEOUS_SECTION)
                self.assertEqual(coefficients[name], 1.0 if section == AQUEOUS_SECTION else -1.0)

    def test_aqueous_names_in_phreeqc_form(self):
        for name, (section, formula, _, charge, _) in self.species.items():
            if section != AQUEOUS_SECTION:
                continue
            with self.subTest(species=name):
                self.assertEqual(database_name(name), formula)
                self.assertEqual(name.endswith(",aq"), charge == 0)
        for name, (section, formula, _, _, _) in self.species.items():
            if section == GAS_SECTION:
                self.assertEqual(name, formula + "(g)")

    def test_master_species(self):
        lines = master_species_lines()
        primary = {master for token, master, _ in lines if "(" not in token and token != "Alkalinity"}
        secondary = {master for token, master, _ in lines if "(" in token} - primary
        aqueous_names = {database_name(n) for n, v in self.species.items() if v[0] == AQUEOUS_SECTION}
        reaction_names = {database_name(name) for name, counts, _ in self.entries if not counts[0] and not counts[2]}
        for token, master, tagged in lines:
            with self.subTest(line=token):
                self.assertEqual(tagged, "(" not in token, "a primary or Alkalinity line needs its valence tag")
                self.assertTrue(master in aqueous_names or master in BUILT_IN, master)
        # secondary master species get their reactions from the reaction file, O2 from Korvath
        self.assertEqual(secondary - reaction_names, {"O2"})
        self.assertEqual(primary & reaction_names, set())
        elements = {token for token, _, _ in lines if "(" not in token}
        for name, (_, _, composition, _, _) in self.species.items():
            self.assertLessEqual(set(composition), elements, name)

    def test_side_files_name_database_records(self):
        lines = master_species_lines()
        known = {master for _, master, _ in lines} | {database_name(name) for name, _, _ in self.entries}
        for side_file in ("addreplace.txt", "addreplace-PHREEQCDAT.txt", "abnormal gamma.txt"):
            for line in data_lines(side_file):
                if line.lstrip(BLANKS).startswith("::"):
                    continue
                with self.subTest(file=side_file, line=line):
                    self.assertIn(database_name(line.split()[0]), known)
        rates = re.findall(r"^(\S+)\n-start", data_text("kineticsScript.txt"), re.MULTILINE)
        self.assertEqual(rates, ["Calcite", "Quartz"])

    def test_vm_side_file_in_step_with_source(self):
        self.assertEqual(data_text("vmcriticalpoint.txt"), vm_side_file_text(data_text("tervsrc.dat")))

    def test_aqueous_volume_from_its_hkf_parameters(self):
        for name, (section, _, _, _, record) in self.species.items():
            if section != AQUEOUS_SECTION:
                continue
            with self.subTest(species=name):
                a1, a2, a3, a4 = (float(record[4][s:e]) / 4.184 for s, e in ((0, 15), (15, 26), (26, 37), (37, 48)))
                omega = float(record[5][26:37]) / 4.184
                # HKF volume at 25 oC and 1 bar, cm3/mol: psi 2600 bar, theta 228 K, Q 5.903e-7 / bar
                volume = 41.84 * (0.1 * a1 + 100 * a2 / 2601 + (a3 + 1e4 * a4 / 2601) / 70.15) - 41.84e5 * omega * 5.903e-7
                self.assertAlmostEqual(float(record[3][42:52]) * 10, volume, delta=0.005)

    def test_bdot_table_spans_every_grid(self):
        points = [tuple(float(v) for v in line.split()[:3]) for line in data_lines("bdot vs TP.txt")]
        temperatures = [t for t, _, _ in points]
        pressures = [p for _, p, _ in points]
        self.assertEqual((min(temperatures), max(temperatures)), (0.01, 1000.0))
        self.assertEqual((min(pressures), max(pressures)), (0.01, 5000.0))
        self.assertEqual(len(set((t, p) for t, p, _ in points)), len(points))
        for temperature, value in LLNL_BDOT_ALONG_PSAT.items():
            self.assertEqual({v for t, _, v in points if t == temperature}, {value})


if __name__ == "__main__":
    unittest.main()
