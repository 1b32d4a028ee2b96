#include "WireFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTime>

#include "common/AppState.h"
#include "common/Platform.h"
#include "common/RegistryAccess.h"

namespace sverzo::test {

Entries ThreeMaterials()
{
    return {{QStringLiteral("NiCr_80_20"), QStringLiteral("0.00000109")},
            {QStringLiteral("Ni.Cr"), QStringLiteral("0.0000011")},
            {QStringLiteral("FeCrAl"), QStringLiteral("0.00000145")}};
}

void WireFixture::SetUp()
{
    dir = std::make_unique<QTemporaryDir>();
    ResetAppState();
    fake = std::make_unique<FakePlatform>();
    fake->exeFolder = QDir::toNativeSeparators(dir->path());
    fake->exeName = QStringLiteral("sverzo");
    fake->groupSeparator = QStringLiteral(".");
    registry = std::make_unique<MemoryRegistry>();
    registry->SetValue(kHkeyCurrentUser, "Control Panel\\International", "sDecimal", ",");
    SetActiveRegistry(registry.get());

    logConfig = LogConfig{};
    logConfig.basePath = dir->filePath(QStringLiteral("sverzo"));
    logConfig.now = [] { return QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7)); };
    SetLogConfigOverride(&logConfig);

    main = std::make_unique<frmMain>();
    main->move(100, 80);
    main->show();

    // The notation and settings every test relies on, whatever the main window read.
    App().DecimalSeparator = QStringLiteral(",");
    App().GroupSeparator = QStringLiteral(".");
    App().AppFolder = fake->exeFolder;
    App().lDec = 2;
    App().bLog = true;
}

void WireFixture::TearDown()
{
    main.reset();
    SetLogConfigOverride(nullptr);
    SetActiveRegistry(nullptr);
    registry.reset();
    fake.reset();
    ResetAppState();
    dir.reset();
}

void WireFixture::WriteDataFile(const Entries& entries) const
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"),
                      QStringLiteral("<Config>"),
                      QStringLiteral("   <PRG>"),
                      QStringLiteral("       <WriteLog>True</WriteLog>"),
                      QStringLiteral("       <Decimal>2</Decimal>"),
                      QStringLiteral("   </PRG>"),
                      QStringLiteral("   <Res>")};
    for (const auto& [name, value] : entries)
        lines << QStringLiteral("       <%1>%2</%1>").arg(name, value);
    lines << QStringLiteral("   </Res>") << QStringLiteral("   <FatT>")
          << QStringLiteral("   </FatT>") << QStringLiteral("</Config>");
    QFile file(DataFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the fixture data file");
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

QString WireFixture::DataFilePath() const
{
    return dir->filePath(QStringLiteral("Prog_Data.xml"));
}

QByteArray WireFixture::DataFileBytes() const
{
    QFile file(DataFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList WireFixture::LogLines() const
{
    QFile file(logConfig.basePath + QStringLiteral(".log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString stamp = QStringLiteral("03/03/24 09:05:07 ");
    QStringList texts;
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        texts << (line.startsWith(stamp) ? line.mid(stamp.size())
                                         : QStringLiteral("<unstamped> ") + line);
    }
    return texts;
}

void WireFixture::Open(const std::function<void(frmResistivita&)>& script)
{
    fake->modalScripts.push_back(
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
