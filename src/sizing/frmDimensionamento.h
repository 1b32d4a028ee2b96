#pragma once

// The wire-sizing window: from an alloy, a gauge or diameter, a length and the
// temperature the wire must reach, the current it draws, its hot resistance, voltage
// and power, and the transformer to buy, with the heating curve beside the results.
// The main window makes it when its menu entry is chosen and drops it once closed.

#include <memory>
#include <optional>

#include "calc/WireSizing.h"
#include "common/widgets/FormDialog.h"
#include "common/widgets/HandOver.h"

namespace sverzo {

class frmDimensionamento : public FormDialog {
    Q_OBJECT

public:
    // Builds the window and its controls over the owner; "Usa" hands the hot resistance
    // and the power to `receiver`.
    frmDimensionamento(SupplyReceiver& receiver, QWidget* owner);
    ~frmDimensionamento() override;

    static const WindowDesign& Design();

    // Handlers.
    void cboCalibro_Click(int index);
    void txtDiametro_Change();
    void cmdCalc_Click();
    void cmdUsa_Click();
    void cmdExit_Click();

private:
    struct Ui;

    void ConnectHandlers();
    void ShowResult(const WireCase& wire, const SizingResult& result);

    SupplyReceiver& receiver_;
    std::unique_ptr<Ui> ui_;
    // The figures on show, rounded as shown, for "Usa".
    std::optional<double> shownResistance_;
    std::optional<double> shownPower_;
};

} // namespace sverzo
