// The fits of the reactions in the calculator report and of O2: where they are stored and
// when they raise the warning flag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data_model/linear_grid.h"
#include "database_assembly/database_assembly_stage.h"
#include "database_assembly/log_k_fit.h"
#include "run_control/text_constants.h"
#include "support/stage_test.h"
#include "support/tool_doubles.h"
#include "water_model/water_property_grids.h"

namespace {

using Values = std::vector<double>;

// A report section; its temperature column is never read, so it holds nonsense.
ReportSection section(const std::string &title, const Values &log_k) {
    // Rows follow the order of the values, and the fourth field of each is the log K the stage
    // fits.
    ReportSection s{title, {}};
    for (double value : log_k)
        s.rows.push_back({999.0, 1.0132, 0.99, value});
    return s;
}

// A parabola in the grid index, of values with at most four decimals that a report holds
// exactly: the expression meets it well.
Values smooth(double offset) {
    Values v;
    // Eleven points, one per grid index; i = 10 gives offset + 0.625 + 12.5 = offset + 13.125.
    // Every step is a multiple of 1/16, so each value is exact in binary and survives the trip
    // through the report text unchanged.
    for (int i = 0; i < 11; ++i)
        v.push_back(offset + i * 0.0625 + i * i * 0.125);
    return v;
}

// A default Fit, with zeroed coefficients and a default report, stands for a record the stage left
// alone.
struct Fit {
    AnalyticCoefficients analytic{};
    FitReport report;
};

// Recomputes what the stage should store: the same fit on the same 11-point linear grid between
// the run's minimum and maximum temperature. The checks compare exactly, so this holds only
// because the values read back from the report equal those given here.
Fit fit_on_run_grid(const Values &log_k) {
    double grid[11];
    fill_linear_grid(11, grid, get_min_temperature(), get_max_temperature());
    Fit f;
    fit_log_k_analytic(grid, log_k.data(), 11, f.analytic.data(), f.report.max_rel_error,
                       f.report.abs_error_at_max, f.report.log_k_at_max,
                       f.report.temperature_at_max);
    return f;
}

// Equal, or both not a number.
bool same(double a, double b) {
    // NaN compares unequal to itself, so without the second test an expected NaN could never match
    // a reported NaN.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The record's coefficients and report are those wanted.
template <typename Record> void expect_fit(const Record &record, const Fit &want) {
    for (int j = 0; j < 6; ++j)
        EXPECT_PRED2(same, record.analytic[j], want.analytic[j]) << "A" << j + 1;
    EXPECT_PRED2(same, record.fit.max_rel_error, want.report.max_rel_error);
    EXPECT_PRED2(same, record.fit.abs_error_at_max, want.report.abs_error_at_max);
    EXPECT_PRED2(same, record.fit.log_k_at_max, want.report.log_k_at_max);
    EXPECT_PRED2(same, record.fit.temperature_at_max, want.report.temperature_at_max);
}

class LogKFitStage : public StageTest {
  protected:
    void write_report(const std::vector<ReportSection> &sections) {
        // The stage reads the report from "logK.out" in the working directory, as the
        // missing-report message below shows.
        work.write("logK.out", calculator_report(sections, false));
    }
};

// Names are matched against the secondary, aqueous, mineral and gas tables in that order, and the
// fit goes only to the first table holding the name. Names found only among the primary species,
// or in no table, receive nothing, and no record is created.
TEST_F(LogKFitStage, EachFitGoesToTheFirstTableHoldingTheName) {
    // A grid from 25 to 150 degrees, which fit_on_run_grid reads back through the same settings.
    set_settings(PHREEQC_PSAT, 25, 150, 1);
    for (const char *name : {"Both", "SiO2"})
        secondary_master_species[name].element = "X";
    aqueous_species["AqMin"].species = "AqMin";
    for (const char *name : {"Both", "AqMin", "MinGas"})
        mineral_phases[name].formula = "F";
    for (const char *name : {"MinGas", "GasOnly"})
        gas_phases[name].formula = "F";
    primary_master_species["Ca+2"].element = "Ca";
    write_report({section("Both", smooth(1)), section("AqMin", smooth(2)),
                  section("MinGas", smooth(3)), section("GasOnly", smooth(4)),
                  section("Ca+2", smooth(5)), section("SiO2,aq", smooth(6)),
                  section("Nobody", smooth(7)), section("GasOnly", smooth(8))});
    DatabaseAssemblyStage().fit_reaction_log_k();

    const Fit none;
    SCOPED_TRACE("secondary, aqueous, mineral, gas: the first table holding the name");
    expect_fit(secondary_master_species["Both"], fit_on_run_grid(smooth(1)));
    expect_fit(mineral_phases["Both"], none);
    expect_fit(aqueous_species["AqMin"], fit_on_run_grid(smooth(2)));
    expect_fit(mineral_phases["AqMin"], none);
    expect_fit(mineral_phases["MinGas"], fit_on_run_grid(smooth(3)));
    expect_fit(gas_phases["MinGas"], none);
    SCOPED_TRACE("the later section of a title wins; \",aq\" blanked from the title");
    expect_fit(gas_phases["GasOnly"], fit_on_run_grid(smooth(8)));
    expect_fit(secondary_master_species["SiO2"], fit_on_run_grid(smooth(6)));
    EXPECT_EQ(aqueous_species.count("Ca+2"), 0u);
    EXPECT_EQ(aqueous_species.count("Nobody"), 0u);
    EXPECT_EQ(secondary_master_species.size(), 2u);
    EXPECT_EQ(mineral_phases.size(), 3u);
    EXPECT_EQ(gas_phases.size(), 2u);
    // The reported temperature lies in the run's 25 to 150 range rather than at the report's 999,
    // so it comes from the run grid.
    EXPECT_GE(secondary_master_species["Both"].fit.temperature_at_max, 25);
    EXPECT_LE(secondary_master_species["Both"].fit.temperature_at_max, 150);
    EXPECT_FALSE(fit_warning_flag);
}

// The log K values of the analytic expression at the run's grid, to four decimals.
Values analytic_values(const double *coefficients) {
    double grid[11];
    fill_linear_grid(11, grid, get_min_temperature(), get_max_temperature());
    Values v;
    for (double t : grid)
        v.push_back(std::round(analytic_log_k(coefficients, t + 273.15) * 1e4) / 1e4);
    return v;
}

struct FlagCase {
    const char *what;
    Values log_k;
    bool flag;
};

// The flag follows the signed relative error. A zig-zag above zero raises it, and so does a zero
// the fit passes above, giving +infinity. A zig-zag around zero leaves every error negative and
// raises nothing. Zeros everywhere, met exactly, give 0/0, which is NaN and raises nothing.
TEST_F(LogKFitStage, PoorFitsRaiseTheFlag) {
    const double calcite[6] = {-171.9065, -0.077993, 2839.319, 71.595, -1.5e5, 1.2e-5};
    const std::vector<FlagCase> cases = {
        {"analytic values", analytic_values(calcite), false},
        {"zig-zag above zero", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}, true},
        // Every fitted value lies nearer zero than its tabulated one: all errors negative.
        {"zig-zag around zero", {4, -4, 4, -4, 4, -4, 4, -4, 4, -4, 4}, false},
        {"zero log K, fitted above it", {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}, true},
        {"zero log K everywhere", Values(11, 0.0), false},
    };
    for (const FlagCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The stage only raises the flag, and the last O2 test shows a raised flag left standing.
        // So each case resets the flag and the table before it runs.
        fit_warning_flag = false;
        aqueous_species.clear();
        aqueous_species["X"].species = "X";
        write_report({section("X", c.log_k)});
        DatabaseAssemblyStage().fit_reaction_log_k();
        EXPECT_EQ(fit_warning_flag, c.flag);
        expect_fit(aqueous_species["X"], fit_on_run_grid(c.log_k));
    }
}

// The zero sits at grid index 3, which is 90.007 degrees on the default grid, and gives +infinity
// with a log K of 0. The zig-zag's largest relative error is negative while its absolute error
// exceeds 0.05, so a large misfit can still stay below the 5% threshold.
TEST_F(LogKFitStage, ZeroLogKAndNegativeErrorsAsReported) {
    aqueous_species["Zero"].species = "Zero";
    aqueous_species["Negative"].species = "Negative";
    write_report({section("Zero", {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}),
                  section("Negative", {4, -4, 4, -4, 4, -4, 4, -4, 4, -4, 4})});
    DatabaseAssemblyStage().fit_reaction_log_k();

    const FitReport &zero = aqueous_species["Zero"].fit;
    EXPECT_TRUE(std::isinf(zero.max_rel_error) && zero.max_rel_error > 0);
    EXPECT_EQ(zero.log_k_at_max, 0);
    EXPECT_NEAR(zero.temperature_at_max, 90.007, 1e-9);

    const FitReport &negative = aqueous_species["Negative"].fit;
    EXPECT_LT(negative.max_rel_error, 0);
    EXPECT_GT(std::fabs(negative.abs_error_at_max), 0.05);
}

// A poor fit raises the flag even when its name matches no table, and still no record is created
// for it.
TEST_F(LogKFitStage, PoorFitOfANameInNoTableRaisesTheFlag) {
    write_report({section("Nobody", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1})});
    DatabaseAssemblyStage().fit_reaction_log_k();
    EXPECT_TRUE(fit_warning_flag);
    EXPECT_TRUE(secondary_master_species.empty() && aqueous_species.empty() &&
                mineral_phases.empty() && gas_phases.empty());
}

TEST_F(LogKFitStage, MissingReportNamesTheFile) {
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().fit_reaction_log_k(); }),
              "Cannot open \"logK.out\": TERVEX left no report of the reaction file.");
}

// A section needs one row per grid point, 11 here. With only 5 rows the run ends with a message
// naming the section and both counts.
TEST_F(LogKFitStage, MalformedReportEndsTheRun) {
    work.write("logK.out", calculator_report({section("X", Values(5, 1.0))}, false));
    EXPECT_EQ(error_of([] { DatabaseAssemblyStage().fit_reaction_log_k(); }),
              "The calculator report \"logK.out\" ends inside the section of \"X\" after 5 of 11 "
              "table rows.");
}

// With no O2 record the stage creates one holding only the reaction and the fit of the water-model
// grid values. The zig-zag fits poorly, yet the flag stays down for this fit.
TEST_F(LogKFitStage, O2IsCreatedWhenAbsent) {
    set_settings(LLNL_PSAT, 0.01, 300, 1);
    const Values water = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
    set_grid_log_k(water.data(), 11);
    DatabaseAssemblyStage().fit_o2_master_species();

    ASSERT_EQ(secondary_master_species.count("O2"), 1u);
    const SecondaryMasterSpecies &o2 = secondary_master_species["O2"];
    EXPECT_EQ(o2.reaction, "2 H2O = O2 + 4 H+ + 4 e-");
    expect_fit(o2, fit_on_run_grid(water));
    EXPECT_EQ(o2.species, "");
    EXPECT_EQ(o2.element, "");
    EXPECT_EQ(o2.llnl_gamma, 0);
    EXPECT_TRUE(o2.extras.empty());
    // A poor fit here is not one of the reaction file's.
    EXPECT_TRUE(is_poor_fit(o2.fit));
    EXPECT_FALSE(fit_warning_flag);
}

// An existing O2 record keeps its element and extras but has its reaction and fit replaced, the
// old error of 99 included. A flag already raised stays raised.
TEST_F(LogKFitStage, O2ReplacesWhatTheReactionFileGave) {
    SecondaryMasterSpecies &o2 = secondary_master_species["O2"];
    o2.species = "O2";
    o2.element = "O(0)";
    o2.reaction = "1.0000 H2O = O2";
    o2.extras["-Vm"] = " 5.7889";
    o2.fit.max_rel_error = 99;
    const Values water = smooth(-80);
    set_grid_log_k(water.data(), 11);
    fit_warning_flag = true;
    DatabaseAssemblyStage().fit_o2_master_species();

    const SecondaryMasterSpecies &fitted = secondary_master_species["O2"];
    EXPECT_EQ(fitted.reaction, OXYGEN_HALF_REACTION);
    expect_fit(fitted, fit_on_run_grid(water));
    EXPECT_EQ(fitted.element, "O(0)");
    EXPECT_EQ(fitted.extras.at("-Vm"), " 5.7889");
    EXPECT_TRUE(fit_warning_flag);
}

} // namespace
