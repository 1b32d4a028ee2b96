#include "dialogs/frmCfg.h"

#include "app/frmMain.h"
#include "common/AppState.h"
#include "common/NumberConv.h"
#include "common/Platform.h"
#include "common/widgets/TwipLayout.h"
#include "datafile/Xml_Function.h"
#include "dialogs/UpDown.h"

#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QValidator>

#include <exception>

namespace sverzo {

namespace {

// Lets only a signed 32-bit integer in: an optional leading minus and ASCII digits,
// within range. An empty text or a lone minus is a text on its way to a number. So
// the data file never receives a decimals text that start-up could not read back.
class Int32Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        const qsizetype digitsFrom = input.startsWith(u'-') ? 1 : 0;
        for (qsizetype i = digitsFrom; i < input.size(); ++i) {
            if (input[i] < u'0' || input[i] > u'9')
                return Invalid;
        }
        if (input.size() == digitsFrom)
            return Intermediate;
        try {
            TextToInt32(input);
        } catch (const std::exception&) {
            return Invalid; // beyond the 32-bit range: another digit cannot help
        }
        return Acceptable;
    }
};

// A fully transparent picture: a dialog given no icon would show the program's.
QIcon NoIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

frmCfg::frmCfg(frmMain& owner) : QDialog(&owner), owner_(owner)
{
    CreateControls();
}

frmCfg::~frmCfg() = default;

std::vector<TwipRow> frmCfg::LayoutTable()
{
    // clang-format off
    // control, left, top, width, height
    return {
        {lblDec, 300, 135, 690, 285},
        {txtDec, 1020, 90, 435, 330},
        {ud, 1500, 105, 240, 315},
        {chkLog, 480, 555, 1170, 240},
        {cmdOk, 1110, 945, 870, 345},
        {cmdCancel, 105, 945, 870, 345},
    };
    // clang-format on
}

void frmCfg::CreateControls()
{
    setObjectName(QStringLiteral("frmCfg"));
    setWindowTitle(QStringLiteral("Configurazione"));
    // Fixed border, title and close box only: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(NoIcon());

    lblDec = new QLabel(QStringLiteral("Decimali:"), this);
    lblDec->setObjectName(QStringLiteral("lblDec"));

    txtDec = new QLineEdit(this);
    txtDec->setObjectName(QStringLiteral("txtDec"));
    txtDec->setValidator(new Int32Validator(txtDec));
    lblDec->setBuddy(txtDec);
    txtDec->setAccessibleName(lblDec->text());

    ud = new UpDown(this);
    ud->setObjectName(QStringLiteral("ud"));
    ud->setAccessibleName(lblDec->text());

    chkLog = new QCheckBox(QStringLiteral("Scrivi Log"), this);
    chkLog->setObjectName(QStringLiteral("chkLog"));

    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter anywhere cancels, the focused OK button included: OK takes a click or Space.
    cmdCancel->setDefault(true);
    cmdOk->setAutoDefault(false);

    setTabOrder(chkLog, txtDec);
    setTabOrder(txtDec, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    setTabOrder(cmdCancel, ud);

    connect(ud, &UpDown::downClicked, this, &frmCfg::ud_DownClick);
    connect(ud, &UpDown::upClicked, this, &frmCfg::ud_UpClick);
    connect(cmdOk, &QPushButton::clicked, this, &frmCfg::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCfg::cmdCancel_Click);

    layout_ = std::make_unique<TwipLayout>(this, 2100, 1440, LayoutTable());
    layoutFactor_ = layout_->ApplyFitted();

    // The focus at opening; the dialog centres itself over the main window when shown.
    chkLog->setFocus();
}

void frmCfg::SetCfgData(std::int32_t lDec, bool bLog)
{
    txtDec->setText(IntToText(lDec));
    chkLog->setChecked(bLog);
}

std::optional<std::int32_t> frmCfg::Decimals() const
{
    if (!txtDec->hasAcceptableInput())
        return std::nullopt;
    try {
        return TextToInt32(txtDec->text());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void frmCfg::ud_DownClick()
{
    const std::optional<std::int32_t> value = Decimals();
    if (value && *value > 0)
        txtDec->setText(IntToText(*value - 1));
}

void frmCfg::ud_UpClick()
{
    const std::optional<std::int32_t> value = Decimals();
    if (value && *value <= 9)
        txtDec->setText(IntToText(*value + 1));
}

void frmCfg::cmdOk_Click()
{
    // A text that is no 32-bit integer would reach the data file before anything could
    // refuse it, and start-up would then read 0 decimals: refuse it before any write.
    const std::optional<std::int32_t> decimals = Decimals();
    if (!decimals) {
        Platform().Beep();
        txtDec->setFocus();
        txtDec->selectAll();
        return;
    }
    const bool logging = chkLog->isChecked();
    // Whether the file could be written changes nothing: the settings apply anyway.
    SetXmlValue(App().AppFolder, DataFileName(), QStringLiteral("Config/PRG/Decimal"),
                txtDec->text());
    SetXmlValue(App().AppFolder, DataFileName(), QStringLiteral("Config/PRG/WriteLog"),
                logging ? QStringLiteral("1") : QStringLiteral("0"));
    owner_.SetCfg(*decimals, logging);
    accept();
}

void frmCfg::cmdCancel_Click()
{
    reject();
}

void frmCfg::keyPressEvent(QKeyEvent* event)
{
    // No button of this window answers Escape, so Escape must not close it either.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sverzo
