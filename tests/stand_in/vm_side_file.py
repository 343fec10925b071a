"""Molar-volume side file written from a calculator source data file, and the walk of that file.

Walks the source file as Korvath's molar-volume generator does and returns the text of
"vmcriticalpoint.txt"; run as a script it writes that file:
    python3 tests/stand_in/vm_side_file.py data/tervsrc.dat data/vmcriticalpoint.txt
The sample data's side file is made with it, and a test keeps the two in step.
"""

import re
import sys

HEADER_TEXT = "minerals that do not undergo phase transitions"
SEPARATOR = "*" * 55
BLANKS = " \t\r"
NUMBER = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\Z")

# heading, lines read before the first record, lines per record, kind of values
SECTIONS = [
    ("# minerals that do not undergo phase transitions", 2, 7, "mineral"),
    ("# minerals that using Landau theory", 3, 8, "mineral"),
    ("# minerals that use Bragg-Williams theory", 3, 8, "mineral"),
    ("# gases", 6, 6, "gas"),
    ("# aqueous species", 3, 6, "aqueous"),
]


class Lines:
    """Line reads as a text stream gives them: empty lines once the input has ended."""

    def __init__(self, text):
        self.lines = text.split("\n")
        if text.endswith("\n"):
            self.lines.pop()
        self.position = 0

    def ended(self):
        return self.position >= len(self.lines)

    def read(self):
        line = self.lines[self.position] if not self.ended() else ""
        self.position += 1
        return line


def field_value(line, start, width):
    if len(line) < start:
        raise ValueError("basic_string::substr")
    text = line[start : start + width].strip(BLANKS)
    return float(text) if NUMBER.match(text) else 0.0


def walk_source(source_text):
    """The records of the five sections, in file order: (section index, record lines)."""
    lines = Lines(source_text)
    records = []
    while not lines.ended():
        if HEADER_TEXT in lines.read():
            break
    candidate = ""
    for index, (_, lines_before, record_lines, kind) in enumerate(SECTIONS):
        for _ in range(lines_before):
            candidate = lines.read()
        while True:
            if kind == "aqueous":
                if not candidate.strip(BLANKS):
                    break
            elif SEPARATOR in candidate:
                break
            elif lines.position > len(lines.lines):
                raise ValueError("the source data ends inside section %d" % (index + 1))
            record = [candidate] + [lines.read() for _ in range(record_lines - 1)]
            records.append((index, record))
            candidate = lines.read()
    return records


def vm_side_file_text(source_text):
    out = []
    records = walk_source(source_text)
    for index, (heading, _, _, kind) in enumerate(SECTIONS):
        out += ["", heading, ""]
        for record in (record for section, record in records if section == index):
            out.append(record[0][:21].strip(BLANKS))
            if kind == "mineral":
                out.append("::-Vm\t%.4f" % (field_value(record[3], 42, 10) * 10))
            elif kind == "aqueous":
                values = [field_value(record[4], 0, 15), field_value(record[4], 15, 11),
                          field_value(record[4], 26, 11), field_value(record[4], 37, 11),
                          field_value(record[5], 26, 11)]
                out.append("::-Vm\t" + "\t".join("%.4f" % (value / 4.184) for value in values))
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    with open(sys.argv[1]) as source:
        text = vm_side_file_text(source.read())
    with open(sys.argv[2], "w") as side_file:
        side_file.write(text)
