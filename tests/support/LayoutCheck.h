#pragma once

// What a user sees of a window's layout, checked from the widgets alone, without the
// window's own layout table: every caption whole inside its control, no two controls
// over each other (a frame holds its controls, which stay clear of its title), and
// everything inside its frame and the window. A label counts by the text or picture it
// draws, since its box may reach under a neighbour; a hidden control does not count.

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace sverzo::test {

// One line for each fault the user would see in the window as it stands; empty when none.
// Under SVERZO_EXPECT_DENSE the window must also be on a screen of two device pixels to
// the logical one, so that the 200 % run never passes at 100 %.
QStringList LayoutFaults(const QWidget& window);

// Fails the test with the faults of the window's layout.
#define SVERZO_VERIFY_LAYOUT(window)                                                               \
    do {                                                                                           \
        const QStringList layoutFaults_ = ::sverzo::test::LayoutFaults(window);                    \
        QVERIFY2(layoutFaults_.isEmpty(), qPrintable(layoutFaults_.join(QStringLiteral("; "))));   \
    } while (false)

// Fails the test unless the window grew in both directions from the size it had at the
// default font.
#define SVERZO_VERIFY_GROWN(before, window)                                                        \
    QVERIFY2((window).width() > (before).width() && (window).height() > (before).height(),         \
             qPrintable(QStringLiteral("%1x%2 from %3x%4")                                         \
                            .arg((window).width())                                                 \
                            .arg((window).height())                                                \
                            .arg((before).width())                                                 \
                            .arg((before).height())))

// The rows of a layout test: column "wideFont", false for the default font and true for a
// much wider one (WideFontScope).
void AddFontRows();

// A much wider application font (DejaVu Sans 14 pt) for as long as it lives; with `wide`
// false, the font stays as it is.
class WideFontScope {
public:
    explicit WideFontScope(bool wide = true);
    ~WideFontScope();
    WideFontScope(const WideFontScope&) = delete;
    WideFontScope& operator=(const WideFontScope&) = delete;

private:
    QFont saved_;
};

} // namespace sverzo::test
