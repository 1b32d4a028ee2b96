#pragma once

// The small screens every window must fit with all its buttons: 1366 x 768 at 100 %, and
// at 200 % a screen 1600 pixels wide and 1080 high. Around a window's client area a
// desktop adds its title bar and borders (about 16 x 40 logical pixels) and keeps a task
// bar of about 40.

#include <QSize>
#include <QString>
#include <QWidget>

namespace sverzo::test {

constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;
constexpr int kTaskBar = 40;

// Empty when the window, framed, fits the small screen of its scale; else what it measures.
inline QString SmallScreenMisfit(const QWidget& window)
{
    const double dpr = window.devicePixelRatioF();
    const QSize screen = dpr > 1.5 ? QSize(1600, 1080) : QSize(1366, 768);
    const QSize outer = window.size() + QSize(kFrameWidth, kFrameHeight + kTaskBar);
    if (outer.width() * dpr <= screen.width() && outer.height() * dpr <= screen.height())
        return {};
    return QStringLiteral("%1: %2 x %3 logical pixels at %4, framed %5 x %6 device pixels "
                          "on a %7 x %8 screen")
        .arg(window.objectName())
        .arg(window.width())
        .arg(window.height())
        .arg(dpr)
        .arg(outer.width() * dpr)
        .arg(outer.height() * dpr)
        .arg(screen.width())
        .arg(screen.height());
}

} // namespace sverzo::test
