#include "dialogs/frmAbout.h"

namespace sverzo {

// Placeholder until the window is built.
frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {}

} // namespace sverzo
