// The documentation's picture of the wire-sizing window with a real case: SWG 26
// Ni-Cr 80/20, 100 cm, 300 °C in a 20 °C room. Run it on a real display (xvfb-run) with
// the folder to write to; QT_SCALE_FACTOR=2 gives the high-density picture.
//
//   xvfb-run -a build/dev/bin/take_sizing_shot docs

#include <cstdio>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "Controls.h"
#include "FakePlatform.h"
#include "app/frmMain.h"
#include "common/MemoryRegistry.h"
#include "common/RegistryAccess.h"
#include "sizing/frmDimensionamento.h"

using namespace sverzo;
using sverzo::test::Control;

namespace {

void Settle(QWidget& window)
{
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window);
    QTest::qWait(150);
}

void TypeInto(QWidget& window, const char* field, const QString& text)
{
    auto* box = Control<QLineEdit>(window, field);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Picks an entry the way a user does: open the list, go to it, press Enter.
void Pick(QWidget& window, const char* list, const QString& entry)
{
    auto* box = Control<QComboBox>(window, list);
    box->showPopup();
    QAbstractItemView* view = box->view();
    (void)QTest::qWaitForWindowExposed(view->window());
    view->setCurrentIndex(box->model()->index(box->findText(entry), 0));
    QTest::keyClick(view, Qt::Key_Return);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: take_sizing_shot FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const bool dense = app.devicePixelRatio() > 1.5;

    // The program's folder with the shipped data file, an Italian desktop.
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(SVERZO_SHIPPED_DATA), dir.filePath(QStringLiteral("Prog_Data.xml")));
    test::FakePlatform platform;
    platform.exeFolder = dir.path();
    platform.groupSeparator = QStringLiteral(".");
    MemoryRegistry registry;
    registry.SetValue(kHkeyCurrentUser, "Control Panel\\International", "sDecimal", ",");
    SetActiveRegistry(&registry);

    bool ok = false;
    {
        frmMain main;
        main.move(40, 40);
        Settle(main);
        frmDimensionamento sizing(main, &main);
        Settle(sizing);
        Pick(sizing, "cboCalibro", QStringLiteral("SWG 26"));
        TypeInto(sizing, "txtLunghezza", QStringLiteral("100"));
        TypeInto(sizing, "txtTempFilo", QStringLiteral("300"));
        Control<QPushButton>(sizing, "cmdCalc")->click();
        QTest::qWait(100);
        const QString file =
            QDir(folder).filePath(dense ? QStringLiteral("frmDimensionamento-200.png")
                                        : QStringLiteral("frmDimensionamento.png"));
        ok = !Control<QLineEdit>(sizing, "txtTrasf")->text().isEmpty() && sizing.grab().save(file);
        std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
        sizing.close();
    }
    SetActiveRegistry(nullptr);
    return ok ? 0 : 1;
}
