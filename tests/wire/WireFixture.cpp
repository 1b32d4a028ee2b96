#include "WireFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace sverzo::test {

Entries ThreeMaterials()
{
    return {{QStringLiteral("NiCr_80_20"), QStringLiteral("0.00000109")},
            {QStringLiteral("Ni.Cr"), QStringLiteral("0.0000011")},
            {QStringLiteral("FeCrAl"), QStringLiteral("0.00000145")}};
}

WireFixture::WireFixture() : WindowFixture(",")
{
    fake.groupSeparator = QStringLiteral(".");
    main = std::make_unique<frmMain>();
    main->move(100, 80);
    main->show();
    // The notation and settings every test relies on, whatever the main window read.
    SetStartedState(QStringLiteral(","), 2, true, QStringLiteral("."));
}

WireFixture::~WireFixture() = default;

void WireFixture::WriteDataFile(const Entries& entries) const
{
    WriteDataFile(DataFileText(QStringLiteral("True"), QStringLiteral("2"), entries));
}

void WireFixture::Open(const std::function<void(frmResistivita&)>& script)
{
    fake.modalScripts.push_back(
        [script](QDialog& window) { script(static_cast<frmResistivita&>(window)); });
    frmResistivita::Open(main->Materials(), *main, main.get());
}

WireUi Ui(const frmResistivita& w)
{
    return {
        Control<QGroupBox>(w, "frRes"),
        Control<QComboBox>(w, "cboResistivita"),
        Control<QLineEdit>(w, "txtResistivita"),
        Control<QLabel>(w, "lblResistivita"),
        Control<QLabel>(w, "lblOhmxM"),
        Control<QCheckBox>(w, "chkElenco"),
        Control<QPushButton>(w, "cmdElenco"),
        Control<QLabel>(w, "lblLunghezza"),
        Control<QLineEdit>(w, "txtLunghezza"),
        Control<QLabel>(w, "lblCm"),
        Control<QLabel>(w, "lblDiametro"),
        Control<QLineEdit>(w, "txtDiametro"),
        Control<QLabel>(w, "lblMm"),
        Control<QPushButton>(w, "cmdCalc"),
        Control<QPushButton>(w, "cmdExit"),
        Control<QLabel>(w, "Image1"),
    };
}

void Type(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, text);
}

QStringList ListEntries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

QStringList Names(const MaterialTable& table)
{
    QStringList names;
    for (const MaterialRow& row : table)
        names << row.name;
    return names;
}

} // namespace sverzo::test
