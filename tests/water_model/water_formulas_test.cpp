// The dielectric constant of water and the Debye-Hueckel parameters.
#include <gtest/gtest.h>

#include "water_model/aqueous_model_stage.h"

namespace {

TEST(WaterFormulas, TwentyFiveDegrees) {
    AqueousModelStage stage;
    double eps = stage.water_dielectric_constant(298.15, 0.997047);
    EXPECT_NEAR(eps, 78.2439, 5e-5);
    EXPECT_NEAR(stage.debye_huckel_a(298.15, 0.997047, eps), 0.5113, 5e-5);
    EXPECT_NEAR(stage.debye_huckel_b(298.15, 0.997047, eps), 0.3288, 5e-5);
}

// At zero density the polynomial leaves only the 1, and A and B both carry sqrt(density), so exact
// equality holds.
TEST(WaterFormulas, ZeroDensity) {
    AqueousModelStage stage;
    double eps = stage.water_dielectric_constant(373.15, 0);
    EXPECT_EQ(eps, 1);
    EXPECT_EQ(stage.debye_huckel_a(373.15, 0, eps), 0);
    EXPECT_EQ(stage.debye_huckel_b(373.15, 0, eps), 0);
}

} // namespace
