#pragma once

#include <cstdint>

#include <QDialog>

namespace sverzo {

class frmMain;

// The settings window: decimals and logging.
class frmCfg : public QDialog {
public:
    explicit frmCfg(frmMain& owner);

    // Shows the current settings in the controls; called before the window is shown.
    void SetCfgData(std::int32_t lDec, bool bLog);

private:
    frmMain& owner_;
};

} // namespace sverzo
