// The wire resistance from the window's three texts: which input is missing, the value,
// and the step a failure reports.

#include <cctype>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "NotationScope.h"
#include "calc/WireResistance.h"
#include "common/NumberConv.h"

using namespace sverzo;

namespace {

const MaterialTable kMaterials = {
    {QStringLiteral("NiCr_80_20"), QStringLiteral("0,00000109")},
    {QStringLiteral("Rotto"), QStringLiteral("-")},
    {QStringLiteral("Ni.Cr"), QStringLiteral("0,0000011")},
};

struct WireCase {
    const char* name;
    bool fromList;
    const char* typed;
    int selected;
    const char* length;
    const char* diameter;
    int places;
    WireMissing missing;
    std::optional<QString> ohms; // the rounded result, when it succeeds
    int failedStep;              // the step of the failure, when there is no result
};

constexpr auto kNone = WireMissing::None;

// clang-format off
const WireCase kCases[] = {
    // The worked example: S = 0,1963495375 mm2, R = 5,60225409...
    {"typed 1,1e-6, 100 cm, 0,5 mm", false, "0,0000011", -1, "100", "0,5", 2, kNone, "5,6", 0},
    {"typed, 5 places", false, "0,0000011", -1, "100", "0,5", 5, kNone, "5,60225", 0},
    {"listed row 2, same wire", true, "", 2, "100", "0,5", 2, kNone, "5,6", 0},
    {"listed row 0", true, "", 0, "100", "0,5", 3, kNone, "5,551", 0},
    {"zero length gives zero", false, "0,0000011", -1, "0", "0,5", 2, kNone, "0", 0},
    {"negative length gives a negative R", false, "0,0000011", -1, "-100", "0,5", 2, kNone, "-5,6", 0},
    {"negative diameter acts as its size", false, "0,0000011", -1, "100", "-0,5", 2, kNone, "5,6", 0},
    // Missing inputs, told in the window's order.
    {"all empty: the resistivity first", false, "", -1, "", "", 2, WireMissing::Resistivity, {}, 0},
    {"nothing selected: the material first", true, "", -1, "", "", 2, WireMissing::Material, {}, 0},
    {"no length", false, "0,0000011", -1, "", "0,5", 2, WireMissing::Length, {}, 0},
    {"no diameter", false, "0,0000011", -1, "100", "", 2, WireMissing::Diameter, {}, 0},
    // Failures and their steps.
    {"typed minus sign alone fails at 1", false, "-", -1, "100", "0,5", 2, kNone, {}, 1},
    {"typed two separators fails at 1", false, "0,1,1", -1, "100", "0,5", 2, kNone, {}, 1},
    {"bad typed resistivity fails before the length is asked", false, "-", -1, "", "", 2, kNone, {}, 1},
    {"listed text that is no number fails at 0", true, "", 1, "100", "0,5", 2, kNone, {}, 0},
    {"selection past the table fails at 0", true, "", 3, "100", "0,5", 2, kNone, {}, 0},
    {"diameter that is no number fails at 4", false, "0,0000011", -1, "100", "x", 2, kNone, {}, 4},
    {"zero diameter divides by zero at 5", false, "0,0000011", -1, "100", "0", 2, kNone, {}, 5},
    {"length that is no number fails at 5", false, "0,0000011", -1, "1-0", "0,5", 2, kNone, {}, 5},
    {"negative places fail at 5", false, "0,0000011", -1, "100", "0,5", -1, kNone, {}, 5},
};
// clang-format on

class WireTable : public ::testing::TestWithParam<WireCase> {
protected:
    test::ItalianNotation notation_;
};

TEST_P(WireTable, Evaluate)
{
    const WireCase& c = GetParam();
    WireInputs in;
    in.fromList = c.fromList;
    in.typedResistivity = QString::fromUtf8(c.typed);
    in.aMaterials = &kMaterials;
    in.selected = c.selected;
    in.length = QString::fromUtf8(c.length);
    in.diameter = QString::fromUtf8(c.diameter);

    if (c.missing != kNone || c.ohms) {
        const WireOutcome out = EvaluateWire(in, c.places);
        EXPECT_EQ(out.missing, c.missing);
        if (c.ohms) {
            EXPECT_EQ(DoubleToText(out.ohms), *c.ohms);
        }
        return;
    }
    try {
        EvaluateWire(in, c.places);
        ADD_FAILURE() << "no failure";
    } catch (const StepFailure& e) {
        EXPECT_EQ(e.step(), c.failedStep);
        EXPECT_FALSE(e.description().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WireTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(WireNumbers, SectionUsesTheSevenDecimalPi)
{
    // 0.5 mm: (0.25)^2 * 3.1415926, not the full-precision pi.
    EXPECT_DOUBLE_EQ(WireSection(0.5), 0.0625 * 3.1415926);
    EXPECT_NE(WireSection(0.5), 0.0625 * 3.14159265358979);
    // 5.60225409240 with it; the full-precision pi would give 5.60225408654.
    EXPECT_NEAR(WireResistance(0.0000011, 100, WireSection(0.5)), 5.6022540924, 1e-10);
    EXPECT_THROW(WireResistance(0.0000011, 100, 0.0), Failure);
}

} // namespace
