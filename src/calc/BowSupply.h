#pragma once

// The bow supply: what the transformer must deliver to heat a wire of a measured
// resistance with a wanted power. Plain functions over doubles, so that every window
// that needs the figures (the main window, the wire-sizing window) computes them the
// same way and a test can check them without building a window.

#include <cstdint>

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

// Voltage, then current; throws at the first of the two that fails.
BowSupply Supply(double ohms, double watts, std::int32_t places);

} // namespace sverzo
