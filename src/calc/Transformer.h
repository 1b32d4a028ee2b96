#pragma once

// The transformer to buy for a wire: the smallest standard secondary voltage that
// reaches the wire's voltage, and the smallest standard rating that covers the load
// with a quarter to spare.

#include <QString>

namespace sverzo {

// The highest secondary voltage on offer: safety extra-low voltage stays below it.
constexpr int kHighestSecondaryVolts = 48;
// The largest rating on offer.
constexpr int kLargestRatingVA = 1000;
// Rating over the load: the wire draws more than the still-air figure while it cuts
// (the foam takes heat away) and while it is cold, and a transformer held at its full
// rating for hours runs hot.
constexpr double kRatingMargin = 1.25;

struct TransformerChoice {
    int volts = 0;             // secondary voltage; 0 when above kHighestSecondaryVolts
    int voltAmperes = 0;       // rating; 0 when none is large enough (or no voltage)
    bool voltsBeyond = false;  // the wire needs more than kHighestSecondaryVolts
    bool ratingBeyond = false; // the load needs more than kLargestRatingVA
};

// The choice for a wire's unrounded voltage and current.
TransformerChoice ChooseTransformer(double volts, double amps);

// The text the window shows: "24 V, 160 VA", "oltre 48 V" or "24 V, oltre 1000 VA".
QString TransformerText(const TransformerChoice& choice);

// The warning shown under the choice when the voltage is beyond the highest secondary,
// empty otherwise.
QString TransformerWarning(const TransformerChoice& choice);

} // namespace sverzo
