"""Shared helpers of the stand-in tests: scratch working directories, the answer scripts that
Korvath writes, and a reader of the calculator report in the layout that Korvath parses."""

import os
import shutil
import subprocess
import tempfile
import unittest

from vm_side_file import walk_source

SOURCE_DIR = os.environ.get("KORVATH_SOURCE_DIR") or os.path.dirname(
    os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STAND_IN_DIR = os.path.join(SOURCE_DIR, "stand_in")
DATA_DIR = os.path.join(SOURCE_DIR, "data")

PHREEQC_PSAT = 1
LLNL_CONSTANT_PRESSURE = 2
LLNL_PSAT = 4

MARKER = "************* REACTION"
TABLE_MARKER = "STANDARD STATE PROPERTIES OF THE REACTION AT ELEVATED TEMPERATURES AND PRESSURES"
BLANKS = " \t\r"


def number_text(value):
    """A number as a text stream writes it by default (6 significant digits)."""
    return "%g" % value


def opening_lines(database_format, minimum, maximum, pressure=None):
    grid = "%s, %s, %s" % (number_text(minimum), number_text(maximum), number_text((maximum - minimum) / 10))
    if database_format == LLNL_CONSTANT_PRESSURE:
        pressure_line = "%s, %s, 0" % (number_text(pressure), number_text(pressure))
        return ["n", "tervdb.dat", "3", "1", "2", "n", "1", "1", pressure_line, grid]
    return ["n", "tervdb.dat", "3", "2", "1", "1", grid]


def water_reaction_script(database_format, minimum, maximum, pressure=None):
    return opening_lines(database_format, minimum, maximum, pressure) + [
        "n", "2", "1", "O2,aq", "-2 H2O", " 1 O2,aq", "0", "y", "n", "logK.out", "1"]


def reaction_list_script(database_format, minimum, maximum, pressure=None):
    return opening_lines(database_format, minimum, maximum, pressure) + [
        "n", "1", "./data/rxn.dat", "logK.out", "1"]


def compiler_script():
    return ["./data/tervsrc.dat", "tervdb.dat"]


def grid_temperatures(minimum, maximum):
    step = (maximum - minimum) / 10
    return [minimum + i * step for i in range(10)] + [maximum]


class ScratchRun:
    """A temporary working directory holding the two stand-ins and a copy of the sample data."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="stand-in-test-")
        for tool in ("tervcomp", "TERVEX"):
            shutil.copy2(os.path.join(STAND_IN_DIR, tool), self.path)
        shutil.copytree(DATA_DIR, os.path.join(self.path, "data"))

    def cleanup(self):
        shutil.rmtree(self.path, ignore_errors=True)

    def file(self, name):
        return os.path.join(self.path, name)

    def exists(self, name):
        return os.path.exists(self.file(name))

    def read(self, name):
        with open(self.file(name)) as handle:
            return handle.read()

    def write(self, name, text):
        with open(self.file(name), "w") as handle:
            handle.write(text)

    def run(self, tool, script_lines):
        """Runs a tool as Korvath does: the script in command.txt, console output into NUL."""
        self.write("command.txt", "".join(line + "\n" for line in script_lines))
        result = subprocess.run("./%s < command.txt > NUL" % tool, shell=True, cwd=self.path,
                                stderr=subprocess.PIPE, universal_newlines=True, timeout=120)
        return result.returncode, result.stderr

    def compile(self):
        status, err = self.run("tervcomp", compiler_script())
        if status != 0:
            raise AssertionError("tervcomp failed: " + err)


class CompiledRunTest(unittest.TestCase):
    """Test cases sharing one scratch directory in which tervcomp has compiled the sample data."""

    @classmethod
    def setUpClass(cls):
        cls.run_dir = ScratchRun()
        cls.run_dir.compile()

    @classmethod
    def tearDownClass(cls):
        cls.run_dir.cleanup()


def reaction_entries(text):
    """(name, counts, [(coefficient text, species)]) of each entry of a reaction file."""
    lines = text.split("\n")
    entries = []
    index = 0
    while index < len(lines) and lines[index].strip(BLANKS):
        if "Line 1:" in lines[index]:
            index += 16
        counts = [int(c) for c in lines[index + 1].split()[:4]]
        terms = [tuple(line.split()[:2]) for line in lines[index + 2 : index + 2 + sum(counts)]]
        entries.append((lines[index].split()[0], counts, terms))
        index += 3 + sum(counts)
    if "".join(lines[index:]).strip(BLANKS):
        raise AssertionError("text after the reaction list")
    return entries


def source_records(text):
    """name -> (section index, record lines) of a source data file."""
    return {record[0][:21].strip(BLANKS): (section, record) for section, record in walk_source(text)}


def report_sections(text, database_format, count=11):
    """Every section of a report as Korvath reads it: (title, rows), each row a dict of the
    fields at Korvath's character positions plus the other temperature-or-pressure column."""
    lines = text.split("\n")
    sections = []
    index = 0

    def next_nonblank(position):
        while position < len(lines) and not lines[position].strip(BLANKS):
            position += 1
        if position >= len(lines):
            raise AssertionError("the report ends inside a section")
        return position

    while True:
        while index < len(lines) and MARKER not in lines[index]:
            index += 1
        if index >= len(lines):
            return sections
        index = next_nonblank(index + 1)
        title = lines[index].strip(BLANKS)
        index += 1
        while index < len(lines) and TABLE_MARKER not in lines[index]:
            index += 1
        if index >= len(lines):
            raise AssertionError("no table in the section of " + title)
        index += 7
        rows = []
        for _ in range(count):
            index = next_nonblank(index)
            row = lines[index]
            index += 1
            constant_pressure = database_format == LLNL_CONSTANT_PRESSURE
            rows.append({
                "text": row,
                "pressure": float(row[0:11] if constant_pressure else row[11:23]),
                "temperature": float(row[11:23] if constant_pressure else row[0:11]),
                "density": float(row[23:35]),
                "log_k": float(row[35:47]),
                "delta_g": float(row[47:61]),
                "delta_h": float(row[61:75]),
            })
        sections.append((title, rows))
