#include "common/widgets/Artwork.h"

namespace sverzo {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int side : kProgramIconSides)
        icon.addFile(QStringLiteral(":/icons/sverzo-%1.png").arg(side), QSize(side, side));
    return icon;
}

QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio)
{
    return ProgramIcon().pixmap(QSize(side, side), devicePixelRatio);
}

QIcon CalculatorIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/calculator-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/calculator-64.png"), QSize(64, 64));
    return icon;
}

} // namespace sverzo
