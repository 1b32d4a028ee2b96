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

double SupplyInput(const QString& text, SupplyFault notANumber)
{
    try {
        return TextToDouble(text);
    } catch (const OutOfRange& e) {
        throw SupplyFailure(SupplyFault::TooLarge, e.description());
    } catch (const Failure& e) {
        throw SupplyFailure(notANumber, e.description());
    }
}

BowSupply Supply(double ohms, double watts, std::int32_t places)
{
    // A wire has a resistance above zero; at zero or below the figures would be another
    // case's or none at all (R -10 and P -40 would still give a tidy 20 V, 2 A).
    if (!(ohms > 0.0))
        throw SupplyFailure(
            SupplyFault::ResistanceNotPositive,
            QStringLiteral("resistenza non maggiore di zero: %1").arg(DoubleToText(ohms)));
    if (watts < 0.0)
        throw SupplyFailure(SupplyFault::PowerNegative,
                            QStringLiteral("potenza negativa: %1").arg(DoubleToText(watts)));
    if (places < 0)
        throw SupplyFailure(SupplyFault::Places,
                            QStringLiteral("Numero di decimali negativo: %1").arg(places));
    try {
        const double volts = SupplyVoltage(ohms, watts, places);
        return {volts, SupplyCurrent(ohms, watts, places)};
    } catch (const OutOfRange& e) {
        throw SupplyFailure(SupplyFault::TooLarge, e.description());
    }
}

} // namespace sverzo
