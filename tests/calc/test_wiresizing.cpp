#include "calc/DryAir.h"
#include "calc/WireGauge.h"
#include "calc/WireSizing.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

using namespace sverzo;

namespace {

const NumberNotation kItalian{QStringLiteral(","), QStringLiteral(".")};

constexpr std::size_t kNiCr80 = 0;
constexpr std::size_t kNiCr60 = 1;
constexpr std::size_t kFeCrAl = 2;
constexpr std::size_t kInox = 3;

double Relative(double value, double reference)
{
    return (value - reference) / reference;
}

// ---- Alloys ---------------------------------------------------------------------

TEST(Alloys, TheFourOnOfferWithTheirFigures)
{
    struct Row {
        const char* name;
        double rho20, alpha, emissivity;
        int max;
    };
    const Row expected[] = {{"NiCr 80/20", 1.08e-6, 0.00009, 0.75, 1175},
                            {"NiCr 60/15", 1.12e-6, 0.00015, 0.75, 1010},
                            {"FeCrAl", 1.45e-6, 0.00004, 0.70, 1300},
                            {"Inox AISI 304", 7.2e-7, 0.00094, 0.50, 800}};
    ASSERT_EQ(Alloys().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Alloy& a = AlloyAt(i);
        EXPECT_EQ(a.name, QString::fromUtf8(expected[i].name));
        EXPECT_DOUBLE_EQ(a.rho20, expected[i].rho20) << expected[i].name;
        EXPECT_DOUBLE_EQ(a.alpha, expected[i].alpha) << expected[i].name;
        EXPECT_DOUBLE_EQ(a.emissivity, expected[i].emissivity) << expected[i].name;
        EXPECT_EQ(a.maxCelsius, expected[i].max) << expected[i].name;
    }
    EXPECT_THROW(AlloyAt(4), Failure);
}

// ---- Resistance -----------------------------------------------------------------

struct ResistanceCase {
    const char* what;
    std::size_t alloy;
    double lengthM, diameterMm, celsius, ohms;
};

class Resistance : public ::testing::TestWithParam<ResistanceCase> {};

TEST_P(Resistance, RhoTwentyScaledByTheTemperatureFactorOverTheSection)
{
    const ResistanceCase& c = GetParam();
    EXPECT_NEAR(ResistanceAt(AlloyAt(c.alloy), c.lengthM, c.diameterMm / 1000.0, c.celsius), c.ohms,
                c.ohms * 1e-9)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Resistance,
    ::testing::Values(
        ResistanceCase{"1 m of 0.5 mm NiCr 80/20 cold", kNiCr80, 1.0, 0.5, 20, 5.5003948332559},
        ResistanceCase{"the same at 520 C: 4.5 % more", kNiCr80, 1.0, 0.5, 520, 5.7479126007524},
        ResistanceCase{"stainless at 800 C: 73 % more", kInox, 0.5, 0.3, 800, 8.8271151157399},
        ResistanceCase{"FeCrAl at 1020 C", kFeCrAl, 0.8, 0.2, 1020, 38.400904669213},
        ResistanceCase{"below 20 C the factor drops under 1", kNiCr60, 0.25, 1.0, -30,
                       0.35383326948190}));

// ---- Air ------------------------------------------------------------------------

// Sutherland's law for air (White, Viscous Fluid Flow): an independent check on every
// viscosity of the table, through the ideal-gas density at 1 atm.
double SutherlandViscosity(double kelvin)
{
    return 1.716e-5 * std::pow(kelvin / 273.15, 1.5) * (273.15 + 110.4) / (kelvin + 110.4);
}

TEST(DryAirTable, AgreesWithSutherlandAndAPlausibleHeatCapacity)
{
    double previousCp = 0.0;
    for (double kelvin = 250; kelvin <= 1200; kelvin += kelvin < 1000 ? 50 : 100) {
        const AirProperties air = DryAir(kelvin);
        const double density = 101325.0 / (287.05 * kelvin);
        const double viscosity = air.kinematicViscosity * density;
        // The two drift apart smoothly by up to 3.6 % at the top; a mistyped digit jumps.
        EXPECT_NEAR(Relative(viscosity, SutherlandViscosity(kelvin)), 0.0, 0.045) << kelvin;
        // cp = Pr k / mu: air's heat capacity, about 1 kJ/(kg K), climbs once past 300 K.
        const double cp = air.prandtl * air.conductivity / viscosity;
        EXPECT_GT(cp, 985.0) << kelvin;
        EXPECT_LT(cp, 1170.0) << kelvin;
        if (kelvin > 300) {
            EXPECT_GT(cp, previousCp) << kelvin;
        }
        previousCp = cp;
    }
}

TEST(DryAirTable, InterpolatesLinearlyAndRefusesTheOutside)
{
    const AirProperties a = DryAir(300), b = DryAir(350), mid = DryAir(325);
    EXPECT_DOUBLE_EQ(mid.conductivity, (a.conductivity + b.conductivity) / 2);
    EXPECT_DOUBLE_EQ(mid.kinematicViscosity, (a.kinematicViscosity + b.kinematicViscosity) / 2);
    EXPECT_DOUBLE_EQ(mid.prandtl, (a.prandtl + b.prandtl) / 2);
    EXPECT_DOUBLE_EQ(DryAir(300).conductivity, 0.0263);
    EXPECT_NO_THROW(DryAir(kDryAirMinKelvin));
    EXPECT_NO_THROW(DryAir(kDryAirMaxKelvin));
    for (double k : {kDryAirMinKelvin - 0.01, kDryAirMaxKelvin + 0.01,
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(DryAir(k), Failure) << k;
}

// ---- Convection -----------------------------------------------------------------

TEST(Convection, StillFilmGivesTheConductionLimitOfChurchillChu)
{
    // With no temperature difference Ra is 0 and Nu = 0.60^2 = 0.36.
    const double d = 0.4e-3;
    EXPECT_NEAR(ConvectionCoefficient(d, 20, 20), 0.36 * DryAir(293.15).conductivity / d, 1e-12);
}

TEST(Convection, ThinnerAndHotterWiresShedMorePerSquareMetre)
{
    // A thin wire's boundary layer is thin compared with it: h grows as d shrinks.
    EXPECT_GT(ConvectionCoefficient(0.1e-3, 300, 20), ConvectionCoefficient(1e-3, 300, 20));
    EXPECT_GT(ConvectionCoefficient(0.5e-3, 500, 20), ConvectionCoefficient(0.5e-3, 200, 20));
    // Far outside any wire the correlation no longer holds.
    EXPECT_THROW(ConvectionCoefficient(50.0, 600, 20), Failure);
}

// ---- The balance against the published table ------------------------------------

struct PublishedCell {
    int awg;
    int celsius;
    double amps;
};

std::vector<PublishedCell> ReadFixture()
{
    QFile file(QStringLiteral(SVERZO_TEST_DATA "/nichrome80_still_air.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<PublishedCell> cells;
    QList<int> temperatures;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u',');
        if (fields.front() == QLatin1String("awg")) {
            for (qsizetype i = 1; i < fields.size(); ++i)
                temperatures.push_back(fields[i].toInt());
            continue;
        }
        for (qsizetype i = 1; i < fields.size(); ++i)
            cells.push_back({fields.front().toInt(), temperatures.at(i - 1), fields[i].toDouble()});
    }
    return cells;
}

TEST(HeatBalance, NichromeEightyWithinAFifthOfThePublishedCurrents)
{
    const std::vector<PublishedCell> cells = ReadFixture();
    ASSERT_EQ(cells.size(), 17u * 5u);
    double worst = 0.0;
    for (const PublishedCell& c : cells) {
        const double model =
            CurrentForTemperature(AlloyAt(kNiCr80), AwgDiameterMm(c.awg) / 1000.0, c.celsius, 20);
        const double deviation = Relative(model, c.amps);
        EXPECT_LE(std::abs(deviation), 0.20)
            << "AWG " << c.awg << " at " << c.celsius << " C: model " << model << " A, published "
            << c.amps << " A";
        worst = std::max(worst, std::abs(deviation));
    }
    RecordProperty("largest_deviation_percent", std::to_string(worst * 100));
}

TEST(HeatBalance, JouleHeatEqualsTheLossAndOhmsLawHolds)
{
    for (std::size_t alloy = 0; alloy < Alloys().size(); ++alloy) {
        const WireCase wire{alloy, 0.4, 80, 450, 20};
        const SizingResult r = SizeWire(wire);
        const double loss = HeatLossPerMetre(AlloyAt(alloy), 0.4e-3, 450, 20) * 0.8;
        EXPECT_NEAR(Relative(r.power, loss), 0.0, 1e-12) << alloy;
        EXPECT_NEAR(Relative(r.voltage, r.current * r.hotResistance), 0.0, 1e-12) << alloy;
        EXPECT_NEAR(Relative(r.power, r.voltage * r.current), 0.0, 1e-12) << alloy;
        EXPECT_NEAR(Relative(r.powerPerCm, r.power / 80), 0.0, 1e-12) << alloy;
        EXPECT_NEAR(Relative(r.hotResistance, ResistanceAt(AlloyAt(alloy), 0.8, 0.4e-3, 450)), 0.0,
                    1e-12)
            << alloy;
    }
}

TEST(HeatBalance, RadiationTakesAGrowingShareAsTheWireHeats)
{
    const Alloy& nicr = AlloyAt(kNiCr80);
    const double d = 0.5e-3;
    auto radiatedShare = [&](double celsius) {
        const double t = celsius + kZeroCelsius, ta = 20 + kZeroCelsius;
        const double radiation = std::numbers::pi * d * nicr.emissivity * kStefanBoltzmann *
                                 (t * t * t * t - ta * ta * ta * ta);
        return radiation / HeatLossPerMetre(nicr, d, celsius, 20);
    };
    EXPECT_LT(radiatedShare(200), 0.25);
    EXPECT_GT(radiatedShare(600), radiatedShare(400));
    EXPECT_GT(radiatedShare(1100), 0.5);
}

// ---- The inverse, by bisection --------------------------------------------------

TEST(Bisection, FindsTheTemperatureOfACurrentAgain)
{
    struct Row {
        std::size_t alloy;
        double diameterMm, celsius, ambient;
    };
    for (const Row& r : {Row{kNiCr80, 0.2, 250, 20}, Row{kNiCr60, 0.8, 1000, -40},
                         Row{kFeCrAl, 0.1, 1299, 60}, Row{kInox, 1.5, 61, 60}}) {
        const Alloy& a = AlloyAt(r.alloy);
        const double amps = CurrentForTemperature(a, r.diameterMm / 1000, r.celsius, r.ambient);
        EXPECT_NEAR(TemperatureForCurrent(a, r.diameterMm / 1000, r.ambient, amps), r.celsius, 1e-6)
            << a.name.toStdString();
    }
}

TEST(Bisection, EdgesOfTheBracket)
{
    const Alloy& a = AlloyAt(kNiCr80);
    EXPECT_EQ(TemperatureForCurrent(a, 0.5e-3, 20, 0.0), 20.0);
    const double atMax = CurrentForTemperature(a, 0.5e-3, a.maxCelsius, 20);
    EXPECT_NEAR(TemperatureForCurrent(a, 0.5e-3, 20, atMax), a.maxCelsius, 1e-6);
    EXPECT_THROW(TemperatureForCurrent(a, 0.5e-3, 20, atMax * 1.001), Failure);
}

// ---- The chart's curve ----------------------------------------------------------

TEST(HeatingCurve, FromAmbientToTheTopRisingAndThroughTheComputedPoint)
{
    const WireCase wire{kInox, 0.3, 50, 350, 25};
    const std::vector<CurvePoint> curve = HeatingCurve(wire, 41);
    ASSERT_EQ(curve.size(), 41u);
    EXPECT_EQ(curve.front().celsius, 25.0);
    EXPECT_EQ(curve.front().currentA, 0.0);
    EXPECT_EQ(curve.back().celsius, 600.0); // the alloy's 800 C is above the chart's top
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_GT(curve[i].celsius, curve[i - 1].celsius);
        EXPECT_GT(curve[i].currentA, curve[i - 1].currentA);
    }
    // Half way along the points is a quarter of the way up: 25 + 575 / 4 = 168.75 C, and
    // the current there is what the sizing gives for that temperature.
    const SizingResult r = SizeWire({kInox, 0.3, 50, 168.75, 25});
    EXPECT_DOUBLE_EQ(curve[20].celsius, 168.75);
    EXPECT_NEAR(curve[20].currentA, r.current, 1e-12);
    // Near the ambient end the steps in current stay even, not a jump then a crawl.
    const double first = curve[1].currentA - curve[0].currentA;
    const double second = curve[2].currentA - curve[1].currentA;
    EXPECT_LT(first / second, 1.5);
    EXPECT_EQ(ChartTopCelsius({QString(), 1e-6, 0, 0.5, 450}), 450.0);
}

TEST(HeatingCurve, ReachesAPointAboveTheUsualTop)
{
    const WireCase wire{kNiCr80, 0.5, 50, 900, 20};
    const std::vector<CurvePoint> curve = HeatingCurve(wire, 60);
    EXPECT_EQ(curve.back().celsius, 900.0);
    EXPECT_NEAR(curve.back().currentA, SizeWire(wire).current, 1e-12);
}

// ---- Bad input ------------------------------------------------------------------

struct BadInput {
    const char* what;
    std::size_t alloy;
    const char* diameter;
    const char* length;
    const char* wire;
    const char* ambient;
    const char* message;
};

class RefusedInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(RefusedInput, TellsTheUserWhy)
{
    const BadInput& c = GetParam();
    const WireTexts texts{c.alloy, QString::fromUtf8(c.diameter), QString::fromUtf8(c.length),
                          QString::fromUtf8(c.wire), QString::fromUtf8(c.ambient)};
    QString message = QStringLiteral("<accepted>");
    try {
        SizeWire(ReadWireCase(texts, kItalian));
    } catch (const InputError& e) {
        message = e.description();
    }
    EXPECT_EQ(message.toStdString(), c.message) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedInput,
    ::testing::Values(
        BadInput{"all empty: the diameter first", kNiCr80, "", "", "", "",
                 "Attenzione, diametro filo non inserito."},
        BadInput{"no length", kNiCr80, "0,5", "", "", "20",
                 "Attenzione, lunghezza filo non inserita."},
        BadInput{"no wire temperature", kNiCr80, "0,5", "80", "", "20",
                 "Attenzione, temperatura filo non inserita."},
        BadInput{"no ambient temperature", kNiCr80, "0,5", "80", "300", "",
                 "Attenzione, temperatura ambiente non inserita."},
        BadInput{"a minus sign alone", kNiCr80, "-", "80", "300", "20",
                 "Attenzione, il diametro non è un numero."},
        BadInput{"two separators", kNiCr80, "0,5", "8,0,0", "300", "20",
                 "Attenzione, la lunghezza non è un numero."},
        BadInput{"a pasted letter", kNiCr80, "0,5", "80", "3O0", "20",
                 "Attenzione, la temperatura del filo non è un numero."},
        BadInput{"beyond a double", kNiCr80, "0,5", "80", "300", "1E999",
                 "Attenzione, la temperatura ambiente non è un numero."},
        BadInput{"zero diameter", kNiCr80, "0", "80", "300", "20",
                 "Attenzione, il diametro deve essere maggiore di zero."},
        BadInput{"negative diameter", kNiCr80, "-0,5", "80", "300", "20",
                 "Attenzione, il diametro deve essere maggiore di zero."},
        BadInput{"zero length", kNiCr80, "0,5", "0", "300", "20",
                 "Attenzione, la lunghezza deve essere maggiore di zero."},
        BadInput{"negative length", kNiCr80, "0,5", "-1", "300", "20",
                 "Attenzione, la lunghezza deve essere maggiore di zero."},
        BadInput{"ambient too cold", kNiCr80, "0,5", "80", "300", "-40,5",
                 "Attenzione, la temperatura ambiente deve essere tra -40 e 60 °C."},
        BadInput{"ambient too hot", kNiCr80, "0,5", "80", "300", "61",
                 "Attenzione, la temperatura ambiente deve essere tra -40 e 60 °C."},
        BadInput{"wire at ambient", kNiCr80, "0,5", "80", "20", "20",
                 "Attenzione, la temperatura del filo deve superare quella ambiente."},
        BadInput{"wire below ambient", kNiCr80, "0,5", "80", "10", "20",
                 "Attenzione, la temperatura del filo deve superare quella ambiente."},
        BadInput{"above NiCr 80/20", kNiCr80, "0,5", "80", "1175,5", "20",
                 "Temperatura oltre il massimo della lega (1175 °C)."},
        BadInput{"above NiCr 60/15", kNiCr60, "0,5", "80", "1011", "20",
                 "Temperatura oltre il massimo della lega (1010 °C)."},
        BadInput{"above FeCrAl", kFeCrAl, "0,5", "80", "1301", "20",
                 "Temperatura oltre il massimo della lega (1300 °C)."},
        BadInput{"above stainless", kInox, "0,5", "80", "801", "20",
                 "Temperatura oltre il massimo della lega (800 °C)."},
        BadInput{"the alloy's maximum itself is allowed", kNiCr80, "0,5", "80", "1175", "20",
                 "<accepted>"},
        BadInput{"both ambient limits are allowed", kNiCr80, "0,5", "80", "60,001", "60",
                 "<accepted>"},
        BadInput{"a grouped length is a number", kFeCrAl, "0,5", "1.000", "300", "-40",
                 "<accepted>"}));

TEST(RefusedInput, SizesNoDoubleCanCarryFailInsteadOfShowingNaN)
{
    for (double d : {1e-300, 1e-160, 1e6, 1e200, 1e308}) {
        const WireCase wire{kNiCr80, d, 80, 300, 20};
        try {
            const SizingResult r = SizeWire(wire);
            for (double v : {r.current, r.hotResistance, r.voltage, r.power, r.powerPerCm})
                EXPECT_TRUE(std::isfinite(v)) << d;
        } catch (const InputError&) {
            ADD_FAILURE() << "a positive diameter is a valid input: " << d;
        } catch (const Failure&) {
        }
    }
    EXPECT_THROW(SizeWire({kNiCr80, 0.05, 1e308, 300, 20}), Failure);
    EXPECT_THROW(SizeWire({kNiCr80, 1e-200, 80, 300, 20}), Failure);
}

} // namespace
