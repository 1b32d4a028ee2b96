#include "sizing/frmDimensionamento.h"

#include <algorithm>
#include <exception>

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "app/frmMain.h"
#include "calc/Transformer.h"
#include "calc/WireGauge.h"
#include "common/AppState.h"
#include "common/Failure.h"
#include "common/NumberConv.h"
#include "common/Platform.h"
#include "common/modFunction.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/NumericField.h"
#include "common/widgets/TwipLayout.h"
#include "sizing/HeatingChart.h"

namespace sverzo {

namespace {

// Warning icon, OK alone.
constexpr int kMsgWarning = 48;

const QString kLogPrefix = QStringLiteral("Errore nel %1 di frmDimensionamento, ");

// The read-only results wear the main window's light grey.
const QColor kResultBackground(224, 224, 224);

// Gauges write their diameter with this many decimals of a millimetre.
constexpr int kGaugePlaces = 3;

// The typical power per centimetre of a foam-cutting wire.
constexpr double kTypicalLow = 0.16;
constexpr double kTypicalHigh = 0.59;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(horizontal | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* MakeInput(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    NumericField::Attach(box);
    return box;
}

QLineEdit* MakeResult(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    QPalette palette = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, kResultBackground);
    box->setPalette(palette);
    return box;
}

// A screen reader announces the field by the label before it and its unit.
void Announce(QLabel* label, QWidget* field, QLabel* unit = nullptr)
{
    label->setBuddy(field);
    field->setAccessibleName(label->text());
    if (unit != nullptr)
        field->setAccessibleDescription(unit->text());
}

// A result as every result of the program is shown: lDec places, half to even.
QString Shown(double value)
{
    return DoubleToText(RoundHalfEven(value, App().lDec));
}

} // namespace

frmDimensionamento::frmDimensionamento(frmMain& owner) : QDialog(&owner), owner_(owner)
{
    CreateControls();
    ConnectHandlers();
}

frmDimensionamento::~frmDimensionamento() = default;

std::vector<TwipRow> frmDimensionamento::LayoutTable()
{
    // clang-format off
    // control, left, top, width, height (twips; inside frRisultati relative to it)
    return {
        {lblLega,       105,  165,  2550, 270},
        {cboLega,       2730, 120,  1800, 315},
        {lblCalibro,    105,  585,  2550, 270},
        {cboCalibro,    2730, 540,  1800, 315},
        {lblDiametro,   105,  1005, 2550, 270},
        {txtDiametro,   2730, 960,  1500, 315},
        {lblMm,         4320, 1005, 600,  270},
        {lblLunghezza,  105,  1425, 2550, 270},
        {txtLunghezza,  2730, 1380, 1500, 315},
        {lblCm,         4320, 1425, 600,  270},
        {lblTempFilo,   105,  1845, 2550, 270},
        {txtTempFilo,   2730, 1800, 1500, 315},
        {lblGradiFilo,  4320, 1845, 600,  270},
        {lblTempAmb,    105,  2265, 2550, 270},
        {txtTempAmb,    2730, 2220, 1500, 315},
        {lblGradiAmb,   4320, 2265, 600,  270},
        {frRisultati,   75,   2700, 7080, 3240},
        {lblCorrente,   30,   345,  2550, 270},
        {txtCorrente,   2655, 300,  1500, 315},
        {lblA,          4245, 345,  600,  270},
        {lblResCaldo,   30,   765,  2550, 270},
        {txtResCaldo,   2655, 720,  1500, 315},
        {lblOhm,        4245, 765,  600,  270},
        {lblTensione,   30,   1185, 2550, 270},
        {txtTensione,   2655, 1140, 1500, 315},
        {lblV,          4245, 1185, 600,  270},
        {lblPotenza,    30,   1605, 2550, 270},
        {txtPotenza,    2655, 1560, 1500, 315},
        {lblW,          4245, 1605, 600,  270},
        {lblPotCm,      30,   2025, 2550, 270},
        {txtPotCm,      2655, 1980, 1500, 315},
        {lblWcm,        4245, 2025, 600,  270},
        {lblTipico,     4890, 2025, 2100, 270},
        {lblTrasf,      30,   2445, 2550, 270},
        {txtTrasf,      2655, 2400, 2400, 315},
        {lblAvviso,     105,  2775, 6870, 420},
        {picGrafico,    7275, 120,  4770, 5280},
        {cmdCalc,       9225, 5595, 870,  345},
        {cmdUsa,        10200, 5595, 870, 345},
        {cmdExit,       11175, 5595, 870, 345},
    };
    // clang-format on
}

void frmDimensionamento::CreateControls()
{
    setObjectName(QStringLiteral("frmDimensionamento"));
    setWindowTitle(QStringLiteral("Dimensionamento filo"));
    // Fixed border, title and close box only: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setWindowIcon(ProgramIcon());

    lblLega = MakeLabel(this, "lblLega", QStringLiteral("Lega"), Qt::AlignRight);
    cboLega = new QComboBox(this);
    cboLega->setObjectName(QStringLiteral("cboLega"));
    for (const Alloy& alloy : Alloys())
        cboLega->addItem(alloy.name);
    cboLega->setCurrentIndex(0);

    lblCalibro = MakeLabel(this, "lblCalibro", QStringLiteral("Calibro"), Qt::AlignRight);
    cboCalibro = new QComboBox(this);
    cboCalibro->setObjectName(QStringLiteral("cboCalibro"));
    cboCalibro->addItem(QStringLiteral("mm"));
    for (const GaugeEntry& gauge : GaugeList())
        cboCalibro->addItem(gauge.caption);
    cboCalibro->setCurrentIndex(0);
    cboCalibro->setMaxVisibleItems(16);

    lblDiametro = MakeLabel(this, "lblDiametro", QStringLiteral("Diametro"), Qt::AlignRight);
    txtDiametro = MakeInput(this, "txtDiametro");
    lblMm = MakeLabel(this, "lblMm", QStringLiteral("mm"));
    lblLunghezza = MakeLabel(this, "lblLunghezza", QStringLiteral("Lunghezza"), Qt::AlignRight);
    txtLunghezza = MakeInput(this, "txtLunghezza");
    lblCm = MakeLabel(this, "lblCm", QStringLiteral("cm"));
    lblTempFilo =
        MakeLabel(this, "lblTempFilo", QStringLiteral("Temperatura filo"), Qt::AlignRight);
    txtTempFilo = MakeInput(this, "txtTempFilo");
    lblGradiFilo = MakeLabel(this, "lblGradiFilo", QStringLiteral("°C"));
    lblTempAmb =
        MakeLabel(this, "lblTempAmb", QStringLiteral("Temperatura ambiente"), Qt::AlignRight);
    txtTempAmb = MakeInput(this, "txtTempAmb");
    txtTempAmb->setText(QStringLiteral("20"));
    lblGradiAmb = MakeLabel(this, "lblGradiAmb", QStringLiteral("°C"));

    frRisultati = new QGroupBox(QStringLiteral("Risultati"), this);
    frRisultati->setObjectName(QStringLiteral("frRisultati"));
    QWidget* fr = frRisultati;
    lblCorrente = MakeLabel(fr, "lblCorrente", QStringLiteral("Corrente"), Qt::AlignRight);
    txtCorrente = MakeResult(fr, "txtCorrente");
    lblA = MakeLabel(fr, "lblA", QStringLiteral("A"));
    lblResCaldo =
        MakeLabel(fr, "lblResCaldo", QStringLiteral("Resistenza a caldo"), Qt::AlignRight);
    txtResCaldo = MakeResult(fr, "txtResCaldo");
    lblOhm = MakeLabel(fr, "lblOhm", QStringLiteral("Ω"));
    lblTensione = MakeLabel(fr, "lblTensione", QStringLiteral("Tensione"), Qt::AlignRight);
    txtTensione = MakeResult(fr, "txtTensione");
    lblV = MakeLabel(fr, "lblV", QStringLiteral("V"));
    lblPotenza = MakeLabel(fr, "lblPotenza", QStringLiteral("Potenza"), Qt::AlignRight);
    txtPotenza = MakeResult(fr, "txtPotenza");
    lblW = MakeLabel(fr, "lblW", QStringLiteral("W"));
    lblPotCm = MakeLabel(fr, "lblPotCm", QStringLiteral("Potenza per cm"), Qt::AlignRight);
    txtPotCm = MakeResult(fr, "txtPotCm");
    lblWcm = MakeLabel(fr, "lblWcm", QStringLiteral("W/cm"));
    lblTipico = MakeLabel(fr, "lblTipico",
                          QStringLiteral("tipico %1–%2 W/cm")
                              .arg(DoubleToText(kTypicalLow), DoubleToText(kTypicalHigh)));
    lblTrasf =
        MakeLabel(fr, "lblTrasf", QStringLiteral("Trasformatore consigliato"), Qt::AlignRight);
    txtTrasf = MakeResult(fr, "txtTrasf");
    lblAvviso = MakeLabel(fr, "lblAvviso", QString());
    lblAvviso->setWordWrap(true);
    lblAvviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette warning = lblAvviso->palette();
    warning.setColor(QPalette::WindowText, HeatingChart::PointColor());
    lblAvviso->setPalette(warning);

    picGrafico = new HeatingChart(this);

    cmdCalc = new QPushButton(QStringLiteral("Calc."), this);
    cmdCalc->setObjectName(QStringLiteral("cmdCalc"));
    cmdUsa = new QPushButton(QStringLiteral("Usa"), this);
    cmdUsa->setObjectName(QStringLiteral("cmdUsa"));
    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Enter presses Calc. from anywhere in the window, a focused button included.
    cmdCalc->setDefault(true);
    cmdUsa->setAutoDefault(false);
    cmdExit->setAutoDefault(false);
    cmdUsa->setEnabled(false);

    Announce(lblLega, cboLega);
    Announce(lblCalibro, cboCalibro);
    Announce(lblDiametro, txtDiametro, lblMm);
    Announce(lblLunghezza, txtLunghezza, lblCm);
    Announce(lblTempFilo, txtTempFilo, lblGradiFilo);
    Announce(lblTempAmb, txtTempAmb, lblGradiAmb);
    Announce(lblCorrente, txtCorrente, lblA);
    Announce(lblResCaldo, txtResCaldo, lblOhm);
    Announce(lblTensione, txtTensione, lblV);
    Announce(lblPotenza, txtPotenza, lblW);
    Announce(lblPotCm, txtPotCm, lblWcm);
    Announce(lblTrasf, txtTrasf);

    QWidget* const chain[] = {cboLega,     cboCalibro,  txtDiametro, txtLunghezza, txtTempFilo,
                              txtTempAmb,  cmdCalc,     cmdUsa,      cmdExit,      txtCorrente,
                              txtResCaldo, txtTensione, txtPotenza,  txtPotCm,     txtTrasf};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    layout_ =
        std::make_unique<TwipLayout>(this, kClientWidthTwips, kClientHeightTwips, LayoutTable());
    // The factor must also fit the longest texts that come later: the warning, the
    // widest transformer text and the widest gauge.
    const double plain = layout_->FitFactor();
    lblAvviso->setText(TransformerWarning(ChooseTransformer(1000, 1)));
    txtTrasf->setText(TransformerText(ChooseTransformer(48, 1e6)));
    const double filled = layout_->FitFactor();
    lblAvviso->clear();
    txtTrasf->clear();
    layoutFactor_ = std::max(plain, filled);
    layout_->Apply(layoutFactor_);

    cboLega->setFocus(Qt::OtherFocusReason);
}

void frmDimensionamento::ConnectHandlers()
{
    // Only the user's own choice writes a diameter; a choice made in code does not.
    connect(cboCalibro, &QComboBox::activated, this, &frmDimensionamento::cboCalibro_Click);
    connect(txtDiametro, &QLineEdit::textEdited, this, &frmDimensionamento::txtDiametro_Change);
    connect(cmdCalc, &QPushButton::clicked, this, &frmDimensionamento::cmdCalc_Click);
    connect(cmdUsa, &QPushButton::clicked, this, &frmDimensionamento::cmdUsa_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDimensionamento::cmdExit_Click);
}

void frmDimensionamento::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmDimensionamento::cboCalibro_Click(int index)
{
    // Entry 0 is "mm": the diameter is the user's to type.
    if (index <= 0)
        return;
    const std::vector<GaugeEntry> gauges = GaugeList();
    const auto position = static_cast<std::size_t>(index - 1);
    if (position >= gauges.size())
        return;
    txtDiametro->setText(DoubleToText(RoundHalfEven(gauges[position].diameterMm, kGaugePlaces)));
}

void frmDimensionamento::txtDiametro_Change()
{
    cboCalibro->setCurrentIndex(0);
}

void frmDimensionamento::cmdCalc_Click()
{
    try {
        const WireTexts texts{static_cast<std::size_t>(std::max(cboLega->currentIndex(), 0)),
                              txtDiametro->text(), txtLunghezza->text(), txtTempFilo->text(),
                              txtTempAmb->text()};
        const WireCase wire = ReadWireCase(texts, CurrentNotation());
        const SizingResult result = SizeWire(wire);
        ShowResult(wire, result);
    } catch (const InputError& e) {
        Platform().MsgBox(e.description(), kMsgWarning);
    } catch (const std::exception& e) {
        // A figure the model cannot carry: the user learns why, the fields stay as they were.
        if (App().bLog)
            WriteLogLine(kLogPrefix.arg(QStringLiteral("cmdCalc_Click")) + DescribeException(e),
                         true);
        Platform().MsgBox(DescribeException(e), kMsgWarning);
    }
}

void frmDimensionamento::ShowResult(const WireCase& wire, const SizingResult& result)
{
    // Everything is worked out before anything is shown, so a failure changes nothing.
    const TransformerChoice transformer = ChooseTransformer(result.voltage, result.current);
    const double resistance = RoundHalfEven(result.hotResistance, App().lDec);
    const double power = RoundHalfEven(result.power, App().lDec);
    const QString current = Shown(result.current);
    const QString voltage = Shown(result.voltage);
    const QString perCm = Shown(result.powerPerCm);
    std::vector<CurvePoint> curve = HeatingCurve(wire, 60);

    txtCorrente->setText(current);
    txtResCaldo->setText(DoubleToText(resistance));
    txtTensione->setText(voltage);
    txtPotenza->setText(DoubleToText(power));
    txtPotCm->setText(perCm);
    txtTrasf->setText(TransformerText(transformer));
    lblAvviso->setText(TransformerWarning(transformer));
    picGrafico->SetCurve(std::move(curve), {result.current, wire.wireCelsius});
    shownResistance_ = resistance;
    shownPower_ = power;
    cmdUsa->setEnabled(true);
}

void frmDimensionamento::cmdUsa_Click()
{
    if (!shownResistance_ || !shownPower_)
        return;
    owner_.SetR(*shownResistance_);
    owner_.txtP->setText(DoubleToText(*shownPower_));
    owner_.cmdCalc_Click();
    accept();
}

void frmDimensionamento::cmdExit_Click()
{
    reject();
}

} // namespace sverzo
