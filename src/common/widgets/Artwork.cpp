/*
 * Builds the program's icons from the drawings in the Qt resources, either as an icon holding
 * several sizes or as one pixmap fitted to a screen's pixel ratio.
 */
#include "common/widgets/Artwork.h"

#include <cmath>

namespace sverzo {

namespace {

QString ProgramIconFile(int side)
{
    return QStringLiteral(":/icons/sverzo-%1.png").arg(side);
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int side : kWindowIconSides)
        icon.addFile(ProgramIconFile(side), QSize(side, side));
    return icon;
}

QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio)
{
    // The smallest drawing with at least as many device pixels, or else the largest.
    const int wanted = static_cast<int>(std::ceil(side * devicePixelRatio));
    // Stays in force when no drawing is large enough: 300 wanted pixels take the 256 drawing,
    // scaled up.
    int drawn = kProgramIconSides[std::size(kProgramIconSides) - 1];
    for (int candidate : kProgramIconSides) {
        // The first match is the smallest only because the sides are listed in rising order. For
        // side 20 at ratio 1, the 32 drawing is taken and scaled down to 20.
        if (candidate >= wanted) {
            drawn = candidate;
            break;
        }
    }
    QPixmap pixmap(ProgramIconFile(drawn));
    if (drawn != wanted)
        pixmap = pixmap.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon CalculatorIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/calculator-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/calculator-64.png"), QSize(64, 64));
    return icon;
}

} // namespace sverzo
