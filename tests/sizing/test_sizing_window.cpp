// The wire-sizing window driven as the user drives it: opened from the main window's
// menu, a gauge picked, length and temperature typed, Calc., the results against the
// logic library, "Usa" into the main window, the keys, every refused input, the layout
// and the chart.

#include "Controls.h"
#include "LayoutCheck.h"
#include "WindowFixture.h"
#include "app/frmMain.h"
#include "calc/Transformer.h"
#include "calc/WireGauge.h"
#include "calc/WireSizing.h"
#include "common/AppState.h"
#include "common/NumberConv.h"
#include "common/Platform.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/FormDialog.h"
#include "sizing/HeatingChart.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace sverzo;
using sverzo::test::Control;
using sverzo::test::WindowFixture;

namespace {

const QString kComma = QStringLiteral(",");
constexpr int kMsgWarning = 48;

// A result as the window must show it, worked out here from the library alone.
QString Expected(double value, int places)
{
    return DoubleToText(RoundHalfEven(value, places), kComma);
}

// The window's controls, found by the names its layout table gives them.
struct SizingUi {
    FormDialog* window;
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

SizingUi UiOf(QDialog& dialog)
{
    SizingUi ui{};
    ui.window = dynamic_cast<FormDialog*>(&dialog);
    if (ui.window == nullptr)
        qFatal("the wire-sizing window is no FormDialog");
    ui.lblLega = Control<QLabel>(dialog, "lblLega");
    ui.cboLega = Control<QComboBox>(dialog, "cboLega");
    ui.lblCalibro = Control<QLabel>(dialog, "lblCalibro");
    ui.cboCalibro = Control<QComboBox>(dialog, "cboCalibro");
    ui.lblDiametro = Control<QLabel>(dialog, "lblDiametro");
    ui.txtDiametro = Control<QLineEdit>(dialog, "txtDiametro");
    ui.lblMm = Control<QLabel>(dialog, "lblMm");
    ui.lblLunghezza = Control<QLabel>(dialog, "lblLunghezza");
    ui.txtLunghezza = Control<QLineEdit>(dialog, "txtLunghezza");
    ui.lblCm = Control<QLabel>(dialog, "lblCm");
    ui.lblTempFilo = Control<QLabel>(dialog, "lblTempFilo");
    ui.txtTempFilo = Control<QLineEdit>(dialog, "txtTempFilo");
    ui.lblGradiFilo = Control<QLabel>(dialog, "lblGradiFilo");
    ui.lblTempAmb = Control<QLabel>(dialog, "lblTempAmb");
    ui.txtTempAmb = Control<QLineEdit>(dialog, "txtTempAmb");
    ui.lblGradiAmb = Control<QLabel>(dialog, "lblGradiAmb");
    ui.frRisultati = Control<QGroupBox>(dialog, "frRisultati");
    ui.lblCorrente = Control<QLabel>(dialog, "lblCorrente");
    ui.txtCorrente = Control<QLineEdit>(dialog, "txtCorrente");
    ui.lblA = Control<QLabel>(dialog, "lblA");
    ui.lblResCaldo = Control<QLabel>(dialog, "lblResCaldo");
    ui.txtResCaldo = Control<QLineEdit>(dialog, "txtResCaldo");
    ui.lblOhm = Control<QLabel>(dialog, "lblOhm");
    ui.lblTensione = Control<QLabel>(dialog, "lblTensione");
    ui.txtTensione = Control<QLineEdit>(dialog, "txtTensione");
    ui.lblV = Control<QLabel>(dialog, "lblV");
    ui.lblPotenza = Control<QLabel>(dialog, "lblPotenza");
    ui.txtPotenza = Control<QLineEdit>(dialog, "txtPotenza");
    ui.lblW = Control<QLabel>(dialog, "lblW");
    ui.lblPotCm = Control<QLabel>(dialog, "lblPotCm");
    ui.txtPotCm = Control<QLineEdit>(dialog, "txtPotCm");
    ui.lblWcm = Control<QLabel>(dialog, "lblWcm");
    ui.lblTipico = Control<QLabel>(dialog, "lblTipico");
    ui.lblTrasf = Control<QLabel>(dialog, "lblTrasf");
    ui.txtTrasf = Control<QLineEdit>(dialog, "txtTrasf");
    ui.lblAvviso = Control<QLabel>(dialog, "lblAvviso");
    ui.picGrafico = Control<HeatingChart>(dialog, "picGrafico");
    ui.cmdCalc = Control<QPushButton>(dialog, "cmdCalc");
    ui.cmdUsa = Control<QPushButton>(dialog, "cmdUsa");
    ui.cmdExit = Control<QPushButton>(dialog, "cmdExit");
    return ui;
}

} // namespace

class TestSizingWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> f_;
    std::unique_ptr<frmMain> main_;

    frmMain& Start(const QString& decimals = QStringLiteral("2"),
                   const QString& writeLog = QStringLiteral("0"))
    {
        f_->WriteDataFile(test::DataFileText(writeLog, decimals));
        main_ = std::make_unique<frmMain>();
        main_->show();
        return *main_;
    }

    // Opens the window from the menu and runs `drive` on it while it is open.
    void Open(const std::function<void(const SizingUi&)>& drive)
    {
        bool reached = false;
        f_->fake.modalScripts.push_back([&](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmDimensionamento"));
            QVERIFY(dialog.isModal());
            reached = true;
            drive(UiOf(dialog));
        });
        Control<QAction>(*main_, "mnuDimensionamento")->trigger();
        QVERIFY(reached);
    }

    // Picks an entry of a drop-down list the way a user does: open it, go to the entry,
    // press Enter.
    static void Pick(QComboBox* list, const QString& entry)
    {
        const int row = list->findText(entry);
        QVERIFY2(row >= 0, qPrintable(entry));
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        view->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentText(), entry);
    }

    // Replaces a field's text by typing, as after a click that selects it.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    static QStringList Results(const SizingUi& w)
    {
        return {w.txtCorrente->text(), w.txtResCaldo->text(),
                w.txtTensione->text(), w.txtPotenza->text(),
                w.txtPotCm->text(),    w.txtTrasf->text(),
                w.lblAvviso->text(),   w.picGrafico->accessibleDescription()};
    }

private slots:
    void init()
    {
        f_ = std::make_unique<WindowFixture>(",");
        f_->fake.groupSeparator = QStringLiteral(".");
    }

    void cleanup()
    {
        main_.reset();
        const QString unexpected = f_->Unexpected();
        f_.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    // ---- opening ---------------------------------------------------------------

    void nothingOfTheWindowExistsUntilItsEntryIsChosen()
    {
        Start();
        QVERIFY(main_->findChildren<QDialog*>().isEmpty());
        QVERIFY(main_->findChildren<HeatingChart*>().isEmpty());
        QVERIFY(!main_->findChild<QWidget*>(QStringLiteral("picGrafico")));
        QPointer<QDialog> seen;
        Open([&](const SizingUi& w) { seen = w.window; });
        QCOMPARE(f_->fake.modalShown, std::vector<QString>{QStringLiteral("frmDimensionamento")});
        // Gone again once closed.
        QVERIFY(seen.isNull());
        QVERIFY(main_->findChildren<HeatingChart*>().isEmpty());
        QVERIFY(!main_->findChild<QWidget*>(QStringLiteral("picGrafico")));
    }

    void opensWithItsCaptionsListsAndDefaults()
    {
        Start();
        Open([](const SizingUi& w) {
            QCOMPARE(w.window->windowTitle(), QStringLiteral("Dimensionamento filo"));
            QCOMPARE(w.window->windowIcon().pixmap(32).toImage(),
                     ProgramIcon().pixmap(32).toImage());
            QCOMPARE(w.window->minimumSize(), w.window->maximumSize());
            QVERIFY(!(w.window->windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(!(w.window->windowFlags() & Qt::WindowMinimizeButtonHint));

            QCOMPARE(w.cboLega->count(), 4);
            QCOMPARE(w.cboLega->currentText(), QStringLiteral("NiCr 80/20"));
            QCOMPARE(w.cboLega->itemText(3), QStringLiteral("Inox AISI 304"));
            QCOMPARE(w.cboCalibro->count(), 63);
            QCOMPARE(w.cboCalibro->currentText(), QStringLiteral("mm"));
            QCOMPARE(w.cboCalibro->itemText(1), QStringLiteral("AWG 10"));
            QCOMPARE(w.cboCalibro->itemText(31), QStringLiteral("AWG 40"));
            QCOMPARE(w.cboCalibro->itemText(32), QStringLiteral("SWG 10"));
            QCOMPARE(w.cboCalibro->itemText(62), QStringLiteral("SWG 40"));

            QCOMPARE(w.txtTempAmb->text(), QStringLiteral("20"));
            for (QLineEdit* f : {w.txtDiametro, w.txtLunghezza, w.txtTempFilo})
                QVERIFY(f->text().isEmpty());
            for (QLineEdit* f : {w.txtCorrente, w.txtResCaldo, w.txtTensione, w.txtPotenza,
                                 w.txtPotCm, w.txtTrasf}) {
                QVERIFY(f->text().isEmpty());
                QVERIFY(f->isReadOnly());
            }
            QVERIFY(!w.cmdUsa->isEnabled());
            QCOMPARE(w.lblTipico->text(), QStringLiteral("tipico 0,16–0,59 W/cm"));
            QVERIFY(!w.picGrafico->HasCurve());
        });
    }

    void everyFieldIsNamedByItsLabel()
    {
        Start();
        Open([](const SizingUi& w) {
            const QList<QPair<QLabel*, QWidget*>> pairs = {
                {w.lblLega, w.cboLega},         {w.lblCalibro, w.cboCalibro},
                {w.lblDiametro, w.txtDiametro}, {w.lblLunghezza, w.txtLunghezza},
                {w.lblTempFilo, w.txtTempFilo}, {w.lblTempAmb, w.txtTempAmb},
                {w.lblCorrente, w.txtCorrente}, {w.lblResCaldo, w.txtResCaldo},
                {w.lblTensione, w.txtTensione}, {w.lblPotenza, w.txtPotenza},
                {w.lblPotCm, w.txtPotCm},       {w.lblTrasf, w.txtTrasf},
            };
            const QStringList captions = {"Lega",
                                          "Calibro",
                                          "Diametro",
                                          "Lunghezza",
                                          "Temperatura filo",
                                          "Temperatura ambiente",
                                          "Corrente",
                                          "Resistenza a caldo",
                                          "Tensione",
                                          "Potenza",
                                          "Potenza per cm",
                                          "Trasformatore consigliato"};
            for (qsizetype i = 0; i < pairs.size(); ++i) {
                const auto& [label, field] = pairs[i];
                QCOMPARE(label->text(), captions[i]);
                QCOMPARE(label->buddy(), field);
                QCOMPARE(field->accessibleName(), captions[i]);
                // A drop-down list tells its entry under its name; a text box its label.
                if (qobject_cast<QLineEdit*>(field)) {
                    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(field);
                    QVERIFY(access);
                    QCOMPARE(access->text(QAccessible::Name), captions[i]);
                }
            }
            QCOMPARE(w.lblMm->text(), QStringLiteral("mm"));
            QCOMPARE(w.lblCm->text(), QStringLiteral("cm"));
            QCOMPARE(w.lblGradiFilo->text(), QStringLiteral("°C"));
            QCOMPARE(w.lblOhm->text(), QStringLiteral("Ω"));
            QCOMPARE(w.lblWcm->text(), QStringLiteral("W/cm"));
        });
    }

    // ---- the user's case, into the main window ------------------------------------

    void swg26SizedAndUsedInTheMainWindow_data()
    {
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<int>("places");
        QTest::newRow("2 places") << "2" << 2;
        QTest::newRow("0 places") << "0" << 0;
        QTest::newRow("4 places") << "4" << 4;
    }

    void swg26SizedAndUsedInTheMainWindow()
    {
        QFETCH(QString, decimals);
        QFETCH(int, places);
        Start(decimals);
        Control<QLineEdit>(*main_, "txtVTrasf")->setText(QStringLiteral("vecchio"));
        QString handedR, handedP;
        Open([&](const SizingUi& w) {
            Pick(w.cboCalibro, QStringLiteral("SWG 26"));
            QCOMPARE(w.txtDiametro->text(), QStringLiteral("0,457"));
            QCOMPARE(w.cboCalibro->currentText(), QStringLiteral("SWG 26"));
            Type(w.txtLunghezza, QStringLiteral("100"));
            Type(w.txtTempFilo, QStringLiteral("300"));
            QTest::mouseClick(w.cmdCalc, Qt::LeftButton);
            QVERIFY(f_->fake.msgBoxes.empty());

            const WireCase wire{0, 0.457, 100, 300, 20};
            const SizingResult r = SizeWire(wire);
            QCOMPARE(w.txtCorrente->text(), Expected(r.current, places));
            QCOMPARE(w.txtResCaldo->text(), Expected(r.hotResistance, places));
            QCOMPARE(w.txtTensione->text(), Expected(r.voltage, places));
            QCOMPARE(w.txtPotenza->text(), Expected(r.power, places));
            QCOMPARE(w.txtPotCm->text(), Expected(r.powerPerCm, places));
            QCOMPARE(w.txtTrasf->text(), QStringLiteral("15 V, 50 VA"));
            QCOMPARE(w.txtTrasf->text(), TransformerText(ChooseTransformer(r.voltage, r.current)));
            QVERIFY(w.lblAvviso->text().isEmpty());
            QVERIFY(w.picGrafico->HasCurve());
            QVERIFY2(w.picGrafico->accessibleDescription().contains(
                         QStringLiteral("punto calcolato: %1 A a 300 °C")
                             .arg(Expected(r.current, places))),
                     qPrintable(w.picGrafico->accessibleDescription()));
            QVERIFY(w.cmdUsa->isEnabled());
            handedR = w.txtResCaldo->text();
            handedP = w.txtPotenza->text();
            QTest::mouseClick(w.cmdUsa, Qt::LeftButton);
            QVERIFY(!w.window->isVisible());
        });
        // The main window got both figures as shown and ran its own calculation on them.
        QCOMPARE(Control<QLineEdit>(*main_, "txtRMis")->text(), handedR);
        QCOMPARE(Control<QLineEdit>(*main_, "txtP")->text(), handedP);
        const double rr = TextToDouble(handedR, {kComma, QString()});
        const double pp = TextToDouble(handedP, {kComma, QString()});
        QCOMPARE(Control<QLineEdit>(*main_, "txtVTrasf")->text(),
                 Expected(std::sqrt(pp * rr), places));
        QCOMPARE(Control<QLineEdit>(*main_, "txtITrasf")->text(),
                 Expected(std::sqrt(pp / rr), places));
        QVERIFY(f_->fake.msgBoxes.empty());
    }

    void exitHandsNothingOver()
    {
        Start();
        Open([&](const SizingUi& w) {
            Pick(w.cboCalibro, QStringLiteral("AWG 24"));
            Type(w.txtLunghezza, QStringLiteral("80"));
            Type(w.txtTempFilo, QStringLiteral("250"));
            QTest::mouseClick(w.cmdCalc, Qt::LeftButton);
            QVERIFY(!w.txtCorrente->text().isEmpty());
            QTest::mouseClick(w.cmdExit, Qt::LeftButton);
            QVERIFY(!w.window->isVisible());
        });
        QVERIFY(Control<QLineEdit>(*main_, "txtRMis")->text().isEmpty());
        QVERIFY(Control<QLineEdit>(*main_, "txtP")->text().isEmpty());
    }

    // ---- gauges and diameter ---------------------------------------------------------

    void aGaugeWritesItsDiameterAndTypingGoesBackToMm_data()
    {
        QTest::addColumn<QString>("gauge");
        QTest::addColumn<QString>("diameter");
        QTest::newRow("AWG 10") << "AWG 10"
                                << "2,588";
        QTest::newRow("AWG 36") << "AWG 36"
                                << "0,127";
        QTest::newRow("AWG 40 drops its trailing zero") << "AWG 40"
                                                        << "0,08";
        QTest::newRow("SWG 10") << "SWG 10"
                                << "3,251";
        QTest::newRow("SWG 27 rounds up") << "SWG 27"
                                          << "0,417";
        QTest::newRow("SWG 40") << "SWG 40"
                                << "0,122";
    }

    void aGaugeWritesItsDiameterAndTypingGoesBackToMm()
    {
        QFETCH(QString, gauge);
        QFETCH(QString, diameter);
        Start();
        Open([&](const SizingUi& w) {
            Type(w.txtDiametro, QStringLiteral("9"));
            Pick(w.cboCalibro, gauge);
            QCOMPARE(w.txtDiametro->text(), diameter);
            // Choosing "mm" keeps the diameter; typing one digit more sets "mm" back.
            Pick(w.cboCalibro, QStringLiteral("mm"));
            QCOMPARE(w.txtDiametro->text(), diameter);
            Pick(w.cboCalibro, gauge);
            w.txtDiametro->setFocus();
            w.txtDiametro->end(false);
            QTest::keyClicks(w.txtDiametro, QStringLiteral("1"));
            QCOMPARE(w.txtDiametro->text(), diameter + QStringLiteral("1"));
            QCOMPARE(w.cboCalibro->currentText(), QStringLiteral("mm"));
        });
    }

    // ---- keys --------------------------------------------------------------------------

    void enterCalculatesFromAnyControlAndEscapeDoesNothing()
    {
        Start();
        Open([&](const SizingUi& w) {
            Type(w.txtDiametro, QStringLiteral("0.5")); // a full stop enters the comma
            QCOMPARE(w.txtDiametro->text(), QStringLiteral("0,5"));
            Type(w.txtLunghezza, QStringLiteral("60"));
            Type(w.txtTempFilo, QStringLiteral("350"));
            QTest::keyClick(w.txtTempFilo, Qt::Key_Return);
            const QString first = w.txtCorrente->text();
            QVERIFY(!first.isEmpty());

            QTest::keyClick(w.txtTempFilo, Qt::Key_Escape);
            QVERIFY(w.window->isVisible());

            // With the focus on Exit, Enter still calculates and does not close.
            Type(w.txtTempFilo, QStringLiteral("450"));
            w.cmdExit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.cmdExit, Qt::Key_Enter);
            QVERIFY(w.window->isVisible());
            QVERIFY(w.txtCorrente->text() != first);
            const SizingResult r = SizeWire({0, 0.5, 60, 450, 20});
            QCOMPARE(w.txtCorrente->text(), Expected(r.current, 2));

            // From a drop-down list as well.
            Pick(w.cboLega, QStringLiteral("NiCr 60/15"));
            QTest::keyClick(w.cboLega, Qt::Key_Return);
            QCOMPARE(w.txtCorrente->text(), Expected(SizeWire({1, 0.5, 60, 450, 20}).current, 2));
            QVERIFY(f_->fake.msgBoxes.empty());
        });
    }

    // ---- refused input -----------------------------------------------------------------

    void badInputIsToldAndChangesNothing_data()
    {
        QTest::addColumn<QString>("alloy");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("ambient");
        QTest::addColumn<QString>("message");
        QTest::newRow("no diameter") << "NiCr 80/20"
                                     << ""
                                     << ""
                                     << ""
                                     << "20"
                                     << "Attenzione, diametro filo non inserito.";
        QTest::newRow("no length") << "NiCr 80/20"
                                   << "0,5"
                                   << ""
                                   << "300"
                                   << "20"
                                   << "Attenzione, lunghezza filo non inserita.";
        QTest::newRow("no wire temperature") << "NiCr 80/20"
                                             << "0,5"
                                             << "80"
                                             << ""
                                             << "20"
                                             << "Attenzione, temperatura filo non inserita.";
        QTest::newRow("no number") << "NiCr 80/20"
                                   << "0,5,1"
                                   << "80"
                                   << "300"
                                   << "20"
                                   << "Attenzione, il diametro non è un numero.";
        QTest::newRow("zero length") << "NiCr 80/20"
                                     << "0,5"
                                     << "0"
                                     << "300"
                                     << "20"
                                     << "Attenzione, la lunghezza deve essere maggiore di zero.";
        QTest::newRow("not above ambient")
            << "NiCr 80/20"
            << "0,5"
            << "80"
            << "20"
            << "20"
            << "Attenzione, la temperatura del filo deve superare quella ambiente.";
        QTest::newRow("above FeCrAl") << "FeCrAl"
                                      << "0,5"
                                      << "80"
                                      << "1350"
                                      << "20"
                                      << "Temperatura oltre il massimo della lega (1300 °C).";
        QTest::newRow("above NiCr 80/20") << "NiCr 80/20"
                                          << "0,5"
                                          << "80"
                                          << "1200"
                                          << "20"
                                          << "Temperatura oltre il massimo della lega (1175 °C).";
    }

    void badInputIsToldAndChangesNothing()
    {
        QFETCH(QString, alloy);
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, wire);
        QFETCH(QString, ambient);
        QFETCH(QString, message);
        Start();
        Open([&](const SizingUi& w) {
            // A good calculation first, so that there is something to keep.
            Type(w.txtDiametro, QStringLiteral("0,3"));
            Type(w.txtLunghezza, QStringLiteral("70"));
            Type(w.txtTempFilo, QStringLiteral("280"));
            QTest::mouseClick(w.cmdCalc, Qt::LeftButton);
            const QStringList before = Results(w);
            QVERIFY(!before.front().isEmpty());

            Pick(w.cboLega, alloy);
            w.txtDiametro->setText(diameter);
            w.txtLunghezza->setText(length);
            w.txtTempFilo->setText(wire);
            w.txtTempAmb->setText(ambient);
            QTest::mouseClick(w.cmdCalc, Qt::LeftButton);
            QCOMPARE(f_->fake.msgBoxes.size(), std::size_t(1));
            QCOMPARE(f_->fake.msgBoxes[0].prompt, message);
            QCOMPARE(f_->fake.msgBoxes[0].style, kMsgWarning);
            QVERIFY(f_->fake.msgBoxes[0].title.isEmpty());
            QCOMPARE(Results(w), before);
            QVERIFY(w.cmdUsa->isEnabled());
            QVERIFY(w.window->isVisible());
        });
    }

    void aSizeNoDoubleCarriesIsToldAndLogged()
    {
        Start(QStringLiteral("2"), QStringLiteral("1"));
        Open([&](const SizingUi& w) {
            // Pasted, not typed: the key filter lets no letter E through.
            w.txtDiametro->setText(QStringLiteral("1E-200"));
            Type(w.txtLunghezza, QStringLiteral("80"));
            Type(w.txtTempFilo, QStringLiteral("300"));
            QTest::mouseClick(w.cmdCalc, Qt::LeftButton);
            QCOMPARE(f_->fake.msgBoxes.size(), std::size_t(1));
            QCOMPARE(f_->fake.msgBoxes[0].style, kMsgWarning);
            QVERIFY(!f_->fake.msgBoxes[0].prompt.isEmpty());
            QVERIFY(w.txtCorrente->text().isEmpty());
            QVERIFY(!w.cmdUsa->isEnabled());
        });
        QFile log(f_->logConfig.basePath + QStringLiteral(".log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString line = QString::fromLocal8Bit(log.readAll());
        QVERIFY2(line.contains(QStringLiteral("Errore nel cmdCalc_Click di frmDimensionamento, ") +
                               f_->fake.msgBoxes[0].prompt),
                 qPrintable(line));
    }

    void aWireBeyond48VoltsIsToldToBeShortened()
    {
        Start();
        Open([&](const SizingUi& w) {
            Pick(w.cboLega, QStringLiteral("FeCrAl"));
            Type(w.txtDiametro, QStringLiteral("0,5"));
            Type(w.txtLunghezza, QStringLiteral("250"));
            Type(w.txtTempFilo, QStringLiteral("450"));
            QTest::mouseClick(w.cmdCalc, Qt::LeftButton);
            QVERIFY(SizeWire({2, 0.5, 250, 450, 20}).voltage > 48);
            QCOMPARE(w.txtTrasf->text(), QStringLiteral("oltre 48 V"));
            QVERIFY(w.lblAvviso->text().contains(QStringLiteral("48 V")));
            QVERIFY(!w.lblAvviso->visibleRegion().isEmpty());
            // A shorter wire clears the warning.
            Type(w.txtLunghezza, QStringLiteral("100"));
            QTest::mouseClick(w.cmdCalc, Qt::LeftButton);
            const SizingResult shorter = SizeWire({2, 0.5, 100, 450, 20});
            QCOMPARE(w.txtTrasf->text(), QStringLiteral("24 V, 120 VA"));
            QCOMPARE(w.txtTrasf->text(),
                     TransformerText(ChooseTransformer(shorter.voltage, shorter.current)));
            QVERIFY(w.lblAvviso->text().isEmpty());
        });
    }

    // ---- layout --------------------------------------------------------------------------

    void layoutShowsEverything_data() { test::AddFontRows(); }

    // Every caption whole, nothing over anything else and everything inside the window,
    // with the longest warning and transformer text on show; a wider font grows the whole
    // window instead.
    void layoutShowsEverything()
    {
        QFETCH(bool, wideFont);
        test::WideFontScope font(wideFont);
        Start();
        Open([&](const SizingUi& w) {
            if (wideFont)
                QVERIFY2(w.window->LayoutFactor() > 1.2,
                         qPrintable(QString::number(w.window->LayoutFactor())));
            SVERZO_VERIFY_LAYOUT(*w.window);
            w.lblAvviso->setText(TransformerWarning(ChooseTransformer(100, 1)));
            w.txtTrasf->setText(TransformerText(ChooseTransformer(48, 1e6)));
            SVERZO_VERIFY_LAYOUT(*w.window);
        });
    }

    // ---- chart ---------------------------------------------------------------------------

    void chartStepsAreRound_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("parts");
        QTest::addColumn<double>("step");
        QTest::newRow("2.14 A in 5") << 2.14 << 5 << 0.5;
        QTest::newRow("0.9 A in 5") << 0.9 << 5 << 0.2;
        QTest::newRow("10 A in 5") << 10.0 << 5 << 2.0;
        QTest::newRow("3 A in 5") << 3.0 << 5 << 1.0;
        QTest::newRow("580 C in 6") << 580.0 << 6 << 100.0;
        QTest::newRow("1155 C in 6") << 1155.0 << 6 << 200.0;
        QTest::newRow("1265 C in 6") << 1265.0 << 6 << 250.0;
        QTest::newRow("nothing") << 0.0 << 5 << 1.0;
    }

    void chartStepsAreRound()
    {
        QFETCH(double, span);
        QFETCH(int, parts);
        QFETCH(double, step);
        QCOMPARE(HeatingChart::NiceStep(span, parts), step);
    }

    void chartMarksThePointWhereTheDescriptionSays()
    {
        Start();
        Open([&](const SizingUi& w) {
            Pick(w.cboLega, QStringLiteral("Inox AISI 304"));
            Type(w.txtDiametro, QStringLiteral("0,3"));
            Type(w.txtLunghezza, QStringLiteral("50"));
            Type(w.txtTempFilo, QStringLiteral("400"));
            Type(w.txtTempAmb, QStringLiteral("25"));
            QTest::mouseClick(w.cmdCalc, Qt::LeftButton);
            HeatingChart& chart = *w.picGrafico;
            const SizingResult r = SizeWire({3, 0.3, 50, 400, 25});
            // Axes on half steps around the curve, ambient 25 C to the top 600 C, with
            // room above the top.
            QCOMPARE(chart.CelsiusStep(), 100.0);
            QCOMPARE(chart.CelsiusMin(), 0.0);
            QCOMPARE(chart.CelsiusMax(), 650.0);
            QVERIFY(chart.CurrentMax() >= HeatingCurve({3, 0.3, 50, 400, 25}, 60).back().currentA);
            QCOMPARE(chart.accessibleDescription(),
                     QStringLiteral("Temperatura del filo in funzione della corrente, da 25 a "
                                    "600 °C; punto calcolato: %1 A a 400 °C.")
                         .arg(Expected(r.current, 2)));
            const QImage image = chart.grab().toImage();
            if (qEnvironmentVariableIsSet("SVERZO_EXPECT_DENSE"))
                QCOMPARE(image.devicePixelRatio(), 2.0);
            const QPointF at = chart.Map({r.current, 400}) * image.devicePixelRatio();
            QCOMPARE(image.pixelColor(at.toPoint()), HeatingChart::PointColor());
            // The curve passes through the point: the mark sits inside the plot.
            QVERIFY(chart.PlotArea().contains(chart.Map({r.current, 400})));
        });
    }
};

QTEST_MAIN(TestSizingWindow)
#include "test_sizing_window.moc"
