// Record types of the species and phases that the database assembly gathers before it writes
// them: every text empty and every number 0 until a stage fills them.
#pragma once

#include <array>
#include <map>
#include <string>

// How well an analytic log K fit meets the tabulated values, at its point of largest error.
struct FitReport {
    double max_rel_error = 0;      // percent, signed
    double abs_error_at_max = 0;   // fitted minus tabulated log K
    double log_k_at_max = 0;       // tabulated log K
    double temperature_at_max = 0; // oC
};

// A1 to A6 of log K = A1 + A2 T + A3/T + A4 log10 T + A5/T^2 + A6 T^2 (T in kelvin).
using AnalyticCoefficients = std::array<double, 6>;

// Field name (such as "-Vm") to the rest of its line, written after or instead of the
// record's computed lines.
using ExtraFields = std::map<std::string, std::string>;

struct MasterSpecies {
    std::string species;
    std::string reaction;
    double llnl_gamma = 0;
    double log_k = 0;
    double delta_h = 0;
    std::string element;
    double valence = 0;
    ExtraFields extras;
};

struct SecondaryMasterSpecies {
    std::string species;
    std::string reaction;
    double llnl_gamma = 0;
    AnalyticCoefficients analytic{};
    FitReport fit;
    std::string element;
    double valence = 0;
    ExtraFields extras;
};

struct AqueousSpecies {
    std::string species;
    std::string reaction;
    double llnl_gamma = 0;
    AnalyticCoefficients analytic{};
    FitReport fit;
    ExtraFields extras;
};

// A mineral or a gas; its name is its table key.
struct PhaseEntry {
    std::string formula;
    std::string reaction;
    AnalyticCoefficients analytic{};
    FitReport fit;
    ExtraFields extras;
};

// One add/replace line: the field name and the rest of the line, leading blanks kept.
struct AddReplaceEntry {
    std::string field;
    std::string text;
};
