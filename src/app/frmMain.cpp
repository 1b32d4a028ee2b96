#include "app/frmMain.h"

#include "common/AppState.h"
#include "common/Failure.h"
#include "common/NumberConv.h"
#include "common/Platform.h"
#include "common/RegistryAccess.h"
#include "common/modFunction.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/NumericField.h"
#include "common/widgets/TwipLayout.h"
#include "datafile/Xml_Function.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmCfg.h"
#include "sizing/frmDimensionamento.h"
#include "wire/frmResistivita.h"

#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <exception>
#include <string>

namespace sverzo {

namespace {

// The background of the two result fields, as the desktop writes colours: 0x00BBGGRR.
constexpr int kResultBackground = 14737632;

QColor ColorFromBgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The background shows whether the field is enabled or not: the style paints a
// disabled box from the Disabled group, so every group gets the colour.
void SetBackColor(QLineEdit* box, int bgr)
{
    QPalette palette = box->palette();
    const QColor color = ColorFromBgr(bgr);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, color);
    box->setPalette(palette);
}

// A result field is disabled only so that nobody types into it: its number is the
// answer the user came for, so it keeps the normal text colour instead of the faint
// one of a disabled box.
void KeepTextReadable(QLineEdit* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  Qt::Alignment horizontal = Qt::AlignLeft)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(horizontal | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A screen reader announces the field by the label that stands before it.
void Announce(QLabel* label, QLineEdit* field)
{
    label->setBuddy(field);
    field->setAccessibleName(label->text());
}

// A menu entry that stays where it is put (no platform moves "Exit" or "About").
QAction* MakeEntry(const char* name, const QString& caption, QObject* parent)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    action->setMenuRole(QAction::NoRole);
    return action;
}

// The room the menu bar takes above the client area at a window width, the way the
// main window's own layout measures it (a native menu bar takes none).
int MenuBarHeight(QMenuBar* bar, int width)
{
    if (bar->isNativeMenuBar())
        return 0;
    int height = bar->sizeHint().height();
    if (bar->hasHeightForWidth())
        height = std::max(height, bar->heightForWidth(width));
    return height;
}

// The result field after the load step: empty, disabled, grey.
void ResetResultField(QLineEdit* box)
{
    box->setText(QString());
    box->setEnabled(false);
    SetBackColor(box, kResultBackground);
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Sverzo"));
    setWindowIcon(ProgramIcon());
    // A resizable border with minimise and close, but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    CreateControls();
    CreateMenu();
    ConnectHandlers();

    layout_ =
        std::make_unique<TwipLayout>(nullptr, kClientWidthTwips, kClientHeightTwips, LayoutTable());
    layoutFactor_ = layout_->ApplyFitted();

    Form_Load();

    // The border stays resizable: the client area only sets the first size, and the
    // controls keep their places when the user resizes.
    const QSize client = layout_->ClientSize(layoutFactor_);
    resize(client.width(), client.height() + MenuBarHeight(menuBar(), client.width()));

    txtRMis->setFocus(Qt::OtherFocusReason);
}

frmMain::~frmMain() = default;

void frmMain::CreateControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    lblRMis =
        MakeLabel(client, "lblRMis", QStringLiteral("Resistenza misurata filo"), Qt::AlignRight);
    txtRMis = MakeTextBox(client, "txtRMis");
    lblOhm = MakeLabel(client, "lblOhm", QStringLiteral("Ohm"));
    lblP = MakeLabel(client, "lblP", QStringLiteral("Potenza desiderata"), Qt::AlignRight);
    txtP = MakeTextBox(client, "txtP");
    lblWatt = MakeLabel(client, "lblWatt", QStringLiteral("Watts"));

    frResult = new QGroupBox(QStringLiteral("Risultati"), client);
    frResult->setObjectName(QStringLiteral("frResult"));
    lblVtrasf = MakeLabel(frResult, "lblVtrasf", QStringLiteral("Tensione Trasformatore"));
    txtVTrasf = MakeTextBox(frResult, "txtVTrasf");
    lblVolt = MakeLabel(frResult, "lblVolt", QStringLiteral("V"));
    lblItrasf = MakeLabel(frResult, "lblItrasf", QStringLiteral("Corrente assorbita"));
    txtITrasf = MakeTextBox(frResult, "txtITrasf");
    lblAmpere = MakeLabel(frResult, "lblAmpere", QStringLiteral("A"));

    cmdCalc = new QPushButton(QStringLiteral("Calc."), client);
    cmdCalc->setObjectName(QStringLiteral("cmdCalc"));
    cmdExit = new QPushButton(QStringLiteral("Exit"), client);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // The default button's look; Enter itself is handled by the window's shortcut.
    cmdCalc->setDefault(true);

    NumericField::Attach(txtRMis);
    NumericField::Attach(txtP);

    // The results are read-only from the start, even if the load step stops early.
    ResetResultField(txtVTrasf);
    ResetResultField(txtITrasf);
    KeepTextReadable(txtVTrasf);
    KeepTextReadable(txtITrasf);

    Announce(lblRMis, txtRMis);
    Announce(lblP, txtP);
    Announce(lblVtrasf, txtVTrasf);
    Announce(lblItrasf, txtITrasf);

    setTabOrder(txtRMis, txtP);
    setTabOrder(txtP, cmdCalc);
    setTabOrder(cmdCalc, cmdExit);
}

void frmMain::CreateMenu()
{
    QMenuBar* bar = menuBar();

    mnuFile = bar->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = MakeEntry("mnuExit", QStringLiteral("Exit"), mnuFile);
    mnuFile->addAction(mnuExit);

    mnuTools = bar->addMenu(QStringLiteral("Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuCalcR = MakeEntry("mnuCalcR", QStringLiteral("Calcola Resistenza"), mnuTools);
    mnuCgf = MakeEntry("mnuCgf", QStringLiteral("Configurazione"), mnuTools);
    mnuTools->addAction(mnuCalcR);
    mnuTools->addAction(mnuCgf);
    mnuDimensionamento =
        MakeEntry("mnuDimensionamento", QStringLiteral("Dimensionamento filo"), mnuTools);
    mnuTools->addAction(mnuDimensionamento);

    // A top-level entry without sub-entries: choosing it opens the window at once.
    mnuAbout = MakeEntry("mnuAbout", QStringLiteral("About"), bar);
    bar->addAction(mnuAbout);
}

void frmMain::ConnectHandlers()
{
    connect(cmdCalc, &QPushButton::clicked, this, &frmMain::cmdCalc_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::cmdExit_Click);
    connect(mnuCalcR, &QAction::triggered, this, &frmMain::mnuCalcR_Click);
    connect(mnuCgf, &QAction::triggered, this, &frmMain::mnuCgf_Click);
    connect(mnuDimensionamento, &QAction::triggered, this, &frmMain::mnuDimensionamento_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);

    // A main window has no default button of its own. One window-wide shortcut per
    // key takes Enter before any control sees it, so it presses cmdCalc exactly once,
    // from a text box or with the focus on a button; it is inactive while a modal
    // window has the focus.
    returnKey_ = new QShortcut(QKeySequence(Qt::Key_Return), this);
    enterKey_ = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    for (QShortcut* key : {returnKey_, enterKey_}) {
        key->setContext(Qt::WindowShortcut);
        key->setAutoRepeat(false);
        connect(key, &QShortcut::activated, cmdCalc, &QPushButton::click);
    }
}

std::vector<TwipRow> frmMain::LayoutTable()
{
    // control, left, top, width, height (twips; inside frResult relative to it)
    // clang-format off
    return {
        {lblRMis,   210,  180,  1710, 270},
        {txtRMis,   1980, 135,  915,  315},
        {lblOhm,    3015, 180,  450,  270},
        {lblP,      210,  555,  1710, 270},
        {txtP,      1980, 510,  915,  315},
        {lblWatt,   3015, 570,  450,  270},
        {frResult,  105,  930,  3420, 1125},
        {lblVtrasf, 105,  300,  1755, 270},
        {txtVTrasf, 1875, 255,  915,  315},
        {lblVolt,   2925, 300,  450,  270},
        {lblItrasf, 510,  660,  1755, 270},
        {txtITrasf, 1875, 630,  915,  315},
        {lblAmpere, 2925, 675,  450,  270},
        {cmdCalc,   1665, 2145, 870,  345},
        {cmdExit,   2640, 2145, 870,  345},
    };
    // clang-format on
}

TwipLayout& frmMain::Layout()
{
    return *layout_;
}

void frmMain::Form_Load()
{
    try {
        const auto showMessage = [](const std::string& prompt) {
            Platform().MsgBox(QString::fromLocal8Bit(prompt), kMsgOkOnly);
        };
        App().DecimalSeparator = QString::fromLocal8Bit(GetRegistry(ActiveRegistry(), "-2147483647",
                                                                    "Control Panel\\International",
                                                                    "sDecimal", "", showMessage));
        App().GroupSeparator = Platform().DigitGroupSeparator();
        App().AppFolder = Platform().ExeFolder();
    } catch (const std::exception& e) {
        if (App().bLog)
            WriteLogLine(QStringLiteral("Errore nel Form_Load di frmMain, ") + DescribeException(e),
                         true);
        return;
    }

    // The two settings: a missing file or element gives the defaults, a text that does
    // not convert leaves the value as it was.
    QString value;
    if (GetXmlValue(App().AppFolder, DataFileName(), QStringLiteral("Config/PRG/WriteLog"),
                    value)) {
        try {
            App().bLog = TextToBool(value);
        } catch (const std::exception&) {
        }
    } else {
        App().bLog = false;
    }

    value.clear();
    if (GetXmlValue(App().AppFolder, DataFileName(), QStringLiteral("Config/PRG/Decimal"), value)) {
        try {
            App().lDec = TextToInt32(value);
        } catch (const std::exception&) {
        }
    } else {
        App().lDec = 2;
    }

    ResetResultField(txtITrasf);
    ResetResultField(txtVTrasf);
    txtRMis->setText(QString());
    txtP->setText(QString());
}

void frmMain::cmdCalc_Click()
{
    try {
        if (txtRMis->text().isEmpty()) {
            Platform().MsgBox(QStringLiteral("Inserire o calcolare la resistenza del filo"),
                              kMsgCritical | kMsgInformation);
            return;
        }
        if (txtP->text().isEmpty()) {
            Platform().MsgBox(QStringLiteral("Inserire la potenza desiderata"),
                              kMsgCritical | kMsgInformation);
            return;
        }
        const double r = TextToDouble(txtRMis->text());
        const double p = TextToDouble(txtP->text());

        // The voltage is on show before the current is worked out: a failure there
        // (a zero resistance) leaves the voltage standing.
        const double v = CheckedSqrt(CheckedMul(p, r));
        txtVTrasf->setText(DoubleToText(RoundHalfEven(v, App().lDec)));

        const double i = CheckedSqrt(CheckedDiv(p, r));
        txtITrasf->setText(DoubleToText(RoundHalfEven(i, App().lDec)));
    } catch (const std::exception& e) {
        if (App().bLog)
            WriteLogLine(QStringLiteral("Errore nel cmdCalc_Click di frmMain, ") +
                             DescribeException(e),
                         true);
    }
}

void frmMain::cmdExit_Click()
{
    // The last window: closing it ends the program, without a question.
    close();
}

void frmMain::mnuCalcR_Click()
{
    // Made at the first opening and kept: it holds the material table between openings.
    if (!resistivita_)
        resistivita_ = std::make_unique<frmResistivita>(*this);
    resistivita_->Show();
}

void frmMain::mnuCgf_Click()
{
    frmCfg cfg(*this);
    cfg.SetCfgData(App().lDec, App().bLog);
    Platform().ShowModal(cfg);
}

void frmMain::mnuDimensionamento_Click()
{
    // Built when chosen and gone once closed: nothing of it weighs on the start-up.
    frmDimensionamento sizing(*this);
    Platform().ShowModal(sizing);
}

void frmMain::mnuAbout_Click()
{
    frmAbout about(this);
    Platform().ShowModal(about);
}

void frmMain::SetR(double tmpR)
{
    txtRMis->setText(DoubleToText(tmpR));
    txtVTrasf->setText(QString());
    txtITrasf->setText(QString());
}

void frmMain::SetCfg(std::int32_t lDec, bool bLog)
{
    App().lDec = lDec;
    App().bLog = bLog;
}

} // namespace sverzo
