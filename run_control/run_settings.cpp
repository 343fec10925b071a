// Run settings and their getters and setters.
#include "run_control/run_settings.h"

// These values stand when the dialogue leaves them unset: answer 1 keeps PHREEQC_PSAT, and
// constant_pressure stays 1.0 unless the constant-pressure framework is chosen.
int database_format = PHREEQC_PSAT;
double min_temperature = 0.01;
double max_temperature = 300.0;
double constant_pressure = 1.0;

int get_database_format() {
    return database_format;
}
double get_min_temperature() {
    return min_temperature;
}
double get_max_temperature() {
    return max_temperature;
}
double get_constant_pressure() {
    return constant_pressure;
}

void set_database_format(int format) {
    database_format = format;
}
void set_min_temperature(double temperature) {
    min_temperature = temperature;
}
void set_max_temperature(double temperature) {
    max_temperature = temperature;
}
void set_constant_pressure(double pressure) {
    constant_pressure = pressure;
}
