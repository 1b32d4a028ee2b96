#include "calc/WireGauge.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sverzo;

namespace {

struct GaugeCase {
    const char* what;
    std::function<double(int)> diameter;
    int gauge;
    double mm;
    double tolerance;
};

class GaugeDiameter : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(GaugeDiameter, MatchesThePublishedTable)
{
    const GaugeCase& c = GetParam();
    EXPECT_NEAR(c.diameter(c.gauge), c.mm, c.tolerance) << c.what;
}

// Every gauge against the published tables, each to half a unit of its last digit: AWG as
// the wire tables give it in millimetres (three decimals, four below 0.1 mm; AWG 36 is
// 0.005 in by definition), SWG as the metric equivalents of BS 3737.
INSTANTIATE_TEST_SUITE_P(Tables, GaugeDiameter,
                         ::testing::Values(GaugeCase{"AWG 10", AwgDiameterMm, 10, 2.588, 5e-4},
                                           GaugeCase{"AWG 11", AwgDiameterMm, 11, 2.305, 5e-4},
                                           GaugeCase{"AWG 12", AwgDiameterMm, 12, 2.053, 5e-4},
                                           GaugeCase{"AWG 13", AwgDiameterMm, 13, 1.828, 5e-4},
                                           GaugeCase{"AWG 14", AwgDiameterMm, 14, 1.628, 5e-4},
                                           GaugeCase{"AWG 15", AwgDiameterMm, 15, 1.450, 5e-4},
                                           GaugeCase{"AWG 16", AwgDiameterMm, 16, 1.291, 5e-4},
                                           GaugeCase{"AWG 17", AwgDiameterMm, 17, 1.150, 5e-4},
                                           GaugeCase{"AWG 18", AwgDiameterMm, 18, 1.024, 5e-4},
                                           GaugeCase{"AWG 19", AwgDiameterMm, 19, 0.912, 5e-4},
                                           GaugeCase{"AWG 20", AwgDiameterMm, 20, 0.812, 5e-4},
                                           GaugeCase{"AWG 21", AwgDiameterMm, 21, 0.723, 5e-4},
                                           GaugeCase{"AWG 22", AwgDiameterMm, 22, 0.644, 5e-4},
                                           GaugeCase{"AWG 23", AwgDiameterMm, 23, 0.573, 5e-4},
                                           GaugeCase{"AWG 24", AwgDiameterMm, 24, 0.511, 5e-4},
                                           GaugeCase{"AWG 25", AwgDiameterMm, 25, 0.455, 5e-4},
                                           GaugeCase{"AWG 26", AwgDiameterMm, 26, 0.405, 5e-4},
                                           GaugeCase{"AWG 27", AwgDiameterMm, 27, 0.361, 5e-4},
                                           GaugeCase{"AWG 28", AwgDiameterMm, 28, 0.321, 5e-4},
                                           GaugeCase{"AWG 29", AwgDiameterMm, 29, 0.286, 5e-4},
                                           GaugeCase{"AWG 30", AwgDiameterMm, 30, 0.255, 5e-4},
                                           GaugeCase{"AWG 31", AwgDiameterMm, 31, 0.227, 5e-4},
                                           GaugeCase{"AWG 32", AwgDiameterMm, 32, 0.202, 5e-4},
                                           GaugeCase{"AWG 33", AwgDiameterMm, 33, 0.180, 5e-4},
                                           GaugeCase{"AWG 34", AwgDiameterMm, 34, 0.160, 5e-4},
                                           GaugeCase{"AWG 35", AwgDiameterMm, 35, 0.143, 5e-4},
                                           GaugeCase{"AWG 36", AwgDiameterMm, 36, 0.127, 5e-4},
                                           GaugeCase{"AWG 37", AwgDiameterMm, 37, 0.113, 5e-4},
                                           GaugeCase{"AWG 38", AwgDiameterMm, 38, 0.101, 5e-4},
                                           GaugeCase{"AWG 39", AwgDiameterMm, 39, 0.0897, 5e-5},
                                           GaugeCase{"AWG 40", AwgDiameterMm, 40, 0.0799, 5e-5},
                                           GaugeCase{"SWG 10", SwgDiameterMm, 10, 3.251, 5e-4},
                                           GaugeCase{"SWG 11", SwgDiameterMm, 11, 2.946, 5e-4},
                                           GaugeCase{"SWG 12", SwgDiameterMm, 12, 2.642, 5e-4},
                                           GaugeCase{"SWG 13", SwgDiameterMm, 13, 2.337, 5e-4},
                                           GaugeCase{"SWG 14", SwgDiameterMm, 14, 2.032, 5e-4},
                                           GaugeCase{"SWG 15", SwgDiameterMm, 15, 1.829, 5e-4},
                                           GaugeCase{"SWG 16", SwgDiameterMm, 16, 1.626, 5e-4},
                                           GaugeCase{"SWG 17", SwgDiameterMm, 17, 1.422, 5e-4},
                                           GaugeCase{"SWG 18", SwgDiameterMm, 18, 1.219, 5e-4},
                                           GaugeCase{"SWG 19", SwgDiameterMm, 19, 1.016, 5e-4},
                                           GaugeCase{"SWG 20", SwgDiameterMm, 20, 0.914, 5e-4},
                                           GaugeCase{"SWG 21", SwgDiameterMm, 21, 0.813, 5e-4},
                                           GaugeCase{"SWG 22", SwgDiameterMm, 22, 0.711, 5e-4},
                                           GaugeCase{"SWG 23", SwgDiameterMm, 23, 0.610, 5e-4},
                                           GaugeCase{"SWG 24", SwgDiameterMm, 24, 0.559, 5e-4},
                                           GaugeCase{"SWG 25", SwgDiameterMm, 25, 0.508, 5e-4},
                                           GaugeCase{"SWG 26", SwgDiameterMm, 26, 0.457, 5e-4},
                                           GaugeCase{"SWG 27", SwgDiameterMm, 27, 0.417, 5e-4},
                                           GaugeCase{"SWG 28", SwgDiameterMm, 28, 0.376, 5e-4},
                                           GaugeCase{"SWG 29", SwgDiameterMm, 29, 0.345, 5e-4},
                                           GaugeCase{"SWG 30", SwgDiameterMm, 30, 0.315, 5e-4},
                                           GaugeCase{"SWG 31", SwgDiameterMm, 31, 0.295, 5e-4},
                                           GaugeCase{"SWG 32", SwgDiameterMm, 32, 0.274, 5e-4},
                                           GaugeCase{"SWG 33", SwgDiameterMm, 33, 0.254, 5e-4},
                                           GaugeCase{"SWG 34", SwgDiameterMm, 34, 0.234, 5e-4},
                                           GaugeCase{"SWG 35", SwgDiameterMm, 35, 0.213, 5e-4},
                                           GaugeCase{"SWG 36", SwgDiameterMm, 36, 0.193, 5e-4},
                                           GaugeCase{"SWG 37", SwgDiameterMm, 37, 0.173, 5e-4},
                                           GaugeCase{"SWG 38", SwgDiameterMm, 38, 0.152, 5e-4},
                                           GaugeCase{"SWG 39", SwgDiameterMm, 39, 0.132, 5e-4},
                                           GaugeCase{"SWG 40", SwgDiameterMm, 40, 0.122, 5e-4}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             name.erase(name.find(' '), 1);
                             return name;
                         });

// Exact where the definition makes them so: AWG 36 is 0.005 in, and an SWG diameter is its
// thousandths of an inch times 0.0254 mm.
INSTANTIATE_TEST_SUITE_P(Exact, GaugeDiameter,
                         ::testing::Values(GaugeCase{"AWG 36", AwgDiameterMm, 36, 0.127, 1e-12},
                                           GaugeCase{"SWG 10", SwgDiameterMm, 10, 3.2512, 1e-12},
                                           GaugeCase{"SWG 20", SwgDiameterMm, 20, 0.9144, 1e-12},
                                           GaugeCase{"SWG 26", SwgDiameterMm, 26, 0.4572, 1e-12},
                                           GaugeCase{"SWG 27", SwgDiameterMm, 27, 0.41656, 1e-12},
                                           GaugeCase{"SWG 33", SwgDiameterMm, 33, 0.254, 1e-12},
                                           GaugeCase{"SWG 34", SwgDiameterMm, 34, 0.23368, 1e-12},
                                           GaugeCase{"SWG 40", SwgDiameterMm, 40, 0.12192, 1e-12}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             name.erase(name.find(' '), 1);
                             return name;
                         });

TEST(GaugeRange, NumbersOutsideTheListFail)
{
    for (int n : {9, 41, 0, -1}) {
        EXPECT_THROW(AwgDiameterMm(n), Failure) << n;
        EXPECT_THROW(SwgDiameterMm(n), Failure) << n;
    }
}

TEST(GaugeList, AwgThenSwgEachFromTenToFortyAndThinningOut)
{
    const std::vector<GaugeEntry> list = GaugeList();
    ASSERT_EQ(list.size(), 62u);
    EXPECT_EQ(list.front().caption, QStringLiteral("AWG 10"));
    EXPECT_EQ(list[30].caption, QStringLiteral("AWG 40"));
    EXPECT_EQ(list[31].caption, QStringLiteral("SWG 10"));
    EXPECT_EQ(list.back().caption, QStringLiteral("SWG 40"));
    EXPECT_EQ(list[16].caption, QStringLiteral("AWG 26"));
    EXPECT_DOUBLE_EQ(list[16].diameterMm, AwgDiameterMm(26));
    EXPECT_DOUBLE_EQ(list[47].diameterMm, SwgDiameterMm(26));
    // A mistyped table entry shows up as a gauge thicker than the one before it.
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (i == 31)
            continue;
        EXPECT_LT(list[i].diameterMm, list[i - 1].diameterMm) << list[i].caption.toStdString();
    }
}

} // namespace
