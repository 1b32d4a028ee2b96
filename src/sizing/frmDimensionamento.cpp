#include "sizing/frmDimensionamento.h"

#include <algorithm>
#include <exception>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "calc/HandlerLog.h"
#include "calc/Transformer.h"
#include "calc/WireGauge.h"
#include "common/AppState.h"
#include "common/Failure.h"
#include "common/NumberConv.h"
#include "common/Platform.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/Controls.h"
#include "common/widgets/NumericField.h"
#include "sizing/HeatingChart.h"

namespace sverzo {

namespace {

const QString kWindowName = QStringLiteral("frmDimensionamento");

// Gauges write their diameter with this many decimals of a millimetre.
constexpr int kGaugePlaces = 3;

// The typical power per centimetre of a foam-cutting wire.
constexpr double kTypicalLow = 0.16;
constexpr double kTypicalHigh = 0.59;

QLineEdit* MakeResult(QWidget* parent, const char* name)
{
    QLineEdit* box = MakeTextBox(parent, name);
    box->setReadOnly(true);
    SetBackground(box, ResultBackground());
    return box;
}

// A result as every result of the program is shown: lDec places, half to even.
QString Shown(double value)
{
    return DoubleToText(RoundHalfEven(value, App().lDec));
}

// control, left, top, width, height (twips; inside frRisultati relative to it)
// clang-format off
constexpr LayoutRow kRows[] = {
    {"lblLega",       105,   165,  2550, 270},
    {"cboLega",       2730,  120,  1800, 315},
    {"lblCalibro",    105,   585,  2550, 270},
    {"cboCalibro",    2730,  540,  1800, 315},
    {"lblDiametro",   105,   1005, 2550, 270},
    {"txtDiametro",   2730,  960,  1500, 315},
    {"lblMm",         4320,  1005, 600,  270},
    {"lblLunghezza",  105,   1425, 2550, 270},
    {"txtLunghezza",  2730,  1380, 1500, 315},
    {"lblCm",         4320,  1425, 600,  270},
    {"lblTempFilo",   105,   1845, 2550, 270},
    {"txtTempFilo",   2730,  1800, 1500, 315},
    {"lblGradiFilo",  4320,  1845, 600,  270},
    {"lblTempAmb",    105,   2265, 2550, 270},
    {"txtTempAmb",    2730,  2220, 1500, 315},
    {"lblGradiAmb",   4320,  2265, 600,  270},
    {"frRisultati",   75,    2700, 7080, 3240},
    {"lblCorrente",   30,    345,  2550, 270},
    {"txtCorrente",   2655,  300,  1500, 315},
    {"lblA",          4245,  345,  600,  270},
    {"lblResCaldo",   30,    765,  2550, 270},
    {"txtResCaldo",   2655,  720,  1500, 315},
    {"lblOhm",        4245,  765,  600,  270},
    {"lblTensione",   30,    1185, 2550, 270},
    {"txtTensione",   2655,  1140, 1500, 315},
    {"lblV",          4245,  1185, 600,  270},
    {"lblPotenza",    30,    1605, 2550, 270},
    {"txtPotenza",    2655,  1560, 1500, 315},
    {"lblW",          4245,  1605, 600,  270},
    {"lblPotCm",      30,    2025, 2550, 270},
    {"txtPotCm",      2655,  1980, 1500, 315},
    {"lblWcm",        4245,  2025, 600,  270},
    {"lblTipico",     4890,  2025, 2100, 270},
    {"lblTrasf",      30,    2445, 2550, 270},
    {"txtTrasf",      2655,  2400, 2400, 315},
    {"lblAvviso",     105,   2775, 6870, 420},
    {"picGrafico",    7275,  120,  4770, 5280},
    {"cmdCalc",       9225,  5595, 870,  345},
    {"cmdUsa",        10200, 5595, 870,  345},
    {"cmdExit",       11175, 5595, 870,  345},
};
// clang-format on

// No button answers Escape, so Escape does nothing; Exit and the close box close.
constexpr WindowDesign kDesign{
    "frmDimensionamento", "Dimensionamento filo",    Border::Fixed,
    EscapeKey::Ignored,   Placement::CentredOnOwner, {12165, 6060, kRows}};

QComboBox* MakeList(QWidget* parent, const char* name)
{
    QComboBox* list = WithObjectName(new QComboBox(parent), name);
    list->setEditable(false);
    return list;
}

} // namespace

// The controls, named as in the layout table.
struct frmDimensionamento::Ui {
    explicit Ui(QDialog* d);

    QLabel* lblLega;
    QComboBox* cboLega;
    QLabel* lblCalibro;
    QComboBox* cboCalibro;
    QLabel* lblDiametro;
    QLineEdit* txtDiametro;
    QLabel* lblMm;
    QLabel* lblLunghezza;
    QLineEdit* txtLunghezza;
    QLabel* lblCm;
    QLabel* lblTempFilo;
    QLineEdit* txtTempFilo;
    QLabel* lblGradiFilo;
    QLabel* lblTempAmb;
    QLineEdit* txtTempAmb;
    QLabel* lblGradiAmb;
    QGroupBox* frRisultati;
    QLabel* lblCorrente;
    QLineEdit* txtCorrente;
    QLabel* lblA;
    QLabel* lblResCaldo;
    QLineEdit* txtResCaldo;
    QLabel* lblOhm;
    QLabel* lblTensione;
    QLineEdit* txtTensione;
    QLabel* lblV;
    QLabel* lblPotenza;
    QLineEdit* txtPotenza;
    QLabel* lblW;
    QLabel* lblPotCm;
    QLineEdit* txtPotCm;
    QLabel* lblWcm;
    QLabel* lblTipico;
    QLabel* lblTrasf;
    QLineEdit* txtTrasf;
    QLabel* lblAvviso;
    HeatingChart* picGrafico;
    QPushButton* cmdCalc;
    QPushButton* cmdUsa;
    QPushButton* cmdExit;
};

frmDimensionamento::Ui::Ui(QDialog* d)
    : lblLega(MakeLabel(d, "lblLega", QStringLiteral("Lega"), Qt::AlignRight)),
      cboLega(MakeList(d, "cboLega")),
      lblCalibro(MakeLabel(d, "lblCalibro", QStringLiteral("Calibro"), Qt::AlignRight)),
      cboCalibro(MakeList(d, "cboCalibro")),
      lblDiametro(MakeLabel(d, "lblDiametro", QStringLiteral("Diametro"), Qt::AlignRight)),
      txtDiametro(MakeNumberBox(d, "txtDiametro")),
      lblMm(MakeLabel(d, "lblMm", QStringLiteral("mm"))),
      lblLunghezza(MakeLabel(d, "lblLunghezza", QStringLiteral("Lunghezza"), Qt::AlignRight)),
      txtLunghezza(MakeNumberBox(d, "txtLunghezza")),
      lblCm(MakeLabel(d, "lblCm", QStringLiteral("cm"))),
      lblTempFilo(MakeLabel(d, "lblTempFilo", QStringLiteral("Temperatura filo"), Qt::AlignRight)),
      txtTempFilo(MakeNumberBox(d, "txtTempFilo")),
      lblGradiFilo(MakeLabel(d, "lblGradiFilo", QStringLiteral("°C"))),
      lblTempAmb(
          MakeLabel(d, "lblTempAmb", QStringLiteral("Temperatura ambiente"), Qt::AlignRight)),
      txtTempAmb(MakeNumberBox(d, "txtTempAmb")),
      lblGradiAmb(MakeLabel(d, "lblGradiAmb", QStringLiteral("°C"))),
      frRisultati(new QGroupBox(QStringLiteral("Risultati"), d)),
      lblCorrente(
          MakeLabel(frRisultati, "lblCorrente", QStringLiteral("Corrente"), Qt::AlignRight)),
      txtCorrente(MakeResult(frRisultati, "txtCorrente")),
      lblA(MakeLabel(frRisultati, "lblA", QStringLiteral("A"))),
      lblResCaldo(MakeLabel(frRisultati, "lblResCaldo", QStringLiteral("Resistenza a caldo"),
                            Qt::AlignRight)),
      txtResCaldo(MakeResult(frRisultati, "txtResCaldo")),
      lblOhm(MakeLabel(frRisultati, "lblOhm", QStringLiteral("Ω"))),
      lblTensione(
          MakeLabel(frRisultati, "lblTensione", QStringLiteral("Tensione"), Qt::AlignRight)),
      txtTensione(MakeResult(frRisultati, "txtTensione")),
      lblV(MakeLabel(frRisultati, "lblV", QStringLiteral("V"))),
      lblPotenza(MakeLabel(frRisultati, "lblPotenza", QStringLiteral("Potenza"), Qt::AlignRight)),
      txtPotenza(MakeResult(frRisultati, "txtPotenza")),
      lblW(MakeLabel(frRisultati, "lblW", QStringLiteral("W"))),
      lblPotCm(
          MakeLabel(frRisultati, "lblPotCm", QStringLiteral("Potenza per cm"), Qt::AlignRight)),
      txtPotCm(MakeResult(frRisultati, "txtPotCm")),
      lblWcm(MakeLabel(frRisultati, "lblWcm", QStringLiteral("W/cm"))),
      lblTipico(MakeLabel(frRisultati, "lblTipico",
                          QStringLiteral("tipico %1–%2 W/cm")
                              .arg(DoubleToText(kTypicalLow), DoubleToText(kTypicalHigh)))),
      lblTrasf(MakeLabel(frRisultati, "lblTrasf", QStringLiteral("Trasformatore consigliato"),
                         Qt::AlignRight)),
      txtTrasf(MakeResult(frRisultati, "txtTrasf")),
      lblAvviso(MakeLabel(frRisultati, "lblAvviso", QString())), picGrafico(new HeatingChart(d)),
      cmdCalc(MakeButton(d, "cmdCalc", QStringLiteral("Calc."))),
      cmdUsa(MakeButton(d, "cmdUsa", QStringLiteral("Usa"))),
      cmdExit(MakeButton(d, "cmdExit", QStringLiteral("Exit")))
{
    for (const Alloy& alloy : Alloys())
        cboLega->addItem(alloy.name);
    cboLega->setCurrentIndex(0);
    cboCalibro->addItem(QStringLiteral("mm"));
    for (const GaugeEntry& gauge : GaugeList())
        cboCalibro->addItem(gauge.caption);
    cboCalibro->setCurrentIndex(0);
    cboCalibro->setMaxVisibleItems(16);
    txtTempAmb->setText(QStringLiteral("20"));

    frRisultati->setObjectName(QStringLiteral("frRisultati"));
    lblAvviso->setWordWrap(true);
    lblAvviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette warning = lblAvviso->palette();
    warning.setColor(QPalette::WindowText, HeatingChart::PointColor());
    lblAvviso->setPalette(warning);

    // Enter presses Calc. from anywhere in the window, a focused button included.
    cmdCalc->setDefault(true);
    cmdUsa->setAutoDefault(false);
    cmdExit->setAutoDefault(false);
    cmdUsa->setEnabled(false);

    SetBuddy(lblLega, cboLega);
    SetBuddy(lblCalibro, cboCalibro);
    SetBuddy(lblDiametro, txtDiametro, lblMm->text());
    SetBuddy(lblLunghezza, txtLunghezza, lblCm->text());
    SetBuddy(lblTempFilo, txtTempFilo, lblGradiFilo->text());
    SetBuddy(lblTempAmb, txtTempAmb, lblGradiAmb->text());
    SetBuddy(lblCorrente, txtCorrente, lblA->text());
    SetBuddy(lblResCaldo, txtResCaldo, lblOhm->text());
    SetBuddy(lblTensione, txtTensione, lblV->text());
    SetBuddy(lblPotenza, txtPotenza, lblW->text());
    SetBuddy(lblPotCm, txtPotCm, lblWcm->text());
    SetBuddy(lblTrasf, txtTrasf);

    // The inputs in reading order, the buttons, then the results for a screen reader.
    QWidget* const chain[] = {cboLega,     cboCalibro,  txtDiametro, txtLunghezza, txtTempFilo,
                              txtTempAmb,  cmdCalc,     cmdUsa,      cmdExit,      txtCorrente,
                              txtResCaldo, txtTensione, txtPotenza,  txtPotCm,     txtTrasf};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

const WindowDesign& frmDimensionamento::Design()
{
    return kDesign;
}

frmDimensionamento::frmDimensionamento(SupplyReceiver& receiver, QWidget* owner)
    : FormDialog(kDesign, owner), receiver_(receiver), ui_(std::make_unique<Ui>(this))
{
    setWindowIcon(ProgramIcon());
    ConnectHandlers();
    // The warning comes later, under the results: the factor makes room for it now.
    MakeRoomFor("lblAvviso", TransformerWarning(ChooseTransformer(kHighestSecondaryVolts + 1, 1)));
    FitLayout();
    ui_->cboLega->setFocus(Qt::OtherFocusReason);
}

frmDimensionamento::~frmDimensionamento() = default;

void frmDimensionamento::ConnectHandlers()
{
    // Only the user's own choice writes a diameter; a choice made in code does not.
    connect(ui_->cboCalibro, &QComboBox::activated, this, &frmDimensionamento::cboCalibro_Click);
    connect(ui_->txtDiametro, &QLineEdit::textEdited, this,
            &frmDimensionamento::txtDiametro_Change);
    connect(ui_->cmdCalc, &QPushButton::clicked, this, &frmDimensionamento::cmdCalc_Click);
    connect(ui_->cmdUsa, &QPushButton::clicked, this, &frmDimensionamento::cmdUsa_Click);
    connect(ui_->cmdExit, &QPushButton::clicked, this, &frmDimensionamento::cmdExit_Click);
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
    ui_->txtDiametro->setText(
        DoubleToText(RoundHalfEven(gauges[position].diameterMm, kGaugePlaces)));
}

void frmDimensionamento::txtDiametro_Change()
{
    ui_->cboCalibro->setCurrentIndex(0);
}

void frmDimensionamento::cmdCalc_Click()
{
    try {
        const WireTexts texts{static_cast<std::size_t>(std::max(ui_->cboLega->currentIndex(), 0)),
                              ui_->txtDiametro->text(), ui_->txtLunghezza->text(),
                              ui_->txtTempFilo->text(), ui_->txtTempAmb->text()};
        const WireCase wire = ReadWireCase(texts, CurrentNotation());
        const SizingResult result = SizeWire(wire);
        ShowResult(wire, result);
    } catch (const InputError& e) {
        Platform().MsgBox(e.description(), kMsgExclamation);
    } catch (const std::exception& e) {
        // A figure the model cannot carry: the user learns why, the fields stay as they were.
        ReportFailure(QStringLiteral("cmdCalc_Click"), kWindowName, DescribeException(e));
        Platform().MsgBox(DescribeException(e), kMsgExclamation);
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

    ui_->txtCorrente->setText(current);
    ui_->txtResCaldo->setText(DoubleToText(resistance));
    ui_->txtTensione->setText(voltage);
    ui_->txtPotenza->setText(DoubleToText(power));
    ui_->txtPotCm->setText(perCm);
    ui_->txtTrasf->setText(TransformerText(transformer));
    ui_->lblAvviso->setText(TransformerWarning(transformer));
    ui_->picGrafico->SetCurve(std::move(curve), {result.current, wire.wireCelsius});
    shownResistance_ = resistance;
    shownPower_ = power;
    ui_->cmdUsa->setEnabled(true);
}

void frmDimensionamento::cmdUsa_Click()
{
    if (!shownResistance_ || !shownPower_)
        return;
    receiver_.UseSupply(*shownResistance_, *shownPower_);
    accept();
}

void frmDimensionamento::cmdExit_Click()
{
    reject();
}

} // namespace sverzo
