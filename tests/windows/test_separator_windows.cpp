// The decimal separator from the Windows registry, end to end: the user's sDecimal under
// HKEY_CURRENT_USER\Control Panel\International, read by the real registry layer at the
// main window's start, is the one the results show and the one a typed "." or ","
// becomes. Runs on Windows (under Wine here), in a registry of its own run.

#include <windows.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Controls.h"
#include "WindowFixture.h"
#include "app/frmMain.h"
#include "common/AppState.h"
#include "common/Platform.h"

using namespace sverzo;
using namespace sverzo::test;

namespace {

// Sets the user's decimal separator as the Control Panel does.
bool SetUserDecimal(const wchar_t* separator)
{
    const DWORD bytes = DWORD((wcslen(separator) + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", REG_SZ,
                           separator, bytes) == ERROR_SUCCESS;
}

} // namespace

class SeparatorFromTheRegistry : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f_ = std::make_unique<WindowFixture>();
        // The registry the program really reads, not the fixture's stand-in.
        SetActiveRegistry(nullptr);
    }
    void cleanup()
    {
        window_.reset();
        f_.reset();
    }

    void resultsAndTypingUseIt_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("comma") << ",";
        QTest::newRow("full stop") << ".";
    }

    void resultsAndTypingUseIt()
    {
        QFETCH(QString, separator);
        QVERIFY(SetUserDecimal(reinterpret_cast<const wchar_t*>(separator.utf16())));
        window_ = std::make_unique<frmMain>();
        QCOMPARE(App().DecimalSeparator, separator);

        auto* r = Control<QLineEdit>(*window_, "txtRMis");
        auto* p = Control<QLineEdit>(*window_, "txtP");
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // One value typed with a full stop, the other with a comma: both become the
        // user's separator as they are typed.
        QTest::keyClicks(r, QStringLiteral("4.6"));
        QTest::keyClicks(p, QStringLiteral("50,5"));
        QCOMPARE(r->text(), QStringLiteral("4") + separator + QStringLiteral("6"));
        QCOMPARE(p->text(), QStringLiteral("50") + separator + QStringLiteral("5"));
        Control<QPushButton>(*window_, "cmdCalc")->click();

        // sqrt(50.5 * 4.6) = sqrt(232.3) = 15.2414...; sqrt(50.5 / 4.6) = sqrt(10.9783) =
        // 3.3133...; two places, the data file being absent.
        QCOMPARE(Control<QLineEdit>(*window_, "txtVTrasf")->text(),
                 QStringLiteral("15") + separator + QStringLiteral("24"));
        QCOMPARE(Control<QLineEdit>(*window_, "txtITrasf")->text(),
                 QStringLiteral("3") + separator + QStringLiteral("31"));
    }

private:
    std::unique_ptr<WindowFixture> f_;
    std::unique_ptr<frmMain> window_;
};

QTEST_MAIN(SeparatorFromTheRegistry)
#include "test_separator_windows.moc"
