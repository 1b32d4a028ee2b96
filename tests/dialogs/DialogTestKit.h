#pragma once

// What the settings and About window tests share: a temporary executable folder with
// a scripted desktop and registry, the data file fixture and a wide-font scope.

#include <initializer_list>
#include <memory>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include "FakePlatform.h"
#include "common/AppState.h"
#include "common/MemoryRegistry.h"
#include "common/RegistryAccess.h"
#include "common/widgets/TwipLayout.h"

namespace sverzo::test {

// The data file as the program ships it, CR LF line ends, with the two settings given.
inline QByteArray DataFileFixture(const QByteArray& writeLog, const QByteArray& decimal)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                      "<Config>\r\n"
                      "   <PRG>\r\n"
                      "       <WriteLog>") +
           writeLog + "</WriteLog>\r\n       <Decimal>" + decimal +
           "</Decimal>\r\n"
           "   </PRG>\r\n"
           "   <Res>\r\n"
           "       <NiCr_80_20>0.00000109</NiCr_80_20>\r\n"
           "       <FeCrAl>0.00000145</FeCrAl>\r\n"
           "   </Res>\r\n"
           "   <FatT>\r\n"
           "   </FatT>\r\n"
           "</Config>\r\n";
}

// One test's surroundings: its own executable folder, the desktop double, a registry
// whose decimal separator is the full stop, and the application state reset.
class DialogSandbox {
public:
    DialogSandbox()
    {
        ResetAppState();
        fake.exeFolder = dir.path();
        registry.SetValue(kHkeyCurrentUser, "Control Panel\\International", "sDecimal", ".");
        SetActiveRegistry(&registry);
    }
    ~DialogSandbox() { SetActiveRegistry(nullptr); }

    // The state the main window's load step leaves behind, set by hand.
    void SetStartedState(std::int32_t lDec, bool bLog)
    {
        App().DecimalSeparator = QStringLiteral(".");
        App().GroupSeparator = QString();
        App().AppFolder = dir.path();
        App().lDec = lDec;
        App().bLog = bLog;
    }

    QString DataPath() const { return dir.filePath(QStringLiteral("Prog_Data.xml")); }

    void WriteDataFile(const QByteArray& content) const
    {
        QFile file(DataPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

    // The file's bytes; empty when it does not exist.
    QByteArray DataFileBytes() const
    {
        QFile file(DataPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The text of the first element of that name in the data file, read by Qt's own
    // XML reader so that the check does not lean on the program's reader; a null
    // string when the file or the element is missing.
    QString ElementText(const QString& name) const
    {
        QXmlStreamReader reader(DataFileBytes());
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == name)
                return reader.readElementText();
        }
        return QString();
    }

    // Every file in the executable folder, hidden ones included.
    QStringList FolderFiles() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    FakePlatform fake;
    MemoryRegistry registry;
};

// A much wider application font for as long as it lives.
class WideFontScope {
public:
    WideFontScope() : saved_(QApplication::font())
    {
        QFont wide(QStringLiteral("DejaVu Sans"));
        wide.setPointSize(14);
        QApplication::setFont(wide);
    }
    ~WideFontScope() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

// One row of a window's layout as designed: the control, its name and its twips.
struct DesignedControl {
    QWidget* control;
    const char* name;
    int left, top, width, height;
};

// The window's layout table holds exactly the designed rows, in order, each control
// sits at its twips scaled by the factor, and the client area is fixed at its size.
inline void CheckLayoutAsDesigned(const QWidget& window, const std::vector<TwipRow>& rows,
                                  std::initializer_list<DesignedControl> expected, double f,
                                  int clientWidth, int clientHeight)
{
    QCOMPARE(rows.size(), expected.size());
    std::size_t i = 0;
    for (const DesignedControl& e : expected) {
        const TwipRow& row = rows[i++];
        QCOMPARE(row.control, e.control);
        QCOMPARE(e.control->objectName(), QString::fromLatin1(e.name));
        QCOMPARE(row.left, e.left);
        QCOMPARE(row.top, e.top);
        QCOMPARE(row.width, e.width);
        QCOMPARE(row.height, e.height);
        QCOMPARE(e.control->geometry(),
                 QRect(TwipsToPixels(e.left, f), TwipsToPixels(e.top, f), TwipsToPixels(e.width, f),
                       TwipsToPixels(e.height, f)));
    }
    const QSize client(TwipsToPixels(clientWidth, f), TwipsToPixels(clientHeight, f));
    QCOMPARE(window.size(), client);
    QCOMPARE(window.minimumSize(), client);
    QCOMPARE(window.maximumSize(), client);
}

} // namespace sverzo::test
