#include "app/frmMain.h"

#include "common/widgets/TwipLayout.h"
#include "wire/frmResistivita.h"

namespace sverzo {

// Placeholder until the window is built.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent) { setWindowTitle(QStringLiteral("Sverzo")); }
frmMain::~frmMain() = default;
void frmMain::SetR(double) {}
void frmMain::SetCfg(std::int32_t, bool) {}
void frmMain::Form_Load() {}
void frmMain::cmdCalc_Click() {}
void frmMain::cmdExit_Click() {}
void frmMain::mnuCalcR_Click() {}
void frmMain::mnuCgf_Click() {}
void frmMain::mnuAbout_Click() {}
TwipLayout& frmMain::Layout() { return *layout_; }
void frmMain::CreateControls() {}
bool frmMain::eventFilter(QObject* w, QEvent* e) { return QMainWindow::eventFilter(w, e); }

} // namespace sverzo
