#!/usr/bin/python3
"""Synthetic inputs of a korvath run over N reactions, for the benchmarks.

Writes into OUT:
  data/         every side file of a run: the reaction file "rxn.dat" with N distinct
                balanced reactions (aqueous complexes, minerals and gases), "tervsrc.dat" with
                a record for every mineral, gas and aqueous species, the master-species file,
                the add/replace, molar-volume and ion-size files, the b-dot table and the
                kinetics script
  reports/      what the calculator would report, for menu answers 1, 2 and 3:
                water-F.out (the water reaction) and reactions-F.out (one section per
                reaction of "rxn.dat", in file order, titled with the reaction's name)
  tervdb.dat    what the data compiler leaves behind (never read by korvath)
  answers-F.txt the dialogue answers for menu answer F
  expected.txt  the number of reactions and of "-analytic" lines that the database must hold

The chemistry is made up but consistent: every reaction is balanced in mass and charge, and
every species it names is a master species or a species of the reaction file. log K follows
A + B/T + C log10 T (an exact fit), except for one reaction in 97 whose last value is bent so
that the fit warning table has rows.
"""

import argparse
import math
import os
import random

GRID_POINTS = 11
SEPARATOR = "*" * 72
DASHES = "-" * 60

# Menu answer: temperature range and, for the constant-pressure framework, the pressure.
FRAMEWORKS = {
    1: {"min": 0.01, "max": 200.0, "pressure": None},
    2: {"min": 0.01, "max": 300.0, "pressure": None},
    3: {"min": 0.01, "max": 1000.0, "pressure": 1000.0},
}

# Metal cations: symbol, charge.
METALS = [("Na", 1), ("K", 1), ("Ca", 2), ("Mg", 2), ("Sr", 2), ("Ba", 2), ("Mn", 2), ("Zn", 2),
          ("Fe", 2), ("Al", 3), ("Fe", 3)]
# Ligand anions: formula group, charge, composition.
LIGANDS = [("Cl", -1, {"Cl": 1}), ("F", -1, {"F": 1}), ("Br", -1, {"Br": 1}),
           ("I", -1, {"I": 1}), ("SO4", -2, {"S": 1, "O": 4}), ("CO3", -2, {"C": 1, "O": 3}),
           ("NO3", -1, {"N": 1, "O": 3}), ("PO4", -3, {"P": 1, "O": 4})]

# Secondary master species whose reactions the reaction file gives: name, terms.
REDOX_SPECIES = [
    ("Fe+3", [(-1, "Fe+2"), (1, "Fe+3"), (1, "e-")]),
    ("HS-", [(-1, "SO4-2"), (-9, "H+"), (-8, "e-"), (1, "HS-"), (4, "H2O")]),
    ("CH4,aq", [(-1, "CO3-2"), (-10, "H+"), (-8, "e-"), (1, "CH4,aq"), (3, "H2O")]),
    ("H2,aq", [(-2, "H+"), (-2, "e-"), (1, "H2,aq")]),
    ("O2,aq", [(-2, "H2O"), (1, "O2,aq"), (4, "H+"), (4, "e-")]),
]

MASTER_SPECIES = """\
# Master species of the synthetic benchmark chemistry. Primary lines and the Alkalinity line
# carry the "::valence:" tag that korvath cuts off.
E          e-         0.0     0              0                ::valence:0
H          H+         -1.0    H              1.008            ::valence:1
H(0)       H2,aq      0.0     H
H(1)       H+         -1.0    0
O          H2O        0.0     O              16.00            ::valence:-2
O(0)       O2,aq      0.0     O
O(-2)      H2O        0.0     0
Na         Na+        0.0     Na             22.9898          ::valence:1
K          K+         0.0     K              39.102           ::valence:1
Ca         Ca+2       0.0     Ca             40.08            ::valence:2
Mg         Mg+2       0.0     Mg             24.312           ::valence:2
Sr         Sr+2       0.0     Sr             87.62            ::valence:2
Ba         Ba+2       0.0     Ba             137.34           ::valence:2
Mn         Mn+2       0.0     Mn             54.938           ::valence:2
Zn         Zn+2       0.0     Zn             65.37            ::valence:2
Fe         Fe+2       0.0     Fe             55.847           ::valence:2
Fe(+2)     Fe+2       0.0     Fe
Fe(+3)     Fe+3       -2.0    Fe
Al         Al+3       0.0     Al             26.9815          ::valence:3
Cl         Cl-        0.0     Cl             35.453           ::valence:-1
F          F-         0.0     F              18.9984          ::valence:-1
Br         Br-        0.0     Br             79.904           ::valence:-1
I          I-         0.0     I              126.9044         ::valence:-1
N          NO3-       0.0     N              14.0067          ::valence:5
P          PO4-3      2.0     P              30.9738          ::valence:5
C          CO3-2      2.0     HCO3           12.0111          ::valence:4
C(+4)      CO3-2      2.0     HCO3
C(-4)      CH4,aq     0.0     CH4
Alkalinity CO3-2      1.0     Ca0.5(CO3)0.5  50.05            ::valence:2
S          SO4-2      0.0     SO4            32.064           ::valence:6
S(6)       SO4-2      0.0     SO4
S(-2)      HS-        1.0     S
"""

KINETICS_SCRIPT = """\
RATES
# A made-up rate of the benchmark data set: dissolution proportional to undersaturation.
Synthetic_rate
-start
10 rate = PARM(1) * (1 - SR("Mnrl000001"))
20 SAVE rate * TIME
-end
"""

# Water along the saturation curve: temperature (oC), density (g/cm3), saturation pressure (bar).
WATER_PSAT = [(0.01, 0.9998, 0.00612), (25, 0.9970, 0.0317), (50, 0.9880, 0.1235),
              (75, 0.9748, 0.3858), (100, 0.9584, 1.0142), (125, 0.9391, 2.3201),
              (150, 0.9171, 4.7616), (175, 0.8920, 8.9258), (200, 0.8647, 15.549),
              (225, 0.8339, 25.501), (250, 0.7992, 39.762), (275, 0.7590, 59.460),
              (300, 0.7124, 85.879)]
# Water at 1000 bar: temperature (oC), density (g/cm3).
WATER_1000_BAR = [(0.01, 1.0490), (100, 1.0040), (200, 0.9370), (300, 0.8560), (400, 0.7640),
                  (500, 0.6630), (600, 0.5620), (700, 0.4750), (800, 0.4070), (900, 0.3560),
                  (1000, 0.3160)]


def interpolate(table, t, column):
    for low, high in zip(table, table[1:]):
        if t <= high[0]:
            share = (t - low[0]) / (high[0] - low[0])
            return low[column] + share * (high[column] - low[column])
    return table[-1][column]


def grid_temperatures(first, last):
    """As korvath's fill_linear_grid: accumulated steps, the end set exactly."""
    step = (last - first) / (GRID_POINTS - 1)
    values = [first]
    for _ in range(1, GRID_POINTS - 1):
        values.append(values[-1] + step)
    values.append(last)
    return values


def charge_text(charge):
    if charge == 0:
        return ",aq"
    sign = "+" if charge > 0 else "-"
    return sign if abs(charge) == 1 else sign + str(abs(charge))


def group(formula, count):
    """A formula group with its count: Cl3, SO4, (SO4)2."""
    if count == 1:
        return formula
    if len(formula) > 2 or any(c.isdigit() for c in formula):
        return "(" + formula + ")" + str(count)
    return formula + str(count)


def add_elements(total, elements, count):
    for element, number in elements.items():
        total[element] = total.get(element, 0) + number * count


def composition_text(elements):
    return "".join("%s(%d)" % (element, number) for element, number in elements.items() if number)


def metal_species(metal):
    return metal[0] + charge_text(metal[1])


def ligand_species(ligand):
    return ligand[0] + charge_text(ligand[1])


def complexes():
    """Aqueous complexes of one metal and one or two ligands, smallest first."""
    size = 1
    while True:
        for metal in METALS:
            for first, ligand in enumerate(LIGANDS):
                for a in range(size, 0, -1):
                    b = size - a
                    partners = [None] if b == 0 else LIGANDS[first + 1:]
                    for partner in partners:
                        parts = [(ligand, a)] + ([(partner, b)] if partner else [])
                        charge = metal[1] + sum(l[1] * n for l, n in parts)
                        name = metal[0] + "".join(group(l[0], n) for l, n in parts)
                        name += charge_text(charge)
                        terms = [(-1, metal_species(metal))]
                        terms += [(-n, ligand_species(l)) for l, n in parts]
                        terms.append((1, name))
                        elements = {metal[0]: 1}
                        for l, n in parts:
                            add_elements(elements, l[2], n)
                        yield {"name": name, "terms": terms, "elements": elements,
                               "charge": charge}
        size += 1


def minerals():
    """Minerals of one or two metals and one ligand, balanced with OH or H, smallest first."""
    size = 2
    while True:
        for ligand in LIGANDS:
            for i, metal in enumerate(METALS):
                partners = [None] + [m for m in METALS[i + 1:] if m[0] != metal[0]]
                for partner in partners:
                    for a in range(1, size):
                        for b in ([0] if partner is None else range(1, size - a)):
                            c = size - a - b
                            if c < 1:
                                continue
                            yield mineral(metal, a, partner, b, ligand, c)
        size += 1


def mineral(metal, a, partner, b, ligand, c):
    excess = metal[1] * a + (partner[1] * b if partner else 0) + ligand[1] * c
    formula = group(metal[0], a) + (group(partner[0], b) if partner else "") + group(ligand[0], c)
    elements = {metal[0]: a}
    if partner:
        elements[partner[0]] = b
    add_elements(elements, ligand[2], c)
    terms = [(a, metal_species(metal))]
    if partner:
        terms.append((b, metal_species(partner)))
    terms.append((c, ligand_species(ligand)))
    if excess > 0:
        # M(OH)q + q H+ = M + q H2O
        formula += "(OH)" + (str(excess) if excess > 1 else "")
        add_elements(elements, {"O": 1, "H": 1}, excess)
        terms = [(-excess, "H+")] + terms + [(excess, "H2O")]
    elif excess < 0:
        formula = group("H", -excess) + formula
        add_elements(elements, {"H": 1}, -excess)
        terms.append((-excess, "H+"))
    return {"formula": formula, "terms": terms, "elements": elements}


def gases():
    """Gases CaHbOc, dissolved to carbonate with H+ and electrons, smallest first."""
    size = 1
    while True:
        for a in range(1, size + 1):
            for c in range(0, min(2 * a, size - a) + 1):
                b = size - a - c
                formula = group("C", a) + (group("H", b) if b else "") + (group("O", c) if c else "")
                water = 3 * a - c
                protons = b + 2 * water
                electrons = protons - 2 * a
                terms = [(-water, "H2O"), (a, "CO3-2"), (protons, "H+")]
                if electrons:
                    terms.append((electrons, "e-"))
                elements = {"C": a, "H": b, "O": c}
                yield {"formula": formula, "terms": terms, "elements": elements}
        size += 1


def check_balance(name, terms, elements_of):
    """Mass and charge balance of a reaction; elements_of gives a species' elements and charge."""
    total = {}
    for coefficient, species in terms:
        elements, charge = elements_of(species)
        add_elements(total, elements, coefficient)
        total["charge"] = total.get("charge", 0) + charge * coefficient
    if any(abs(value) > 1e-9 for value in total.values()):
        raise SystemExit("unbalanced reaction %s: %s" % (name, total))


class Chemistry:
    """The N reactions: aqueous complexes, minerals and gases in the ratio 9:9:2."""

    def __init__(self, count):
        self.reactions = []  # name, kind (1 mineral, 2 aqueous, 3 gas), terms
        self.minerals = []   # name, formula, elements
        self.gases = []      # name, formula, elements
        self.aqueous = []    # name, formula, elements, charge
        self.species = {}    # species name to (elements, charge)
        self.names = set()
        for metal in METALS:
            self.species[metal_species(metal)] = ({metal[0]: 1}, metal[1])
        for ligand in LIGANDS:
            self.species[ligand_species(ligand)] = (ligand[2], ligand[1])
        basic = {"H+": ({"H": 1}, 1), "e-": ({}, -1), "H2O": ({"H": 2, "O": 1}, 0),
                 "HS-": ({"H": 1, "S": 1}, -1), "CH4,aq": ({"C": 1, "H": 4}, 0),
                 "H2,aq": ({"H": 2}, 0), "O2,aq": ({"O": 2}, 0)}
        self.species.update(basic)

        pattern = "AMAMAMAMAMAMAMAMAMGG"
        complex_source, mineral_source, gas_source = complexes(), minerals(), gases()
        redox = list(REDOX_SPECIES)
        for i in range(count):
            kind = pattern[i % len(pattern)]
            if kind == "A" and redox:
                name, terms = redox.pop(0)
                self.add(name, 2, terms)
            elif kind == "A":
                species = next(complex_source)
                self.species[species["name"]] = (species["elements"], species["charge"])
                self.aqueous.append(species)
                self.add(species["name"], 2, species["terms"])
            elif kind == "M":
                record = next(mineral_source)
                name = "Mnrl%06d" % (len(self.minerals) + 1)
                record["name"] = name
                self.species[name] = (record["elements"], 0)
                self.minerals.append(record)
                self.add(name, 1, [(-1, name)] + record["terms"])
            else:
                record = next(gas_source)
                name = record["formula"] + "(g)"
                record["name"] = name
                self.species[name] = (record["elements"], 0)
                self.gases.append(record)
                self.add(name, 3, [(-1, name)] + record["terms"])

    def add(self, name, kind, terms):
        check_balance(name, terms, lambda species: self.species[species])
        if name in self.names:
            raise SystemExit("reaction name given twice: " + name)
        self.names.add(name)
        self.reactions.append((name, kind, terms))


def fixed(value, width, decimals):
    return "%*.*f" % (width, decimals, value)


def pad(text, width):
    if len(text) > width - 1:
        raise SystemExit("name too long for the source data file: " + text)
    return text.ljust(width)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


REACTION_FILE_HEADER = """\
Line 1:  the reaction's name; its first word is the name (a mineral or gas of tervsrc.dat,
         or the aqueous species that the reaction forms)
Line 2:  four counts: the minerals, the aqueous species (H+ and e- included), the gases
         and the water (0 or 1) among the reaction's terms
Line 3 and on: one line per term, the stoichiometric coefficient and the species;
         reactants have negative coefficients
Last line: a separator line

Synthetic reactions of the korvath benchmark: made-up complexes, minerals and gases,
each balanced in mass and charge. A mineral or gas reaction dissolves one formula unit of
the phase; an aqueous reaction forms one of its species from master species.
Not for real work.



"""


def reaction_file(chemistry):
    lines = [REACTION_FILE_HEADER + DASHES]
    for name, kind, terms in chemistry.reactions:
        counts = [0, 0, 0, 0]
        for _, species in terms:
            if species == "H2O":
                counts[3] += 1
            elif kind == 1 and species == name:
                counts[0] += 1
            elif kind == 3 and species == name:
                counts[2] += 1
            else:
                counts[1] += 1
        lines.append(name)
        lines.append("".join("%4d" % count for count in counts))
        for coefficient, species in terms:
            lines.append("%9.4f  %s" % (coefficient, species))
        lines.append(DASHES)
    return "\n".join(lines) + "\n"


SOURCE_PREAMBLE = """\
tervsrc.dat -- synthetic source data of the korvath benchmark (not for real work)

Made-up records in the layout that korvath and its molar-volume side-file generator walk.
Units: Gibbs energy and enthalpy of formation in cal/mol, entropy in cal/(mol K), volumes
in J/bar, heat capacities in cal/(mol K).
Record lines (columns count from 0):
  line 1   name in columns 0-20, chemical formula from column 21 on
  line 2   elemental composition
  line 3   reference
  line 4   dGf (0-13), dHf (14-27), S (28-41) and the molar volume V (42-51; blank for gases)
Minerals and gases:
  line 5   Maier-Kelley a (0-13), b (14-27), c (28-41)
  minerals of section 1 end with a remark and a closing line; those of sections 2 and 3
  have their transition parameters on line 6, then a remark and a closing line; gases
  end with a closing line
Aqueous species:
  line 5   volume parameters a1 (0-14), a2 (15-25), a3 (26-36), a4 (37-47)
  line 6   Cp (0-14), the Born coefficient (26-36) and the charge (from 37 on)

"""


def properties(rng):
    dgf = -rng.uniform(5e4, 2e6)
    return fixed(dgf, 14, 1) + fixed(dgf * 1.05, 14, 1) + fixed(rng.uniform(5, 200), 14, 3)


def mineral_record(record, section, rng, volumes):
    volume = fixed(rng.uniform(1.0, 30.0), 10, 4)
    volumes.append((record["name"], "%.4f" % (float(volume) * 10)))
    lines = [pad(record["name"], 21) + record["formula"], composition_text(record["elements"]),
             "ref: synthetic", properties(rng) + volume,
             fixed(rng.uniform(10, 90), 14, 4) + "%14.6e%14.6e" % (rng.uniform(0, 0.05),
                                                                   -rng.uniform(0, 2e6))]
    if section > 1:
        lines.append(fixed(rng.uniform(500, 1200), 14, 4) + fixed(1.2, 14, 4) + fixed(0.12, 14, 4))
    lines += ["synthetic mineral", DASHES]
    return lines


def gas_record(record, rng):
    return [pad(record["name"], 21) + record["formula"], composition_text(record["elements"]),
            "ref: synthetic", properties(rng),
            fixed(rng.uniform(5, 30), 14, 4) + "%14.6e%14.6e" % (rng.uniform(0, 0.01),
                                                                 -rng.uniform(0, 2e5)),
            DASHES]


def aqueous_record(name, formula, elements, charge, rng, volumes):
    fields = [fixed(rng.uniform(1, 40), 15, 6), fixed(rng.uniform(-20, 20), 11, 5),
              fixed(rng.uniform(-10, 30), 11, 5), fixed(rng.uniform(-20, 0), 11, 5)]
    born = fixed(rng.uniform(0, 5), 11, 5)
    values = [float(field) / 4.184 for field in fields + [born]]
    volumes.append((name, "\t".join("%.4f" % value for value in values)))
    return [pad(name, 21) + formula, composition_text(elements), "ref: synthetic",
            properties(rng) + fixed(rng.uniform(-5, 5), 10, 4), "".join(fields),
            fixed(rng.uniform(-50, 50), 15, 2) + " " * 11 + born + "   " + str(charge)]


def source_and_volume_files(chemistry, rng):
    sections = {1: [], 2: [], 3: []}
    mineral_volumes = {1: [], 2: [], 3: []}
    for i, record in enumerate(chemistry.minerals):
        section = (1, 1, 2, 3)[i % 4]
        sections[section] += mineral_record(record, section, rng, mineral_volumes[section])
    gas_lines = []
    for record in chemistry.gases:
        gas_lines += gas_record(record, rng)
    aqueous_lines, aqueous_volumes = [], []
    for name in [metal_species(m) for m in METALS if m != ("Fe", 3)] + \
            [ligand_species(l) for l in LIGANDS]:
        elements, charge = chemistry.species[name]
        aqueous_lines += aqueous_record(name, name, elements, charge, rng, aqueous_volumes)
    for name, _ in REDOX_SPECIES:
        elements, charge = chemistry.species[name]
        aqueous_lines += aqueous_record(name, name.replace(",aq", ""), elements, charge, rng,
                                        aqueous_volumes)
    for species in chemistry.aqueous:
        aqueous_lines += aqueous_record(species["name"], species["name"].replace(",aq", ""),
                                        species["elements"], species["charge"], rng,
                                        aqueous_volumes)

    source = [SOURCE_PREAMBLE + "SECTION 1 -- minerals that do not undergo phase transitions",
              DASHES] + sections[1]
    source += [SEPARATOR, "SECTION 2 -- minerals that use Landau theory", DASHES] + sections[2]
    source += [SEPARATOR, "SECTION 3 -- minerals that use Bragg-Williams theory", DASHES]
    source += sections[3]
    source += [SEPARATOR, "SECTION 4 -- gases", "  name and formula; composition; reference;",
               "  dGf, dHf, S; Maier-Kelley a, b, c; a closing line", "", DASHES] + gas_lines
    source += [SEPARATOR, "SECTION 5 -- aqueous species", DASHES] + aqueous_lines
    source += ["", "end of the source data"]

    def block(heading, entries, with_values=True):
        text = "\n# " + heading + "\n\n"
        for name, values in entries:
            text += name + "\n" + ("::-Vm\t" + values + "\n" if with_values else "")
        return text

    volume = block("minerals that do not undergo phase transitions", mineral_volumes[1])
    volume += block("minerals that using Landau theory", mineral_volumes[2])
    volume += block("minerals that use Bragg-Williams theory", mineral_volumes[3])
    volume += block("gases", [(g["name"], "") for g in chemistry.gases], False)
    volume += block("aqueous species", aqueous_volumes)
    return "\n".join(source) + "\n", volume


def add_replace_files(chemistry):
    """A few fixed lines per species kind, for one species in 50; both files alike."""
    llnl = ["# add/replace lines of the synthetic benchmark chemistry", "Ca+2",
            "::-Vm  -0.3456  -7.252  6.149  -2.479  1.239  5  1.60  -57.1  -6.12e-3  1",
            "CO3-2", "::-CO2_llnl_gamma 4.0"]
    phreeqc = list(llnl)
    for i, species in enumerate(chemistry.aqueous):
        if i % 50 == 0:
            name = species["name"]
            llnl += [name, "::-llnl_gamma 5.0", "::-dw 1.0e-9"]
            phreeqc += [name, "::-gamma 5.0 0.1", "::-dw 1.0e-9"]
    for i, record in enumerate(chemistry.minerals):
        if i % 50 == 0:
            llnl += [record["name"], "::-Vm 30.0"]
            phreeqc += [record["name"], "::-Vm 30.0 # from the add/replace file"]
    return "\n".join(llnl) + "\n", "\n".join(phreeqc) + "\n"


def abnormal_gamma_file(chemistry):
    lines = ["# ion sizes that differ from the charge rule"]
    for i, species in enumerate(chemistry.aqueous):
        if i % 50 == 25:
            lines.append("%-20s 5.5" % species["name"])
    return "\n".join(lines) + "\n"


def bdot_file():
    temperatures = [0.01, 25, 50, 100, 150, 200, 250, 300, 400, 500, 600, 800, 1000]
    pressures = [0.01, 1, 100, 500, 1000, 2000, 3000, 5000]
    lines = ["# T (oC)  P (bar)  100*bdot: a made-up smooth table over the whole T-P range"]
    for t in temperatures:
        for p in pressures:
            lines.append("%g %g %.3f" % (t, p, 4.1 - 0.003 * t + 0.0002 * p))
    return "\n".join(lines) + "\n"


def report_head(number, title, terms):
    head = ["", " ************* REACTION %d *************" % number, "", "   " + title, ""]
    head += ["      %9.4f  %s" % term for term in terms]
    head += ["", " STANDARD STATE PROPERTIES OF THE REACTION AT ELEVATED TEMPERATURES AND PRESSURES",
             ""]
    return head


def report(sections, framework):
    """One section per (title, terms, log K values) in the layout the parser reads."""
    settings = FRAMEWORKS[framework]
    temperatures = grid_temperatures(settings["min"], settings["max"])
    constant = settings["pressure"] is not None
    rows = []
    for t in temperatures:
        if constant:
            density = interpolate(WATER_1000_BAR, t, 1)
            rows.append(("%11.3f%12.4f" % (settings["pressure"], t), density))
        else:
            pressure = max(1.01325, interpolate(WATER_PSAT, t, 2))
            rows.append(("%11.3f%12.4f" % (t, pressure), interpolate(WATER_PSAT, t, 1)))
    columns = "  PRES        TEMP" if constant else "  TEMP        PRES"
    table_head = [columns + "        DH2O       LOG K     DELTA G",
                  "  (bar)       (degC)      (g/cc)", "", "  " + "-" * 58, ""]
    out = [" TERVEX report of the korvath benchmark (synthetic)"]
    for number, (title, terms, log_k) in enumerate(sections, 1):
        out += report_head(number, title, terms) + table_head
        for (start, density), value in zip(rows, log_k):
            out.append("%s%12.6f%12.4f%12.1f" % (start, density, value, -1364.3 * value))
        out.append("")
    return "\n".join(out) + "\n"


def log_k_values(rng, temperatures, poor):
    sign = rng.choice((-1, 1))
    a, b, c = rng.uniform(0.5, 20), rng.uniform(0, 6000), rng.uniform(-2, 2)
    values = []
    for t in temperatures:
        kelvin = t + 273.15
        values.append(sign * (a + b / kelvin + c * math.log10(kelvin / 298.15)))
    if poor:
        values[-1] *= 1.5
    return values


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--reactions", type=int, required=True, help="number of reactions")
    parser.add_argument("--out", required=True, help="directory to write into")
    parser.add_argument("--seed", type=int, default=10)
    arguments = parser.parse_args()
    if arguments.reactions < len(REDOX_SPECIES):
        raise SystemExit("at least %d reactions" % len(REDOX_SPECIES))

    rng = random.Random(arguments.seed)
    chemistry = Chemistry(arguments.reactions)
    out = arguments.out
    data = os.path.join(out, "data")

    write(os.path.join(data, "rxn.dat"), reaction_file(chemistry))
    source, volumes = source_and_volume_files(chemistry, rng)
    write(os.path.join(data, "tervsrc.dat"), source)
    write(os.path.join(data, "vmcriticalpoint.txt"), volumes)
    write(os.path.join(data, "SOLUTION_MASTER_SPECIES.txt"), MASTER_SPECIES)
    llnl, phreeqc = add_replace_files(chemistry)
    write(os.path.join(data, "addreplace.txt"), llnl)
    write(os.path.join(data, "addreplace-PHREEQCDAT.txt"), phreeqc)
    write(os.path.join(data, "abnormal gamma.txt"), abnormal_gamma_file(chemistry))
    write(os.path.join(data, "bdot vs TP.txt"), bdot_file())
    write(os.path.join(data, "kineticsScript.txt"), KINETICS_SCRIPT)
    write(os.path.join(out, "tervdb.dat"), "compiled by the benchmark's test double\n")

    poor_fits = 0
    for framework, settings in FRAMEWORKS.items():
        temperatures = grid_temperatures(settings["min"], settings["max"])
        water = [(t + 273.15) for t in temperatures]
        water_log_k = [-85.98 * 298.15 / kelvin for kelvin in water]
        write(os.path.join(out, "reports", "water-%d.out" % framework),
              report([("O2,aq", [(-2, "H2O"), (1, "O2,aq")], water_log_k)], framework))
        # The same log K in every framework, so that every framework fits the same curves.
        values_rng = random.Random(arguments.seed + 1)
        sections = []
        poor_fits = 0
        for i, (name, _, terms) in enumerate(chemistry.reactions):
            poor = i % 97 == 96
            poor_fits += poor
            sections.append((name, terms, log_k_values(values_rng, temperatures, poor)))
        write(os.path.join(out, "reports", "reactions-%d.out" % framework),
              report(sections, framework))
        answers = "%d\n%g\n%g\n" % (framework, settings["min"], settings["max"])
        if settings["pressure"] is not None:
            answers += "%g\n" % settings["pressure"]
        write(os.path.join(out, "answers-%d.txt" % framework), answers)

    # Every reaction, the five secondary master species among them, gets one analytic line.
    write(os.path.join(out, "expected.txt"),
          "reactions %d\nanalytic_lines %d\nminerals %d\ngases %d\naqueous %d\nbent_fits %d\n"
          % (len(chemistry.reactions), len(chemistry.reactions), len(chemistry.minerals),
             len(chemistry.gases), len(chemistry.reactions) - len(chemistry.minerals)
             - len(chemistry.gases), poor_fits))


if __name__ == "__main__":
    main()
