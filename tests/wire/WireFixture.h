#pragma once

// What every test of the wire-resistance window starts from: a temporary program folder,
// the scripted desktop, an in-memory registry, a real main window and the window object,
// the application state set to an Italian notation and a log with a fixed clock.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "Controls.h"
#include "FakePlatform.h"
#include "app/frmMain.h"
#include "common/MemoryRegistry.h"
#include "common/modFunction.h"
#include "wire/frmResistivita.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sverzo::test {

using Entries = std::vector<std::pair<QString, QString>>;

// The fixture's usual list: one name with a full stop, values written with full stops.
Entries ThreeMaterials();

class WireFixture {
public:
    // Builds everything afresh; call from init().
    void SetUp();
    // Takes everything down and puts the process state back; call from cleanup().
    void TearDown();

    // Writes Prog_Data.xml into the program folder with these entries under Config/Res.
    void WriteDataFile(const Entries& entries) const;
    QString DataFilePath() const;
    QByteArray DataFileBytes() const;

    // The log lines written so far, without their time stamps.
    QStringList LogLines() const;

    // Opens the window; the script drives it while it is shown.
    void Open(const std::function<void(frmResistivita&)>& script);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<frmMain> main;

    // The material list the window edits, kept by the main window between openings.
    MaterialBook& Materials() { return main->Materials(); }
    LogConfig logConfig;
};

// The window's controls, found by the names of its layout table.
struct WireUi {
    QGroupBox* frRes;
    QComboBox* cboResistivita;
    QLineEdit* txtResistivita;
    QLabel* lblResistivita;
    QLabel* lblOhmxM;
    QCheckBox* chkElenco;
    QPushButton* cmdElenco;
    QLabel* lblLunghezza;
    QLineEdit* txtLunghezza;
    QLabel* lblCm;
    QLabel* lblDiametro;
    QLineEdit* txtDiametro;
    QLabel* lblMm;
    QPushButton* cmdCalc;
    QPushButton* cmdExit;
    QLabel* Image1;
};
WireUi Ui(const frmResistivita& window);

// Types the text into the box key by key, through its numeric-field filter.
void Type(QLineEdit* box, const QString& text);

// The entries of the list, in order.
QStringList ListEntries(const QComboBox* list);

// The names of the table, in order.
QStringList Names(const MaterialTable& table);

} // namespace sverzo::test
