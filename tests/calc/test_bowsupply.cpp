// The bow supply: transformer voltage and current from a resistance and a power.

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "NotationScope.h"
#include "calc/BowSupply.h"
#include "common/Failure.h"
#include "common/NumberConv.h"

using namespace sverzo;

namespace {

struct SupplyCase {
    const char* name;
    double ohms;
    double watts;
    int places;
    std::optional<QString> volts;   // nullopt: the voltage fails
    std::optional<QString> amperes; // nullopt: the current fails
};

const double kHuge = std::numeric_limits<double>::max();

// clang-format off
const SupplyCase kCases[] = {
    {"4 ohm, 100 W: whole numbers show no decimals", 4, 100, 2, "20", "5"},
    {"3 ohm, 100 W, 2 places", 3, 100, 2, "17,32", "5,77"},
    {"3 ohm, 100 W, 0 places", 3, 100, 0, "17", "6"},
    {"3 ohm, 100 W, 3 places", 3, 100, 3, "17,321", "5,774"},
    {"exact half goes down to the even 0,12", 1, 0.015625, 2, "0,12", "0,12"},
    {"exact half goes up to the even 0,38", 1, 0.140625, 2, "0,38", "0,38"},
    {"no power gives no voltage and no current", 5, 0, 2, "0", "0"},
    {"zero resistance: voltage 0, current divides by zero", 0, 100, 2, "0", std::nullopt},
    {"negative resistance: no square root of a negative", -4, 100, 2, std::nullopt, std::nullopt},
    {"negative power", 4, -100, 2, std::nullopt, std::nullopt},
    {"product beyond the double range", kHuge, 10, 2, std::nullopt, "0"},
    {"negative places", 4, 100, -1, std::nullopt, std::nullopt},
};
// clang-format on

class BowSupplyTable : public ::testing::TestWithParam<SupplyCase> {
protected:
    test::ItalianNotation notation_;
};

TEST_P(BowSupplyTable, VoltageAndCurrent)
{
    const SupplyCase& c = GetParam();
    if (c.volts)
        EXPECT_EQ(DoubleToText(SupplyVoltage(c.ohms, c.watts, c.places)), *c.volts);
    else
        EXPECT_THROW(SupplyVoltage(c.ohms, c.watts, c.places), Failure);
    if (c.amperes)
        EXPECT_EQ(DoubleToText(SupplyCurrent(c.ohms, c.watts, c.places)), *c.amperes);
    else
        EXPECT_THROW(SupplyCurrent(c.ohms, c.watts, c.places), Failure);

    // Both together succeed only when each does, and give the same figures.
    if (c.volts && c.amperes) {
        const BowSupply both = Supply(c.ohms, c.watts, c.places);
        EXPECT_EQ(DoubleToText(both.volts), *c.volts);
        EXPECT_EQ(DoubleToText(both.amperes), *c.amperes);
    } else {
        EXPECT_THROW(Supply(c.ohms, c.watts, c.places), Failure);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BowSupplyTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

} // namespace
