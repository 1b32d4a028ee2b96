#include "wire/frmResistivita.h"

namespace sverzo {

// Placeholder until the window is built.
frmResistivita::frmResistivita(frmMain& owner) : owner_(owner) {}
frmResistivita::~frmResistivita() = default;
void frmResistivita::Show() {}

} // namespace sverzo
