#include "calc/BowSupply.h"

#include "common/NumberConv.h"

namespace sverzo {

double SupplyVoltage(double ohms, double watts, std::int32_t places)
{
    return RoundHalfEven(CheckedSqrt(CheckedMul(watts, ohms)), places);
}

double SupplyCurrent(double ohms, double watts, std::int32_t places)
{
    return RoundHalfEven(CheckedSqrt(CheckedDiv(watts, ohms)), places);
}

BowSupply Supply(double ohms, double watts, std::int32_t places)
{
    const double volts = SupplyVoltage(ohms, watts, places);
    return {volts, SupplyCurrent(ohms, watts, places)};
}

} // namespace sverzo
