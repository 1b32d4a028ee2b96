#pragma once

// The wire-sizing window: from an alloy, a gauge or diameter, a length and the
// temperature the wire must reach, the current it draws, its hot resistance, voltage
// and power, and the transformer to buy, with the heating curve beside the results.
// The main window makes it when its menu entry is chosen and drops it once closed.

#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "calc/WireSizing.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sverzo {

class HeatingChart;
class TwipLayout;
class frmMain;
struct TwipRow;

class frmDimensionamento : public QDialog {
    Q_OBJECT

public:
    // Builds the window and its controls over the main window, which receives "Usa".
    explicit frmDimensionamento(frmMain& owner);
    ~frmDimensionamento() override;

    // Controls, named as in the layout table, for the handlers and the tests.
    QLabel* lblLega = nullptr;
    QComboBox* cboLega = nullptr;
    QLabel* lblCalibro = nullptr;
    QComboBox* cboCalibro = nullptr;
    QLabel* lblDiametro = nullptr;
    QLineEdit* txtDiametro = nullptr;
    QLabel* lblMm = nullptr;
    QLabel* lblLunghezza = nullptr;
    QLineEdit* txtLunghezza = nullptr;
    QLabel* lblCm = nullptr;
    QLabel* lblTempFilo = nullptr;
    QLineEdit* txtTempFilo = nullptr;
    QLabel* lblGradiFilo = nullptr;
    QLabel* lblTempAmb = nullptr;
    QLineEdit* txtTempAmb = nullptr;
    QLabel* lblGradiAmb = nullptr;
    QGroupBox* frRisultati = nullptr;
    QLabel* lblCorrente = nullptr;
    QLineEdit* txtCorrente = nullptr;
    QLabel* lblA = nullptr;
    QLabel* lblResCaldo = nullptr;
    QLineEdit* txtResCaldo = nullptr;
    QLabel* lblOhm = nullptr;
    QLabel* lblTensione = nullptr;
    QLineEdit* txtTensione = nullptr;
    QLabel* lblV = nullptr;
    QLabel* lblPotenza = nullptr;
    QLineEdit* txtPotenza = nullptr;
    QLabel* lblW = nullptr;
    QLabel* lblPotCm = nullptr;
    QLineEdit* txtPotCm = nullptr;
    QLabel* lblWcm = nullptr;
    QLabel* lblTipico = nullptr;
    QLabel* lblTrasf = nullptr;
    QLineEdit* txtTrasf = nullptr;
    QLabel* lblAvviso = nullptr;
    HeatingChart* picGrafico = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdUsa = nullptr;
    QPushButton* cmdExit = nullptr;

    // Handlers.
    void cboCalibro_Click(int index);
    void txtDiametro_Change();
    void cmdCalc_Click();
    void cmdUsa_Click();
    void cmdExit_Click();

    // The window's layout table, in twips, in the order of the design.
    std::vector<TwipRow> LayoutTable();

    // The layout in use and the factor it was applied with, for the tests.
    TwipLayout& Layout() { return *layout_; }
    double LayoutFactor() const { return layoutFactor_; }

    // The client area as the layout table gives it, in twips.
    static constexpr int kClientWidthTwips = 12165;
    static constexpr int kClientHeightTwips = 6060;

protected:
    // Escape does nothing: the window closes by Exit, "Usa" or its close box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void ShowResult(const WireCase& wire, const SizingResult& result);

    frmMain& owner_;
    std::unique_ptr<TwipLayout> layout_;
    double layoutFactor_ = 1.0;
    // The figures on show, rounded as shown, for "Usa".
    std::optional<double> shownResistance_;
    std::optional<double> shownPower_;
};

} // namespace sverzo
