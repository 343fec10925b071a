// Run settings: the framework and the temperature and pressure range of this run.
// The dialogue writes them once; every later stage reads them through the getters.
#pragma once

// Codes of the three database frameworks; the code is not the menu answer.
enum DatabaseFormat {
    PHREEQC_PSAT = 1,
    LLNL_CONSTANT_PRESSURE = 2,
    LLNL_PSAT = 4,
};

// Fixed when the program is built: 1 for the Linux tool commands, 0 for the other platform.
constexpr int linux_build = KORVATH_LINUX_BUILD;

extern int database_format;
extern double min_temperature;
extern double max_temperature;
extern double constant_pressure;

int get_database_format();
double get_min_temperature();
double get_max_temperature();
double get_constant_pressure();

void set_database_format(int format);
void set_min_temperature(double temperature);
void set_max_temperature(double temperature);
void set_constant_pressure(double pressure);
