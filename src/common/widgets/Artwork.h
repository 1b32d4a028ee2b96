#pragma once

#include <QIcon>
#include <QPixmap>

namespace sverzo {

// The sizes the program's icon is drawn in, smallest first.
inline constexpr int kProgramIconSides[] = {16, 32, 48, 64, 128, 256};

// The program's icon (the hot-wire bow) in every size it is drawn in.
QIcon ProgramIcon();

// The program's icon at a side in logical pixels, drawn for the device pixel ratio
// (at 200 % a 32-pixel side takes the 64-pixel drawing).
QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio);

// The wire-resistance window's pocket-calculator icon, at 32 and 64 pixels.
QIcon CalculatorIcon();

} // namespace sverzo
