// The layout check finds each fault a user would see, and passes a sound layout: a
// window that lies to the check would let every window test pass.

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "LayoutCheck.h"

using sverzo::test::LayoutFaults;

namespace {

// A small sound window: a right-aligned label before its text box, a button and a frame
// holding a check box, all with room to spare.
struct Window {
    QWidget root;
    QLabel* label = new QLabel(QStringLiteral("Lunghezza"), &root);
    QLineEdit* box = new QLineEdit(&root);
    QPushButton* button = new QPushButton(QStringLiteral("Calc."), &root);
    QGroupBox* frame = new QGroupBox(QStringLiteral("Risultati"), &root);
    QCheckBox* check = new QCheckBox(QStringLiteral("Scrivi Log"), frame);

    Window()
    {
        root.resize(400, 200);
        label->setObjectName(QStringLiteral("lblLunghezza"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(10, 10, 120, 24);
        box->setObjectName(QStringLiteral("txtLunghezza"));
        box->setGeometry(140, 10, 100, 24);
        button->setObjectName(QStringLiteral("cmdCalc"));
        button->setGeometry(260, 10, 100, 30);
        frame->setObjectName(QStringLiteral("frRes"));
        frame->setGeometry(10, 60, 300, 120);
        check->setObjectName(QStringLiteral("chkLog"));
        check->setGeometry(10, 50, 200, 24);
    }
};

using Spoil = std::function<void(Window&)>;

} // namespace

Q_DECLARE_METATYPE(Spoil)

class LayoutCheckTest : public QObject {
    Q_OBJECT

private slots:
    void findsWhatTheUserSees_data()
    {
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<QString>("fault"); // a part of the one fault expected; empty: none
        const QString none;
        QTest::newRow("sound") << Spoil([](Window&) {}) << none;
        QTest::newRow("a left-aligned label's box under its text box, the text clear of it")
            << Spoil([](Window& w) {
                   w.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                   w.label->setGeometry(10, 10, 200, 24);
               })
            << none;
        QTest::newRow("a right-aligned label's box past the window's edge, the text inside")
            << Spoil([](Window& w) { w.label->setGeometry(-10, 10, 140, 24); }) << none;
        QTest::newRow("a hidden control over another") << Spoil([](Window& w) {
            auto* hidden = new QLineEdit(&w.root);
            hidden->setGeometry(w.box->geometry());
            hidden->hide();
        }) << none;
        QTest::newRow("a button caption wider than the button")
            << Spoil([](Window& w) { w.button->setText(QStringLiteral("Calcola la resistenza")); })
            << "cmdCalc: caption";
        QTest::newRow("a label's text cut at its end") << Spoil([](Window& w) {
            w.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            w.label->setGeometry(10, 10, 30, 24);
        }) << "lblLunghezza: caption";
        QTest::newRow("a wrapping label without room for its lines") << Spoil([](Window& w) {
            w.label->setWordWrap(true);
            w.label->setText(QStringLiteral("Una didascalia lunga che va a capo più volte"));
        }) << "lblLunghezza: caption";
        QTest::newRow("a label's text over a text box") << Spoil([](Window& w) {
            w.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            w.label->setGeometry(80, 10, 120, 24);
        }) << "lblLunghezza (";
        QTest::newRow("two buttons over each other") << Spoil([](Window& w) {
            auto* other = new QPushButton(QStringLiteral("Exit"), &w.root);
            other->setObjectName(QStringLiteral("cmdExit"));
            other->setGeometry(300, 20, 90, 30);
        }) << "overlaps cmdExit";
        QTest::newRow("a button past the window's edge")
            << Spoil([](Window& w) { w.button->move(320, 10); }) << "reaches outside the window";
        QTest::newRow("a control past its frame's edge")
            << Spoil([](Window& w) { w.check->move(250, 50); }) << "reaches outside frRes";
        QTest::newRow("a control on its frame's title")
            << Spoil([](Window& w) { w.check->move(10, 0); }) << "covers the title of frRes";
        QTest::newRow("a frame title longer than the frame") << Spoil([](Window& w) {
            w.frame->setTitle(
                QStringLiteral("Risultati del calcolo della resistenza del filo caldo, in ohm"));
        }) << "frRes: title";
        QTest::newRow("a check box caption cut")
            << Spoil([](Window& w) { w.check->resize(40, 24); }) << "chkLog: caption";
        QTest::newRow("a text box too low for a line")
            << Spoil([](Window& w) { w.box->resize(100, 8); }) << "txtLunghezza: text";
        QTest::newRow("a number wider than its box")
            << Spoil([](Window& w) { w.box->setText(QStringLiteral("12345678901234567890,25")); })
            << "txtLunghezza: text";
        QTest::newRow("a list entry wider than the list") << Spoil([](Window& w) {
            auto* list = new QComboBox(&w.root);
            list->setObjectName(QStringLiteral("cboResistivita"));
            list->addItem(QStringLiteral("Nichel_Cromo_80_20_per_taglio"));
            list->setGeometry(10, 190 - 30, 60, 24);
            w.frame->resize(300, 90);
        }) << "cboResistivita: entry";
    }

    void findsWhatTheUserSees()
    {
        QFETCH(Spoil, spoil);
        QFETCH(QString, fault);
        Window w;
        spoil(w);
        const QStringList faults = LayoutFaults(w.root);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        } else {
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.front().contains(fault), qPrintable(faults.front()));
        }
    }

    void theDenseRunRefusesAPlainScreen()
    {
        // This test runs at 100 %: a 200 % run that is not dense must not pass.
        qputenv("SVERZO_EXPECT_DENSE", "1");
        Window w;
        const QStringList faults = LayoutFaults(w.root);
        qunsetenv("SVERZO_EXPECT_DENSE");
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.front().contains(QStringLiteral("device pixels")),
                 qPrintable(faults.front()));
    }
};

QTEST_MAIN(LayoutCheckTest)
#include "test_layoutcheck.moc"
