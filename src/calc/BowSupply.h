#pragma once

// The bow supply: what the transformer must deliver to heat a wire of a measured
// resistance with a wanted power. Plain functions over doubles, so that every window
// that needs the figures (the main window, the wire-sizing window) computes them the
// same way and a test can check them without building a window.

#include <cstdint>

#include <QString>

#include "common/Failure.h"

namespace sverzo {

// Both figures of the bow supply, each rounded to the places asked for.
struct BowSupply {
    double volts;
    double amperes;
};

// The transformer voltage V = sqrt(P * R), rounded half to even to `places`. Throws
// Failure on an overflow, the square root of a negative product or a negative `places`.
double SupplyVoltage(double ohms, double watts, std::int32_t places);

// The current the wire draws, I = sqrt(P / R), rounded the same way. Throws Failure on
// a zero resistance, the square root of a negative quotient, an overflow or a negative
// `places`.
double SupplyCurrent(double ohms, double watts, std::int32_t places);

// Why a bow supply cannot be worked out; the main window tells the user each one.
enum class SupplyFault {
    ResistanceNotANumber,
    PowerNotANumber,
    ResistanceNotPositive, // zero, -0 or below
    PowerNegative,
    TooLarge, // a number or a result beyond the double range
    Places,   // a negative number of decimals
};

// A bow supply that cannot be worked out: the fault, and the description for the log.
class SupplyFailure : public Failure {
public:
    SupplyFailure(SupplyFault fault, const QString& description)
        : Failure(description), fault_(fault)
    {
    }
    SupplyFault fault() const noexcept { return fault_; }

private:
    SupplyFault fault_;
};

// A field's text as a number by the user's notation. Throws SupplyFailure: `notANumber`
// when the text is none, TooLarge when it lies beyond the double range.
double SupplyInput(const QString& text, SupplyFault notANumber);

// Voltage and current for a resistance above zero and a power of zero or more. Throws
// SupplyFailure for any other input, an overflow or a negative `places`.
BowSupply Supply(double ohms, double watts, std::int32_t places);

} // namespace sverzo
