#include "wire/frmResistivita.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "app/frmMain.h"
#include "common/AppState.h"
#include "common/Failure.h"
#include "common/NumberConv.h"
#include "common/Platform.h"
#include "common/modFunction.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/NumericField.h"
#include "datafile/Xml_Function.h"

namespace sverzo {

namespace {

// The window's name as its log lines carry it.
const QString kLogPrefix = QStringLiteral("Errore nel %1 di frmResistività, ");

const QString kListPath = QStringLiteral("Config/Res");

// Captions that follow the mode.
const QString kCaptionDelete = QStringLiteral("Cancella");
const QString kCaptionAdd = QStringLiteral("Aggiungi");
const QString kCaptionMaterial = QStringLiteral("Materiale");
const QString kCaptionResistivity = QStringLiteral("Resistività");

const QString kReadFailedLog =
    QStringLiteral("Impossibile leggere i valori di resistività da file");
const QString kSavingLog = QStringLiteral("Salvataggio configurazione");

// The formula picture: 1005 x 630 twips, drawn twice as large for high-density screens.
const QString kFormula1x = QStringLiteral(":/icons/formula-67x42.png");
const QString kFormula2x = QStringLiteral(":/icons/formula-134x84.png");

// The cross-section uses this value of pi, not the full-precision one.
constexpr double kPi = 3.1415926;

constexpr int kMsgMissingInput = kMsgCritical | kMsgInformation; // 80
constexpr int kMsgConfirm = kMsgYesNo | kMsgInformation;         // 68

void LogFailure(const QString& handler, const QString& tail)
{
    if (App().bLog)
        WriteLogLine(kLogPrefix.arg(handler) + tail, true);
}

// A table the editing may work on: at least one row, every row with a resistivity.
void RequireUsable(const MaterialTable& table)
{
    if (table.empty())
        throw Failure(QStringLiteral("la tabella dei materiali è vuota"));
    for (const MaterialRow& row : table) {
        if (row.resistivity.isEmpty())
            throw Failure(QStringLiteral("il materiale ") + row.name +
                          QStringLiteral(" non ha resistività"));
    }
}

// True when the text converts to a number in the user's notation.
bool IsNumber(const QString& text)
{
    try {
        TextToDouble(text);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

// The dialog of one opening. It only routes its closing to the window's unload handling
// and keeps Escape from closing a window that has no cancel button.
class ResistivitaDialog : public QDialog {
public:
    ResistivitaDialog(QWidget* parent, std::function<void()> onClosing)
        : QDialog(parent), onClosing_(std::move(onClosing))
    {
    }

    void done(int result) override
    {
        onClosing_();
        QDialog::done(result);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    std::function<void()> onClosing_;
};

frmResistivita::frmResistivita(frmMain& owner) : owner_(owner) {}

frmResistivita::~frmResistivita() = default;

QDialog* frmResistivita::Dialog() const
{
    return dialog_.get();
}

std::vector<TwipRow> frmResistivita::LayoutRows() const
{
    // Control, left, top, width, height (twips); the first six lie inside frRes.
    return {
        {frRes, 75, 60, 3345, 1185},           {cboResistivita, 975, 255, 1425, 315},
        {txtResistivita, 975, 255, 1425, 315}, {lblResistivita, 105, 285, 735, 270},
        {lblOhmxM, 2550, 285, 735, 270},       {chkElenco, 135, 720, 1740, 240},
        {cmdElenco, 2355, 675, 870, 345},      {lblLunghezza, -45, 1410, 1020, 270},
        {txtLunghezza, 1065, 1380, 1425, 315}, {lblCm, 2595, 1425, 450, 270},
        {lblDiametro, -45, 1920, 1020, 270},   {txtDiametro, 1065, 1860, 1425, 315},
        {lblMm, 2595, 1905, 450, 270},         {cmdCalc, 3570, 1410, 870, 345},
        {cmdExit, 3570, 1830, 870, 345},       {Image1, 3555, 375, 1005, 630},
    };
}

void frmResistivita::CreateControls()
{
    QWidget* ownerWidget = &owner_;
    dialog_ = std::make_unique<ResistivitaDialog>(ownerWidget, [this] { UnloadOnce(); });
    QDialog* d = dialog_.get();
    d->setObjectName(QStringLiteral("frmResistivita"));
    d->setWindowTitle(QStringLiteral("Calcolo R da dati filo"));
    // Fixed border with a close box only: no minimise, no maximise, no help button.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    d->setSizeGripEnabled(false);
    d->setWindowIcon(CalculatorIcon());

    auto named = [](auto* control, const char* name) {
        control->setObjectName(QString::fromLatin1(name));
        return control;
    };
    auto label = [&](QWidget* parent, const char* name, const QString& caption, bool right) {
        auto* l = named(new QLabel(caption, parent), name);
        l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return l;
    };

    frRes = named(new QGroupBox(QStringLiteral("Resistività"), d), "frRes");
    cboResistivita = named(new QComboBox(frRes), "cboResistivita");
    cboResistivita->setEditable(false);
    txtResistivita = named(new QLineEdit(frRes), "txtResistivita");
    lblResistivita = label(frRes, "lblResistivita", kCaptionResistivity, true);
    lblOhmxM = label(frRes, "lblOhmxM", QStringLiteral("Ohm x m"), false);
    chkElenco = named(new QCheckBox(QStringLiteral("Prendi da elenco"), frRes), "chkElenco");
    chkElenco->setChecked(true);
    cmdElenco = named(new QPushButton(kCaptionDelete, frRes), "cmdElenco");

    lblLunghezza = label(d, "lblLunghezza", QStringLiteral("Lunghezza"), true);
    txtLunghezza = named(new QLineEdit(d), "txtLunghezza");
    lblCm = label(d, "lblCm", QStringLiteral("cm"), false);
    lblDiametro = label(d, "lblDiametro", QStringLiteral("Diametro"), true);
    txtDiametro = named(new QLineEdit(d), "txtDiametro");
    lblMm = label(d, "lblMm", QStringLiteral("mm"), false);
    cmdCalc = named(new QPushButton(QStringLiteral("Calc."), d), "cmdCalc");
    cmdCalc->setDefault(true);
    cmdExit = named(new QPushButton(QStringLiteral("Exit"), d), "cmdExit");
    // Enter presses cmdCalc from anywhere in the window, a focused button included.
    cmdExit->setAutoDefault(false);
    cmdElenco->setAutoDefault(false);

    Image1 = named(new QLabel(d), "Image1");
    Image1->setAlignment(Qt::AlignCenter);
    // The double-size drawing keeps the formula sharp where a logical pixel is several.
    if (d->devicePixelRatioF() > 1.0) {
        QPixmap sharp(kFormula2x);
        sharp.setDevicePixelRatio(2.0);
        Image1->setPixmap(sharp);
    } else {
        Image1->setPixmap(QPixmap(kFormula1x));
    }
    Image1->setAccessibleName(QStringLiteral("R = ρ · L / S"));

    // A screen reader announces each field with the label in front of it, and its unit.
    lblLunghezza->setBuddy(txtLunghezza);
    txtLunghezza->setAccessibleName(lblLunghezza->text());
    txtLunghezza->setAccessibleDescription(lblCm->text());
    lblDiametro->setBuddy(txtDiametro);
    txtDiametro->setAccessibleName(lblDiametro->text());
    txtDiametro->setAccessibleDescription(lblMm->text());
    lblResistivita->setBuddy(cboResistivita);
    txtResistivita->setAccessibleName(kCaptionResistivity);
    txtResistivita->setAccessibleDescription(lblOhmxM->text());
    cboResistivita->setAccessibleName(kCaptionMaterial);

    NumericField::Attach(txtLunghezza);
    NumericField::Attach(txtResistivita);
    NumericField::Attach(txtDiametro);

    SetTabOrder();
    ConnectHandlers();

    layout_ = std::make_unique<TwipLayout>(d, 4710, 2370, LayoutRows());
    // Both modes' captions must fit, so the factor is taken for the wider of each pair.
    const double designFactor = layout_->FitFactor();
    cmdElenco->setText(kCaptionAdd);
    lblResistivita->setText(kCaptionMaterial);
    const double typedFactor = layout_->FitFactor();
    cmdElenco->setText(kCaptionDelete);
    lblResistivita->setText(kCaptionResistivity);
    layoutFactor_ = std::max(designFactor, typedFactor);
    layout_->Apply(layoutFactor_);
}

void frmResistivita::SetTabOrder()
{
    // Tab index order; labels, the frame and the picture take no focus.
    QWidget* const chain[] = {txtLunghezza,   txtDiametro, cmdCalc,   cmdExit,
                              txtResistivita, chkElenco,   cmdElenco, cboResistivita};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void frmResistivita::ConnectHandlers()
{
    QObject::connect(chkElenco, &QCheckBox::clicked, dialog_.get(), [this] { chkElenco_Click(); });
    QObject::connect(cmdElenco, &QPushButton::clicked, dialog_.get(),
                     [this] { cmdElenco_Click(); });
    QObject::connect(cmdCalc, &QPushButton::clicked, dialog_.get(), [this] { cmdCalc_Click(); });
    QObject::connect(cmdExit, &QPushButton::clicked, dialog_.get(), [this] { cmdExit_Click(); });
}

void frmResistivita::Show()
{
    // The window is modal: it cannot be asked to open while it is open.
    if (dialog_)
        return;
    CreateControls();
    unloaded_ = false;
    Form_Load();
    txtLunghezza->setFocus(Qt::OtherFocusReason);

    Platform().ShowModal(*dialog_);

    // Whatever the platform did, the window is closed and unloaded before it goes.
    if (dialog_->isVisible())
        dialog_->close();
    UnloadOnce();

    layout_.reset();
    dialog_.reset();
    frRes = nullptr;
    cboResistivita = nullptr;
    txtResistivita = nullptr;
    lblResistivita = nullptr;
    lblOhmxM = nullptr;
    chkElenco = nullptr;
    cmdElenco = nullptr;
    lblLunghezza = nullptr;
    txtLunghezza = nullptr;
    lblCm = nullptr;
    lblDiametro = nullptr;
    txtDiametro = nullptr;
    lblMm = nullptr;
    cmdCalc = nullptr;
    cmdExit = nullptr;
    Image1 = nullptr;
}

void frmResistivita::CloseWindow()
{
    if (dialog_)
        dialog_->close();
}

void frmResistivita::UnloadOnce()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    Form_Unload();
}

void frmResistivita::Form_Load()
{
    int step = 0;
    try {
        bChanged = false;
        step = 1;
        if (GetArrayNode(App().AppFolder, DataFileName(), kListPath, aMaterials)) {
            RiempiCombo(aMaterials);
        } else {
            Platform().MsgBox(kReadFailedLog + QStringLiteral("\rControllare che sia presente"),
                              kMsgInformation);
            if (App().bLog)
                WriteLogLine(kReadFailedLog, true);
        }
        step = 2;
        txtLunghezza->clear();
        txtResistivita->clear();
        txtDiametro->clear();
        step = 3;
        chkElenco_Click();
    } catch (const std::exception& e) {
        LogFailure(QStringLiteral("Form_Load"),
                   DescribeException(e) + QStringLiteral(", Pos: ") + IntToText(step));
    }
}

void frmResistivita::Form_Unload()
{
    // Changes never asked about are saved without a question; nothing holds the closing.
    if (bChanged)
        SaveMaterials();
}

void frmResistivita::RiempiCombo(const MaterialTable& table)
{
    try {
        cboResistivita->clear();
        for (const MaterialRow& row : table)
            cboResistivita->addItem(ConvDecimal(row.name));
        // The list selects its first entry when filled; the user must pick one.
        cboResistivita->setCurrentIndex(-1);
        // The open list is as wide as its longest name, however narrow the box is.
        QAbstractItemView* view = cboResistivita->view();
        view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth());
    } catch (const std::exception& e) {
        LogFailure(QStringLiteral("RiempiCombo"), DescribeException(e));
    }
}

void frmResistivita::chkElenco_Click()
{
    if (bChanged)
        AskToSave();

    const bool listMode = chkElenco->isChecked();
    cmdElenco->setText(listMode ? kCaptionDelete : kCaptionAdd);
    lblResistivita->setText(listMode ? kCaptionMaterial : kCaptionResistivity);
    lblResistivita->setBuddy(listMode ? static_cast<QWidget*>(cboResistivita) : txtResistivita);
    lblOhmxM->setVisible(!listMode);
    if (listMode) {
        txtResistivita->setVisible(false);
    } else {
        txtResistivita->setVisible(true);
        txtResistivita->setFocus(Qt::OtherFocusReason);
    }
    cboResistivita->setVisible(listMode);
}

void frmResistivita::AskToSave()
{
    const int answer = Platform().MsgBox(
        QStringLiteral("Sono stati effettuati dei cambiamenti nei materiali\rSalvare?"), kMsgYesNo,
        QStringLiteral("Attenzione"));
    if (answer == kAnswerYes)
        SaveMaterials();
}

void frmResistivita::SaveMaterials()
{
    if (App().bLog)
        WriteLogLine(kSavingLog, true);
    // A failed save logs itself; the changes stay in the table until the next opening.
    SetArrayNode(App().AppFolder, DataFileName(), aMaterials, kListPath);
    bChanged = false;
}

void frmResistivita::cmdCalc_Click()
{
    int step = 0;
    double rho = 0.0;
    try {
        if (!txtResistivita->isHidden()) {
            if (txtResistivita->text().isEmpty()) {
                Platform().MsgBox(QStringLiteral("Attenzione, resistività filo non inserita."),
                                  kMsgMissingInput);
                return;
            }
            step = 1;
            rho = TextToDouble(txtResistivita->text());
        } else {
            const int selected = cboResistivita->currentIndex();
            if (selected < 0) {
                Platform().MsgBox(QStringLiteral("Attenzione, materiale filo non selezionato."),
                                  kMsgMissingInput);
                return;
            }
            if (static_cast<std::size_t>(selected) >= aMaterials.size())
                throw Failure(QStringLiteral("nessun materiale alla posizione ") +
                              IntToText(selected));
            rho = TextToDouble(aMaterials[static_cast<std::size_t>(selected)].resistivity);
            step = 2;
        }

        if (txtLunghezza->text().isEmpty()) {
            Platform().MsgBox(QStringLiteral("Attenzione, lunghezza filo non inserita."),
                              kMsgMissingInput);
            return;
        }
        step = 3;

        if (txtDiametro->text().isEmpty()) {
            Platform().MsgBox(QStringLiteral("Attenzione, sezione filo non inserita."),
                              kMsgMissingInput);
            return;
        }
        step = 4;

        // Cross-section in mm² from the diameter in mm.
        const double d = TextToDouble(txtDiametro->text());
        const double radius = CheckedDiv(d, 2.0);
        const double s = CheckedMul(CheckedMul(radius, radius), kPi);
        step = 5;

        // Length from cm to m, section from mm² to m².
        const double l = TextToDouble(txtLunghezza->text());
        const double r =
            CheckedMul(CheckedDiv(CheckedDiv(l, 100.0), CheckedDiv(s, 1000000.0)), rho);
        const double rounded = RoundHalfEven(r, App().lDec);
        step = 6;

        owner_.SetR(rounded);
        step = 7;
    } catch (const std::exception& e) {
        LogFailure(QStringLiteral("cmdCalc_Click"),
                   DescribeException(e) + QStringLiteral(" Pos: ") + IntToText(step));
    }
    // Whether it succeeded or failed, a calculation that ran ends the window.
    CloseWindow();
}

void frmResistivita::cmdExit_Click()
{
    CloseWindow();
}

void frmResistivita::cmdElenco_Click()
{
    try {
        const QString caption = cmdElenco->text();
        if (caption == kCaptionDelete)
            DeleteMaterial();
        else if (caption == kCaptionAdd)
            AddMaterial();
    } catch (const std::exception& e) {
        LogFailure(QStringLiteral("cmdElenco_Click"), DescribeException(e));
    }
}

void frmResistivita::DeleteMaterial()
{
    const int selected = cboResistivita->currentIndex();
    if (selected < 0) {
        Platform().MsgBox(QStringLiteral("Selezionare prima il materiale da cancellare"),
                          kMsgInformation, QStringLiteral("Selezione"));
        return;
    }
    if (Platform().MsgBox(QStringLiteral("Sei sicuro di eliminare il materiale selezionato?"),
                          kMsgConfirm, QStringLiteral("Conferma")) == kAnswerNo)
        return;

    RequireUsable(aMaterials);
    const auto position = static_cast<std::size_t>(selected);
    if (position >= aMaterials.size())
        throw Failure(QStringLiteral("nessun materiale alla posizione ") + IntToText(selected));
    if (aMaterials.size() == 1)
        throw Failure(QStringLiteral("l'ultimo materiale della lista non può essere eliminato"));

    // The rows are copied in order into a new table, the selected one left out.
    MaterialTable rebuilt;
    rebuilt.reserve(aMaterials.size() - 1);
    for (std::size_t i = 0; i < aMaterials.size(); ++i) {
        if (i != position)
            rebuilt.push_back(aMaterials[i]);
    }
    aMaterials = std::move(rebuilt);
    RiempiCombo(aMaterials);
    bChanged = true;
}

void frmResistivita::AddMaterial()
{
    const QString resistivity = txtResistivita->text();
    if (resistivity.isEmpty()) {
        Platform().MsgBox(QStringLiteral("Resistività non inserita"), kMsgMissingInput,
                          QStringLiteral("Dato mancante"));
        return;
    }

    QString name;
    for (;;) {
        name = Platform().InputBox(QStringLiteral("Inserisci il nome del materiale"),
                                   QStringLiteral("Nuovo Materiale"));
        if (name.isEmpty()) {
            Platform().MsgBox(QStringLiteral("Nome materiale non inserito,\ril materiale non "
                                             "verrà inserito nella lista"),
                              kMsgOkOnly);
            return;
        }
        // A number would be taken for a value, not for a name.
        if (!IsNumber(name))
            break;
        Platform().MsgBox(QStringLiteral("Il nome del materiale non può essere, reinserire"),
                          kMsgOkOnly);
    }

    RequireUsable(aMaterials);
    // The typed resistivity goes in as it stands; the list shows it after the next refill.
    MaterialTable grown = aMaterials;
    grown.push_back({name, resistivity});
    aMaterials = std::move(grown);
    bChanged = true;
}

} // namespace sverzo
