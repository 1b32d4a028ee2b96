/*
 * Supplies the current separators to number conversions: the overloads without a notation pass on
 * what the application state holds at the time of the call, so a changed separator counts from the
 * next call.
 */
#include "common/NumberConv.h"

#include "common/AppState.h"
#include "common/Failure.h"

namespace sverzo {

// TODO(conv): the real conversions.
NumberNotation CurrentNotation() { return {App().DecimalSeparator, App().GroupSeparator}; }
double TextToDouble(const QString&, const NumberNotation&) { throw Failure(QStringLiteral("not implemented")); }
double TextToDouble(const QString& t) { return TextToDouble(t, CurrentNotation()); }
std::int32_t TextToInt32(const QString&, const NumberNotation&) { throw Failure(QStringLiteral("not implemented")); }
std::int32_t TextToInt32(const QString& t) { return TextToInt32(t, CurrentNotation()); }
bool TextToBool(const QString&, const NumberNotation&) { throw Failure(QStringLiteral("not implemented")); }
bool TextToBool(const QString& t) { return TextToBool(t, CurrentNotation()); }
QString DoubleToText(double, const QString&) { return {}; }
QString DoubleToText(double v) { return DoubleToText(v, App().DecimalSeparator); }
// QString::number ignores the locale and the separators in the application state: -1234567 gives
// "-1234567", with no grouping.
QString IntToText(std::int64_t v) { return QString::number(v); }
double RoundHalfEven(double v, std::int32_t) { return v; }
double CheckedMul(double a, double b) { return a * b; }
double CheckedDiv(double a, double b) { return a / b; }
double CheckedSqrt(double a) { return a; }

} // namespace sverzo
