// The console dialogue. Each answer is read as a number; the rest of its line is dropped.
#include "run_control/run_settings_dialog.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "run_control/run_settings.h"

// Without this, a dialogue fed from a file or a closed pipe would keep asking the same question
// forever.
static void end_of_input() {
    throw std::runtime_error("Standard input ended before the question was answered.");
}

// The prompt, one number, then the rest of the line thrown away. Text that is not a number
// reads as 0, as stream extraction gives it.
template <typename Number> static Number read_answer() {
    std::cout << "?";
    Number value = 0;
    std::cin >> value;
    // Only end of input before a number is fatal. Other failures are cleared, the line is
    // discarded and 0 is returned, and every caller's range check refuses 0.
    if (std::cin.fail() && std::cin.eof())
        end_of_input();
    std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    std::cout << "\n";
    return value;
}

// Two fixed decimals, so the bounds print as 0.01 and 200.00; the setting stays on std::cout after
// this call.
static void use_fixed_console_numbers() {
    std::cout << std::fixed << std::setprecision(2);
}

void RunSettingsDialog::ask_database_format() {
    int answer = 0;
    std::cout << "Please choose the database for PHREEQC: \n\n"
                 "\t1 -- phreeqc.dat format  (0.01 - 200 oC up to 1000 bar)\n"
                 "\t2 -- llnl.dat format (0.01 - 100 oC at 1 bar and 100 - 300 oC at Psat)\n"
                 "\t3 -- llnl.dat format (0.01 - 1000 oC at a constant P up to 5000 bar)\n"
              << "\n";
    do {
        answer = read_answer<int>();
    } while (answer < 1 || answer > 3);
    // Answer 1 leaves database_format as it stands, PHREEQC_PSAT by default; answers 2 and 3 map
    // to codes 4 and 2.
    if (answer == 2)
        database_format = LLNL_PSAT;
    else if (answer == 3)
        database_format = LLNL_CONSTANT_PRESSURE;
}

// A minimum at or above the framework's highest temperature would leave no maximum to accept,
// so it is refused as well.
void RunSettingsDialog::ask_min_temperature(double lower_bound, double upper_limit) {
    std::cout << "MIN temperature (>= 0.01 oC):\n";
    double answer = read_answer<double>();
    use_fixed_console_numbers();
    while (answer < lower_bound || answer >= upper_limit) {
        if (answer < lower_bound)
            std::cout << "MIN temperature must be >= " << lower_bound << ".\n";
        else
            std::cout << "MIN temperature must be < " << upper_limit << ".\n";
        answer = read_answer<double>();
    }
    min_temperature = answer;
}

void RunSettingsDialog::ask_min_temperature_isobaric(double lower_bound, double upper_limit) {
    ask_min_temperature(lower_bound, upper_limit);
}

static double ask_bounded_max(double lower_bound, double upper_bound) {
    double answer = read_answer<double>();
    use_fixed_console_numbers();
    // The lower bound is exclusive and the upper inclusive: with bounds 100 and 300, an answer of
    // 100 is refused and 300 is accepted.
    while (answer <= lower_bound || answer > upper_bound) {
        std::cout << "MAX temperature must be > " << lower_bound << " and <= " << upper_bound
                  << ".\n";
        answer = read_answer<double>();
    }
    return answer;
}

void RunSettingsDialog::ask_max_temperature(double lower_bound, double upper_bound) {
    std::cout << "MAX temperature (<= " << upper_bound << " oC):\n";
    max_temperature = ask_bounded_max(lower_bound, upper_bound);
}

void RunSettingsDialog::ask_max_temperature_isobaric(double lower_bound, double upper_bound) {
    std::cout << "MAX temperature (<= 1000 oC):\n";
    max_temperature = ask_bounded_max(lower_bound, upper_bound);
}

void RunSettingsDialog::ask_constant_pressure(double lower_bound, double upper_bound) {
    std::cout << "Please enter a constant pressure (<= 5000 bar):\n";
    double answer = read_answer<double>();
    // There is no format call here: in the caller, the isobaric minimum question has already set
    // two fixed decimals, so the bounds print as 0.01 and 5000.00.
    while (answer < lower_bound || answer > upper_bound) {
        std::cout << "Pressure must be >= " << lower_bound << " and <= " << upper_bound << ".\n";
        answer = read_answer<double>();
    }
    constant_pressure = answer;
}

void RunSettingsDialog::ask_run_settings() {
    ask_database_format();
    switch (database_format) {
    case PHREEQC_PSAT:
    case LLNL_PSAT: {
        // The framework's highest temperature, 200 for PHREEQC_PSAT and 300 for LLNL_PSAT, caps
        // both questions.
        double upper = database_format == PHREEQC_PSAT ? 200 : 300;
        std::cout << "Please enter a temperature range(oC) for calculating log K\n\n";
        ask_min_temperature(0.01, upper);
        // The maximum must exceed both 100 and the chosen minimum. A minimum of 50 gives the range
        // (100, upper] and one of 150 gives (150, upper]. Because the minimum was kept below
        // upper, the range is never empty.
        ask_max_temperature(std::max(100.0, min_temperature), upper);
        break;
    }
    case LLNL_CONSTANT_PRESSURE:
        std::cout << "Please enter the T-P range (oC and bar) for calculating log K (must be in "
                     "the applicable T-P range of TERVEX. See Fig. 1 in Ostrand et al. in "
                     "review)\n\n";
        ask_min_temperature_isobaric(0.01, 1000);
        // The maximum must exceed the minimum, which was kept below 1000, so (min, 1000] is never
        // empty.
        ask_max_temperature_isobaric(min_temperature, 1000);
        ask_constant_pressure(0.01, 5000);
        break;
    }
}
