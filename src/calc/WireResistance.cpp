/*
 * Turns the texts of a wire's resistivity, length and diameter into its resistance. EvaluateWire
 * returns the first missing input as a value, while a failed conversion or calculation is thrown
 * as a StepFailure with the number of its step.
 */
#include "calc/WireResistance.h"

#include <exception>

#include "common/NumberConv.h"

namespace sverzo {

namespace {

// Runs one step; any failure inside it leaves carrying the step's number.
template <typename F> double AtStep(int step, F&& work)
{
    try {
        return work();
    } catch (const StepFailure&) {
        // A failure that already has a step number keeps it.
        throw;
    } catch (const std::exception& e) {
        throw StepFailure(DescribeException(e), step);
    }
}

double ListedResistivity(const WireInputs& in)
{
    // A negative selection would turn into a huge index and fail the size test.
    const auto row = static_cast<std::size_t>(in.selected);
    if (in.aMaterials == nullptr || row >= in.aMaterials->size())
        throw Failure(QStringLiteral("nessun materiale alla posizione ") + IntToText(in.selected));
    return TextToDouble((*in.aMaterials)[row].resistivity);
}

} // namespace

double WireSection(double diameterMm)
{
    const double radius = CheckedDiv(diameterMm, 2.0);
    return CheckedMul(CheckedMul(radius, radius), kWirePi);
}

double WireResistance(double resistivity, double lengthCm, double sectionMm2)
{
    // Centimetres and square millimetres become metres and square metres, so the resistivity must
    // be in ohm metres: 200 cm of 0.5 mm2 at 0.000001 gives 2 / 0.0000005 * 0.000001 = 4 ohms.
    const double metres = CheckedDiv(lengthCm, 100.0);
    const double squareMetres = CheckedDiv(sectionMm2, 1000000.0);
    return CheckedMul(CheckedDiv(metres, squareMetres), resistivity);
}

WireOutcome EvaluateWire(const WireInputs& in, std::int32_t places)
{
    double rho = 0.0;
    if (in.fromList) {
        if (in.selected < 0)
            return {WireMissing::Material};
        // Converted before the other fields are looked at, so an unreadable resistivity throws
        // even when length or diameter is empty.
        rho = AtStep(kWireStepListed, [&] { return ListedResistivity(in); });
    } else {
        if (in.typedResistivity.isEmpty())
            return {WireMissing::Resistivity};
        rho = AtStep(kWireStepTyped, [&] { return TextToDouble(in.typedResistivity); });
    }
    if (in.length.isEmpty())
        return {WireMissing::Length};
    if (in.diameter.isEmpty())
        return {WireMissing::Diameter};

    const double section =
        AtStep(kWireStepSection, [&] { return WireSection(TextToDouble(in.diameter)); });
    // An unreadable length is reported under this step; only the final figure is rounded.
    const double ohms = AtStep(kWireStepResistance, [&] {
        return RoundHalfEven(WireResistance(rho, TextToDouble(in.length), section), places);
    });
    return {WireMissing::None, ohms};
}

} // namespace sverzo
