// The molar-volume side file generator: writes the "-Vm" lines of every mineral and aqueous
// species of the calculator's source data file into the side file the phreeqc.dat run reads.
#pragma once

// Reads DATA_DIR + CALCULATOR_SOURCE_FILE and replaces DATA_DIR + VM_CRITICAL_POINT_FILE as a
// whole. Throws std::runtime_error with the user's message on failure; the old side file then
// stays as it was.
void write_vm_critical_point_file();
