/*
 * Chooses by first fit: it walks the voltages upwards to the first that reaches the wire's, then
 * the ratings to the first that covers the load with its margin. A search that finds nothing
 * leaves a zero and sets a flag, and the two text functions go by these flags.
 */
#include "calc/Transformer.h"

#include "common/NumberConv.h"

#include <array>

namespace sverzo {

namespace {

// Both tables must stay in ascending order, because the first match is taken as the smallest; the
// assertions below check only the last entries.
constexpr std::array<int, 9> kSecondaryVolts = {6, 9, 12, 15, 18, 24, 30, 36, 48};
constexpr std::array<int, 12> kRatingsVA = {15,  30,  50,  80,  120, 160,
                                            225, 300, 500, 625, 800, 1000};

static_assert(kSecondaryVolts.back() == kHighestSecondaryVolts);
static_assert(kRatingsVA.back() == kLargestRatingVA);

} // namespace

TransformerChoice ChooseTransformer(double volts, double amps)
{
    TransformerChoice choice;
    for (int v : kSecondaryVolts) {
        if (v >= volts) {
            choice.volts = v;
            break;
        }
    }
    if (choice.volts == 0) {
        choice.voltsBeyond = true;
        return choice;
    }
    // The load counts the chosen voltage, not the wire's: 20 V at 4.5 A takes 24 V, so 1.25 * 24 *
    // 4.5 = 135 and 160 VA, where 20 V would have given 112.5 and 120 VA.
    const double load = kRatingMargin * choice.volts * amps;
    for (int va : kRatingsVA) {
        if (va >= load) {
            choice.voltAmperes = va;
            break;
        }
    }
    choice.ratingBeyond = choice.voltAmperes == 0;
    return choice;
}

QString TransformerText(const TransformerChoice& choice)
{
    if (choice.voltsBeyond)
        return QStringLiteral("oltre %1 V").arg(IntToText(kHighestSecondaryVolts));
    const QString volts = QStringLiteral("%1 V, ").arg(IntToText(choice.volts));
    if (choice.ratingBeyond)
        return volts + QStringLiteral("oltre %1 VA").arg(IntToText(kLargestRatingVA));
    return volts + QStringLiteral("%1 VA").arg(IntToText(choice.voltAmperes));
}

QString TransformerWarning(const TransformerChoice& choice)
{
    if (!choice.voltsBeyond)
        return QString();
    return QStringLiteral("Accorciare il filo o dividerlo in tratti alimentati a parte: "
                          "48 V è il limite della bassissima tensione di sicurezza.");
}

} // namespace sverzo
