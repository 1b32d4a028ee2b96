// Editing the material list in the wire-resistance window: deletion, addition, the save
// question before a mode switch, the save on closing, and the table kept between openings.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WireFixture.h"
#include "common/AppState.h"

using namespace sverzo;
using namespace sverzo::test;

namespace {

const QString kSaving = QStringLiteral("Salvataggio configurazione");
const QString kSaveQuestion =
    QStringLiteral("Sono stati effettuati dei cambiamenti nei materiali\rSalvare?");
const QString kEditLogPrefix = QStringLiteral("Errore nel cmdElenco_Click di frmResistività, ");
const QString kRefusedName = QStringLiteral("Il nome del materiale non può essere, reinserire");

// Switches to typed mode and adds the resistivity under the name the input box answers.
void AddMaterial(frmResistivita& w, FakePlatform& fake, const QString& resistivity,
                 const QString& name)
{
    if (w.chkElenco->isChecked())
        w.chkElenco->click();
    w.txtResistivita->setText(resistivity);
    fake.inputBoxAnswers.push_back(name);
    w.cmdElenco->click();
}

int Count(const QStringList& lines, const QString& text)
{
    return static_cast<int>(lines.count(text));
}

QStringList Prompts(const FakePlatform& fake)
{
    QStringList prompts;
    for (const RecordedMsgBox& box : fake.msgBoxes)
        prompts << box.prompt;
    return prompts;
}

} // namespace

class TestWireEditing : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f_.SetUp();
        f_.WriteDataFile(ThreeMaterials());
    }
    void cleanup()
    {
        QVERIFY2(f_.fake->unexpected.empty(),
                 qPrintable(QStringList(f_.fake->unexpected.begin(), f_.fake->unexpected.end())
                                .join(QStringLiteral("; "))));
        f_.TearDown();
    }

    // ---- Deletion ----

    void deletionRemovesExactlyTheSelectedRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first") << 0 << QStringList{"Ni.Cr", "FeCrAl"};
        QTest::newRow("middle") << 1 << QStringList{"NiCr_80_20", "FeCrAl"};
        QTest::newRow("last") << 2 << QStringList{"NiCr_80_20", "Ni.Cr"};
    }

    void deletionRemovesExactlyTheSelectedRow()
    {
        QFETCH(int, row);
        QFETCH(QStringList, left);
        f_.Open([&](frmResistivita& w) {
            const MaterialTable before = w.aMaterials;
            w.cboResistivita->setCurrentIndex(row);
            f_.fake->msgBoxAnswers.push_back(kAnswerYes);
            w.cmdElenco->click();
            QCOMPARE(Names(w.aMaterials), left);
            // The rows keep their values and their order.
            for (const MaterialRow& kept : w.aMaterials)
                QVERIFY(std::find(before.begin(), before.end(), kept) != before.end());
            QCOMPARE(w.cboResistivita->count(), 2);
            QCOMPARE(w.cboResistivita->currentIndex(), -1);
            QCOMPARE(w.cboResistivita->currentText(), QString());
            QVERIFY(w.bChanged);
        });
        QCOMPARE(f_.fake->msgBoxes.size(), std::size_t{1});
        QCOMPARE(f_.fake->msgBoxes[0].prompt,
                 QStringLiteral("Sei sicuro di eliminare il materiale selezionato?"));
        QCOMPARE(f_.fake->msgBoxes[0].style, 68);
        QCOMPARE(f_.fake->msgBoxes[0].title, QStringLiteral("Conferma"));
    }

    void noToTheConfirmationChangesNothing()
    {
        f_.Open([&](frmResistivita& w) {
            const MaterialTable before = w.aMaterials;
            w.cboResistivita->setCurrentIndex(1);
            f_.fake->msgBoxAnswers.push_back(kAnswerNo);
            w.cmdElenco->click();
            QCOMPARE(w.aMaterials, before);
            QCOMPARE(w.cboResistivita->count(), 3);
            QCOMPARE(w.cboResistivita->currentIndex(), 1);
            QVERIFY(!w.bChanged);
        });
        QVERIFY(!Prompts(*f_.fake).contains(kSaveQuestion));
        QCOMPARE(Count(f_.LogLines(), kSaving), 0);
    }

    void deletionWithNothingSelected()
    {
        f_.Open([&](frmResistivita& w) {
            w.cmdElenco->click();
            QCOMPARE(w.aMaterials.size(), std::size_t{3});
            QCOMPARE(w.cboResistivita->count(), 3);
            QVERIFY(!w.bChanged);
        });
        QCOMPARE(f_.fake->msgBoxes.size(), std::size_t{1});
        QCOMPARE(f_.fake->msgBoxes[0].prompt,
                 QStringLiteral("Selezionare prima il materiale da cancellare"));
        QCOMPARE(f_.fake->msgBoxes[0].style, 64);
        QCOMPARE(f_.fake->msgBoxes[0].title, QStringLiteral("Selezione"));
    }

    void deletingTheOnlyMaterialFails()
    {
        f_.WriteDataFile({{QStringLiteral("Solo"), QStringLiteral("0.000001")}});
        const QByteArray file = f_.DataFileBytes();
        f_.Open([&](frmResistivita& w) {
            w.cboResistivita->setCurrentIndex(0);
            f_.fake->msgBoxAnswers.push_back(kAnswerYes);
            w.cmdElenco->click();
            QCOMPARE(Names(w.aMaterials), QStringList{"Solo"});
            QCOMPARE(ListEntries(w.cboResistivita), QStringList{"Solo"});
            QCOMPARE(w.cboResistivita->currentIndex(), 0);
            QVERIFY(!w.bChanged);
        });
        const QStringList log = f_.LogLines();
        QCOMPARE(log.size(), 1);
        QVERIFY2(log[0].startsWith(kEditLogPrefix) && log[0].size() > kEditLogPrefix.size(),
                 qPrintable(log[0]));
        QCOMPARE(f_.DataFileBytes(), file);
    }

    // ---- Addition ----

    void additionLeavesTheListUntilADeletionRefillsIt()
    {
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("0,0000017"), QStringLiteral("Rame"));
            QCOMPARE(Names(w.aMaterials), QStringList({"NiCr_80_20", "Ni.Cr", "FeCrAl", "Rame"}));
            QCOMPARE(w.aMaterials.back().resistivity, QStringLiteral("0,0000017"));
            QVERIFY(w.bChanged);
            QCOMPARE(w.cboResistivita->count(), 3);

            f_.fake->msgBoxAnswers.push_back(kAnswerNo); // the save question
            w.chkElenco->click();
            QVERIFY(w.bChanged);
            QCOMPARE(w.cboResistivita->count(), 3);
            w.cboResistivita->setCurrentIndex(0);
            f_.fake->msgBoxAnswers.push_back(kAnswerYes); // the confirmation
            w.cmdElenco->click();
            QCOMPARE(ListEntries(w.cboResistivita), QStringList({"Ni,Cr", "FeCrAl", "Rame"}));
            QCOMPARE(w.cboResistivita->currentIndex(), -1);
        });
        QCOMPARE(f_.fake->inputBoxes.size(), std::size_t{1});
        QCOMPARE(f_.fake->inputBoxes[0].prompt, QStringLiteral("Inserisci il nome del materiale"));
        QCOMPARE(f_.fake->inputBoxes[0].title, QStringLiteral("Nuovo Materiale"));
        // Both changes went out in the one save on closing.
        QCOMPARE(Count(f_.LogLines(), kSaving), 1);
        const QByteArray file = f_.DataFileBytes();
        QVERIFY(file.contains("<Rame>0,0000017</Rame>"));
        QVERIFY(!file.contains("NiCr_80_20"));
        QVERIFY(file.contains("<Ni.Cr>"));
    }

    void noAtTheSwitchThenClosingSaves()
    {
        const QByteArray original = f_.DataFileBytes();
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("0,000002"), QStringLiteral("Kanthal"));
            f_.fake->msgBoxAnswers.push_back(kAnswerNo);
            w.chkElenco->click();
            QVERIFY(w.bChanged);
            QCOMPARE(f_.DataFileBytes(), original);
            // Asked again at the next switch while the changes are still unsaved.
            f_.fake->msgBoxAnswers.push_back(kAnswerNo);
            w.chkElenco->click();
            QCOMPARE(Count(Prompts(*f_.fake), kSaveQuestion), 2);
            QCOMPARE(f_.DataFileBytes(), original);
            QCOMPARE(Count(f_.LogLines(), kSaving), 0);
        });
        QVERIFY(!f_.wire->bChanged);
        QCOMPARE(Count(f_.LogLines(), kSaving), 1);
        QCOMPARE(Count(Prompts(*f_.fake), kSaveQuestion), 2);
        f_.Open([&](frmResistivita& w) {
            QCOMPARE(ListEntries(w.cboResistivita),
                     QStringList({"NiCr_80_20", "Ni,Cr", "FeCrAl", "Kanthal"}));
            QVERIFY(!w.bChanged);
        });
        const RecordedMsgBox& question = f_.fake->msgBoxes.front();
        QCOMPARE(question.prompt, kSaveQuestion);
        QCOMPARE(question.style, 4);
        QCOMPARE(question.title, QStringLiteral("Attenzione"));
    }

    void yesAtTheSwitchSaves_data()
    {
        QTest::addColumn<bool>("log");
        QTest::newRow("logging on") << true;
        QTest::newRow("logging off") << false;
    }

    void yesAtTheSwitchSaves()
    {
        QFETCH(bool, log);
        App().bLog = log;
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("0,000002"), QStringLiteral("Kanthal"));
            f_.fake->msgBoxAnswers.push_back(kAnswerYes);
            w.chkElenco->click();
            QVERIFY(!w.bChanged);
            QVERIFY(f_.DataFileBytes().contains("<Kanthal>0,000002</Kanthal>"));
            // Nothing changed since: no question at the next switch, no save on closing.
            w.chkElenco->click();
        });
        QCOMPARE(Count(Prompts(*f_.fake), kSaveQuestion), 1);
        QCOMPARE(f_.LogLines(), log ? QStringList{kSaving} : QStringList{});
    }

    void switchingWithoutChangesAsksNothing()
    {
        const QByteArray original = f_.DataFileBytes();
        f_.Open([&](frmResistivita& w) {
            w.chkElenco->click();
            w.chkElenco->click();
            w.cmdExit->click();
        });
        QVERIFY(f_.fake->msgBoxes.empty());
        // Closing without changes writes nothing either.
        QCOMPARE(f_.DataFileBytes(), original);
        QVERIFY(f_.LogLines().isEmpty());
    }

    void everyWayOfClosingSavesOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close box";
        QTest::newRow("Exit") << "Exit";
        QTest::newRow("after a calculation") << "calculation";
        QTest::newRow("after a failed calculation") << "failed calculation";
        QTest::newRow("platform returns with the window open") << "left open";
    }

    void everyWayOfClosingSavesOnce()
    {
        QFETCH(QString, how);
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("0,0000011"), QStringLiteral("Nuovo"));
            Type(w.txtLunghezza, QStringLiteral("100"));
            Type(w.txtDiametro, how == QStringLiteral("failed calculation")
                                    ? QStringLiteral("0")
                                    : QStringLiteral("0.5"));
            if (how == QStringLiteral("close box"))
                w.Dialog()->close();
            else if (how == QStringLiteral("Exit"))
                w.cmdExit->click();
            else if (how != QStringLiteral("left open"))
                w.cmdCalc->click();
            if (how != QStringLiteral("left open")) {
                // The closing itself saved, before the window went.
                QVERIFY(!w.Dialog()->isVisible());
                QCOMPARE(Count(f_.LogLines(), kSaving), 1);
            }
        });
        QVERIFY(!f_.wire->bChanged);
        QCOMPARE(Count(f_.LogLines(), kSaving), 1);
        QVERIFY(f_.DataFileBytes().contains("<Nuovo>0,0000011</Nuovo>"));
        QVERIFY(!Prompts(*f_.fake).contains(kSaveQuestion));
        QCOMPARE(f_.main->txtRMis->text(),
                 how == QStringLiteral("calculation") ? QStringLiteral("5,6") : QString());
    }

    void additionWithoutResistivity()
    {
        f_.Open([&](frmResistivita& w) {
            w.chkElenco->click();
            w.cmdElenco->click();
            QCOMPARE(w.aMaterials.size(), std::size_t{3});
            QVERIFY(!w.bChanged);
        });
        QVERIFY(f_.fake->inputBoxes.empty());
        QCOMPARE(f_.fake->msgBoxes.size(), std::size_t{1});
        QCOMPARE(f_.fake->msgBoxes[0].prompt, QStringLiteral("Resistività non inserita"));
        QCOMPARE(f_.fake->msgBoxes[0].style, 80);
        QCOMPARE(f_.fake->msgBoxes[0].title, QStringLiteral("Dato mancante"));
    }

    void emptyNameStopsTheAddition()
    {
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("0,000002"), QString());
            QCOMPARE(w.aMaterials.size(), std::size_t{3});
            QVERIFY(!w.bChanged);
        });
        QCOMPARE(f_.fake->inputBoxes.size(), std::size_t{1});
        QCOMPARE(f_.fake->msgBoxes.size(), std::size_t{1});
        QCOMPARE(f_.fake->msgBoxes[0].prompt,
                 QStringLiteral("Nome materiale non inserito,\ril materiale non verrà inserito "
                                "nella lista"));
        QCOMPARE(f_.fake->msgBoxes[0].style, 0);
        QCOMPARE(f_.fake->msgBoxes[0].title, QString());
        QCOMPARE(Count(f_.LogLines(), kSaving), 0);
    }

    void numericNamesAreAskedAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("digits") << "12";
        QTest::newRow("digits with spaces around") << " 12 ";
        QTest::newRow("decimal with the user's separator") << "1,5";
        QTest::newRow("negative") << "-3";
        QTest::newRow("grouped digits") << "1.000";
        QTest::newRow("exponent") << "2E3";
    }

    void numericNamesAreAskedAgain()
    {
        QFETCH(QString, name);
        f_.Open([&](frmResistivita& w) {
            w.chkElenco->click();
            w.txtResistivita->setText(QStringLiteral("0,000002"));
            f_.fake->inputBoxAnswers = {name, name, QStringLiteral("Valido")};
            w.cmdElenco->click();
            QCOMPARE(Names(w.aMaterials), QStringList({"NiCr_80_20", "Ni.Cr", "FeCrAl", "Valido"}));
            QVERIFY(w.bChanged);
        });
        QCOMPARE(f_.fake->inputBoxes.size(), std::size_t{3});
        QCOMPARE(Prompts(*f_.fake), QStringList({kRefusedName, kRefusedName}));
        QCOMPARE(f_.fake->msgBoxes[0].style, 0);
        QCOMPARE(f_.fake->msgBoxes[0].title, QString());
    }

    void namesAreTakenAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("digits then letters") << "12abc";
        QTest::newRow("inner space") << "Filo nuovo";
        QTest::newRow("spaces around") << " Rame ";
        QTest::newRow("already in the list") << "FeCrAl";
        QTest::newRow("a decimal with the other separator") << "1.5.2";
    }

    void namesAreTakenAsTyped()
    {
        QFETCH(QString, name);
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("-"), name);
            QCOMPARE(w.aMaterials.size(), std::size_t{4});
            QCOMPARE(w.aMaterials.back().name, name);
            // The resistivity is not checked for being a number.
            QCOMPARE(w.aMaterials.back().resistivity, QStringLiteral("-"));
        });
        QVERIFY(f_.fake->msgBoxes.empty());
    }

    void nameTheFileCannotHoldIsLostAtSaving()
    {
        const QByteArray original = f_.DataFileBytes();
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("0,000002"), QStringLiteral("Filo nuovo"));
        });
        QVERIFY(!f_.wire->bChanged);
        QCOMPARE(f_.DataFileBytes(), original);
        const QStringList log = f_.LogLines();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0], kSaving);
        QVERIFY2(log[1].startsWith(QStringLiteral(" Error in SetArrayNode: ")) &&
                     log[1].endsWith(QStringLiteral("Pos: 3")),
                 qPrintable(log[1]));
        f_.Open([&](frmResistivita& w) {
            QCOMPARE(Names(w.aMaterials), QStringList({"NiCr_80_20", "Ni.Cr", "FeCrAl"}));
        });
    }

    void listedResistivityThatIsNotANumberFailsTheCalculation()
    {
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("-"), QStringLiteral("Strano"));
            f_.fake->msgBoxAnswers.push_back(kAnswerNo);
            w.chkElenco->click();
            w.cboResistivita->setCurrentIndex(0);
            f_.fake->msgBoxAnswers.push_back(kAnswerYes);
            w.cmdElenco->click();
            QCOMPARE(w.cboResistivita->itemText(2), QStringLiteral("Strano"));
            w.cboResistivita->setCurrentIndex(2);
            w.txtLunghezza->setText(QStringLiteral("100"));
            w.txtDiametro->setText(QStringLiteral("0,5"));
            w.cmdCalc->click();
            QVERIFY(!w.Dialog()->isVisible());
        });
        const QStringList log = f_.LogLines();
        QCOMPARE(log.size(), 2);
        QVERIFY2(
            log[0].startsWith(QStringLiteral("Errore nel cmdCalc_Click di frmResistività, ")) &&
                log[0].endsWith(QStringLiteral(" Pos: 0")),
            qPrintable(log[0]));
        QCOMPARE(log[1], kSaving);
        QVERIFY(f_.DataFileBytes().contains("<Strano>-</Strano>"));
    }

    // ---- The table between openings ----

    void tableKeptWhenTheFileIsGone()
    {
        MaterialTable first;
        f_.Open([&](frmResistivita& w) { first = w.aMaterials; });
        QCOMPARE(first.size(), std::size_t{3});
        QVERIFY(QFile::remove(f_.DataFilePath()));
        f_.Open([&](frmResistivita& w) {
            QCOMPARE(f_.fake->msgBoxes.size(), std::size_t{1});
            QCOMPARE(w.aMaterials, first);
            QCOMPARE(w.cboResistivita->count(), 0);
            // The editing works on the kept table; its save then fails without a file.
            AddMaterial(w, *f_.fake, QStringLiteral("0,000002"), QStringLiteral("Kanthal"));
            QCOMPARE(w.aMaterials.size(), std::size_t{4});
            QVERIFY(w.bChanged);
        });
        QVERIFY(!f_.wire->bChanged);
        QVERIFY(!QFile::exists(f_.DataFilePath()));
        const QStringList log = f_.LogLines();
        QCOMPARE(log.size(), 3);
        QCOMPARE(log[0], QStringLiteral("Impossibile leggere i valori di resistività da file"));
        QCOMPARE(log[1], kSaving);
        QVERIFY2(log[2].endsWith(QStringLiteral("Pos: 3")), qPrintable(log[2]));
    }

    void listWithoutEntriesLeavesNoUsableTable()
    {
        f_.Open([](frmResistivita&) {});
        f_.WriteDataFile({});
        f_.Open([&](frmResistivita& w) {
            QCOMPARE(f_.fake->msgBoxes.size(), std::size_t{1});
            QVERIFY(w.aMaterials.empty());
            AddMaterial(w, *f_.fake, QStringLiteral("0,000002"), QStringLiteral("Kanthal"));
            QVERIFY(w.aMaterials.empty());
            QVERIFY(!w.bChanged);
            QCOMPARE(w.cboResistivita->count(), 0);
        });
        const QStringList log = f_.LogLines();
        QCOMPARE(log.size(), 2);
        QVERIFY2(log[1].startsWith(kEditLogPrefix) && log[1].size() > kEditLogPrefix.size(),
                 qPrintable(log[1]));
        QCOMPARE(Count(log, kSaving), 0);
    }

    void eachOpeningClearsTheFlagAndRereads()
    {
        f_.Open([&](frmResistivita& w) {
            AddMaterial(w, *f_.fake, QStringLiteral("0,000002"), QStringLiteral("Kanthal"));
        });
        // Someone else changes the file between two openings.
        f_.WriteDataFile({{QStringLiteral("Altro"), QStringLiteral("0.000003")}});
        f_.wire->bChanged = true;
        f_.Open([&](frmResistivita& w) {
            QVERIFY(!w.bChanged);
            QCOMPARE(Names(w.aMaterials), QStringList{"Altro"});
            QCOMPARE(w.aMaterials[0].resistivity, QStringLiteral("0,000003"));
        });
    }

private:
    WireFixture f_;
};

QTEST_MAIN(TestWireEditing)
#include "test_wire_editing.moc"
