#include "calc/Transformer.h"

#include <gtest/gtest.h>

using namespace sverzo;

namespace {

struct TransformerCase {
    const char* what;
    double volts;
    double amps;
    const char* text;
};

class TransformerRule : public ::testing::TestWithParam<TransformerCase> {};

TEST_P(TransformerRule, PicksTheSmallestStandardParts)
{
    const TransformerCase& c = GetParam();
    const TransformerChoice choice = ChooseTransformer(c.volts, c.amps);
    EXPECT_EQ(TransformerText(choice), QString::fromUtf8(c.text)) << c.what;
    EXPECT_EQ(TransformerWarning(choice).isEmpty(), !choice.voltsBeyond) << c.what;
}

// The loads at the steps are exact in binary (1.25 x 24 x 4 = 120), so "at" really is at.
INSTANTIATE_TEST_SUITE_P(
    Steps, TransformerRule,
    ::testing::Values(TransformerCase{"tiny wire: smallest of both", 0.5, 0.1, "6 V, 15 VA"},
                      TransformerCase{"6 V and 15 VA exactly", 6, 2, "6 V, 15 VA"},
                      TransformerCase{"just over 6 V", 6.000001, 2, "9 V, 30 VA"},
                      TransformerCase{"just over 15 VA", 6, 2.000001, "6 V, 30 VA"},
                      TransformerCase{"12 V and 30 VA exactly", 12, 2, "12 V, 30 VA"},
                      TransformerCase{"the usual bow", 20, 5, "24 V, 160 VA"},
                      TransformerCase{"24 V and 120 VA exactly", 24, 4, "24 V, 120 VA"},
                      TransformerCase{"just over 120 VA", 24, 4.000001, "24 V, 160 VA"},
                      TransformerCase{"just over 24 V takes the next rating too", 24.001, 4,
                                      "30 V, 160 VA"},
                      TransformerCase{"24 V and 300 VA exactly", 24, 10, "24 V, 300 VA"},
                      TransformerCase{"just over 300 VA", 24, 10.00001, "24 V, 500 VA"},
                      TransformerCase{"48 V exactly", 48, 1, "48 V, 80 VA"},
                      TransformerCase{"just under 1000 VA", 48, 16.66, "48 V, 1000 VA"},
                      TransformerCase{"beyond the largest rating", 48, 16.7, "48 V, oltre 1000 VA"},
                      TransformerCase{"beyond the highest voltage", 48.0001, 1, "oltre 48 V"},
                      TransformerCase{"beyond both", 200, 50, "oltre 48 V"}));

TEST(TransformerRule, WarnsOnlyAboveTheHighestSecondary)
{
    EXPECT_TRUE(TransformerWarning(ChooseTransformer(48, 30)).isEmpty());
    const QString warning = TransformerWarning(ChooseTransformer(60, 1));
    EXPECT_TRUE(warning.contains(QStringLiteral("48 V"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("dividerlo"))) << warning.toStdString();
}

} // namespace
