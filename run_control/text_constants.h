// Shared text constants: the names of the files a run reads and writes, and fixed texts.
// Inline so that every translation unit sees them built before its own process-wide objects.
#pragma once

#include <string>

inline const std::string TEMP_DATABASE_FILE = "PHREEQC-temporary.DAT";
inline const std::string CALCULATOR_SOURCE_FILE = "tervsrc.dat";
inline const std::string BDOT_TABLE_FILE = "bdot vs TP.txt";
inline const std::string MASTER_SPECIES_FILE = "SOLUTION_MASTER_SPECIES.txt";
inline const std::string ABNORMAL_GAMMA_FILE = "abnormal gamma.txt";
inline const std::string ADD_REPLACE_FILE = "addreplace.txt";
inline const std::string ADD_REPLACE_PHREEQC_FILE = "addreplace-PHREEQCDAT.txt";
inline const std::string REACTION_FILE = "rxn.dat";
inline const std::string VM_CRITICAL_POINT_FILE = "vmcriticalpoint.txt";
inline const std::string KINETICS_SCRIPT_FILE = "kineticsScript.txt";
inline const std::string DATA_DIR = "./data/";
inline const std::string OXYGEN_HALF_REACTION = "2 H2O = O2 + 4 H+ + 4 e-";
inline const std::string CO2_COEFS_BLOCK = "-co2_coefs        # range: 0-400 oC, 0-500 bar\n"
                                           "        -1.0312              0.0012806\n"
                                           "          255.9                 0.4445\n"
                                           "      -0.001606\n";
inline const std::string ALKALINITY_NAME = "Alkalinity";
