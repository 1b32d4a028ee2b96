// Pictures of the wire-resistance window in both modes, with the shipped material list,
// for the documentation. Runs only when SVERZO_SHOTS names the folder to write them to.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "WireFixture.h"
#include "common/AppState.h"

using namespace sverzo;
using namespace sverzo::test;

class TestWireShots : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        folder_ = qEnvironmentVariable("SVERZO_SHOTS");
        if (folder_.isEmpty())
            QSKIP("SVERZO_SHOTS is not set");
        f_.SetUp();
        QFile::remove(f_.DataFilePath());
        QVERIFY(QFile::copy(QStringLiteral(SVERZO_SHIPPED_DATA), f_.DataFilePath()));
    }
    void cleanup()
    {
        if (folder_.isEmpty())
            return;
        QVERIFY(f_.fake->unexpected.empty());
        f_.TearDown();
    }

    void bothModes()
    {
        f_.Open([&](frmResistivita& w) {
            QDialog* d = &w;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QCOMPARE(Ui(w).cboResistivita->count(), 8);
            Ui(w).cboResistivita->setCurrentIndex(0);
            Type(Ui(w).txtLunghezza, QStringLiteral("100"));
            Type(Ui(w).txtDiametro, QStringLiteral("0.5"));
            QTest::qWait(200);
            Save(*d, QStringLiteral("frmResistivita-list.png"));

            Ui(w).chkElenco->click();
            Type(Ui(w).txtResistivita, QStringLiteral("0.0000011"));
            QTest::qWait(100);
            Save(*d, QStringLiteral("frmResistivita-typed.png"));
        });
    }

private:
    void Save(QDialog& d, const QString& name)
    {
        const QString path = QDir(folder_).filePath(name);
        QVERIFY2(d.grab().save(path), qPrintable(path));
    }

    QString folder_;
    WireFixture f_;
};

QTEST_MAIN(TestWireShots)
#include "test_wire_shots.moc"
