#pragma once

#include <cstdint>
#include <memory>

#include <QMainWindow>

#include "calc/MaterialBook.h"
#include "common/widgets/FormDialog.h"
#include "common/widgets/HandOver.h"

namespace sverzo {

// The main window: start-up, the bow supply calculation and the menu. The other
// windows hand their values back through the receivers of HandOver.h.
class frmMain : public QMainWindow,
                public ResistanceReceiver,
                public SettingsReceiver,
                public SupplyReceiver {
public:
    // Builds the controls, runs the load step and sizes the window; show() follows.
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The wire-resistance window hands its rounded result back: txtRMis gets it as text,
    // both results are emptied. Traps nothing.
    void SetR(double tmpR) override;

    // The settings window hands back new settings; they take effect at the next
    // calculation.
    void SetCfg(std::int32_t lDec, bool bLog) override;

    // Another window (wire sizing) hands over a resistance and a power: both go into
    // their fields and the calculation runs as if Calc. had been pressed.
    void UseSupply(double ohms, double watts) override;

    // Handlers.
    void Form_Load();
    void cmdCalc_Click();
    void cmdExit_Click();
    void mnuCalcR_Click();
    void mnuCgf_Click();
    void mnuDimensionamento_Click();
    void mnuAbout_Click();

    // The window's design (caption, frame, layout table with its client area).
    static const WindowDesign& Design();

    // The layout in use and its factor, for the tests.
    const TwipLayout& Layout() const { return *layout_; }
    double LayoutFactor() const { return layoutFactor_; }

    // The material list of the wire-resistance window, kept from its first opening to
    // the end of the program.
    MaterialBook& Materials() { return materials_; }

private:
    struct Ui;

    void CreateMenu();
    void ConnectHandlers();

    std::unique_ptr<Ui> ui_;
    std::unique_ptr<TwipLayout> layout_;
    double layoutFactor_ = 1.0;
    MaterialBook materials_;
};

} // namespace sverzo
