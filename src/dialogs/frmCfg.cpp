#include "dialogs/frmCfg.h"

namespace sverzo {

// Placeholder until the window is built.
frmCfg::frmCfg(frmMain& owner) : owner_(owner) {}
void frmCfg::SetCfgData(std::int32_t, bool) {}

} // namespace sverzo
