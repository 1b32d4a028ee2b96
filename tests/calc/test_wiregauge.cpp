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

// AWG against the usual four-decimal tables (36 is 0.005 in by definition); SWG is
// exact from its thousandths of an inch.
INSTANTIATE_TEST_SUITE_P(Tables, GaugeDiameter,
                         ::testing::Values(GaugeCase{"AWG 10", AwgDiameterMm, 10, 2.5882, 5e-5},
                                           GaugeCase{"AWG 20", AwgDiameterMm, 20, 0.8118, 5e-5},
                                           GaugeCase{"AWG 24", AwgDiameterMm, 24, 0.5106, 5e-5},
                                           GaugeCase{"AWG 30", AwgDiameterMm, 30, 0.2546, 5e-5},
                                           GaugeCase{"AWG 36", AwgDiameterMm, 36, 0.127, 1e-12},
                                           GaugeCase{"AWG 40", AwgDiameterMm, 40, 0.0799, 5e-5},
                                           GaugeCase{"SWG 10", SwgDiameterMm, 10, 3.2512, 1e-12},
                                           GaugeCase{"SWG 20", SwgDiameterMm, 20, 0.9144, 1e-12},
                                           GaugeCase{"SWG 26", SwgDiameterMm, 26, 0.4572, 1e-12},
                                           GaugeCase{"SWG 27", SwgDiameterMm, 27, 0.41656, 1e-12},
                                           GaugeCase{"SWG 33", SwgDiameterMm, 33, 0.254, 1e-12},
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
