// The console dialogue that asks for the framework, the temperature range and the pressure.
#pragma once

class RunSettingsDialog {
  public:
    void ask_run_settings();
    void ask_database_format();
    void ask_min_temperature(double lower_bound, double upper_limit);
    void ask_max_temperature(double lower_bound, double upper_bound);
    void ask_min_temperature_isobaric(double lower_bound, double upper_limit);
    void ask_max_temperature_isobaric(double lower_bound, double upper_bound);
    void ask_constant_pressure(double lower_bound, double upper_bound);
};
