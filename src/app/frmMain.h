#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QMainWindow>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QShortcut;

namespace sverzo {

class TwipLayout;
struct TwipRow;
class frmResistivita;

// The main window: start-up, the bow supply calculation and the menu.
class frmMain : public QMainWindow {
public:
    // Builds the controls, runs the load step and sizes the window; show() follows.
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The wire-resistance window hands its rounded result back: txtRMis gets it as text,
    // both results are emptied. Traps nothing.
    void SetR(double tmpR);

    // The settings window hands back new settings; they take effect at the next
    // calculation.
    void SetCfg(std::int32_t lDec, bool bLog);

    // Controls, named as in the layout table, for the handlers and the tests.
    QLabel* lblRMis = nullptr;
    QLineEdit* txtRMis = nullptr;
    QLabel* lblOhm = nullptr;
    QLabel* lblP = nullptr;
    QLineEdit* txtP = nullptr;
    QLabel* lblWatt = nullptr;
    QGroupBox* frResult = nullptr;
    QLabel* lblVtrasf = nullptr;
    QLineEdit* txtVTrasf = nullptr;
    QLabel* lblVolt = nullptr;
    QLabel* lblItrasf = nullptr;
    QLineEdit* txtITrasf = nullptr;
    QLabel* lblAmpere = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdExit = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuCalcR = nullptr;
    QAction* mnuCgf = nullptr;
    QAction* mnuDimensionamento = nullptr;
    QAction* mnuAbout = nullptr;

    // Handlers.
    void Form_Load();
    void cmdCalc_Click();
    void cmdExit_Click();
    void mnuCalcR_Click();
    void mnuCgf_Click();
    void mnuDimensionamento_Click();
    void mnuAbout_Click();

    // The layout in use (table and factor), for the tests.
    TwipLayout& Layout();
    double LayoutFactor() const { return layoutFactor_; }

    // The client area as the layout table gives it, in twips.
    static constexpr int kClientWidthTwips = 3630;
    static constexpr int kClientHeightTwips = 2595;

private:
    void CreateControls();
    void CreateMenu();
    void ConnectHandlers();
    // The layout table, in its order, with the twip numbers as drawn.
    std::vector<TwipRow> LayoutTable();

    std::unique_ptr<TwipLayout> layout_;
    double layoutFactor_ = 1.0;
    // Enter anywhere in the window presses cmdCalc, the window's default button.
    QShortcut* returnKey_ = nullptr;
    QShortcut* enterKey_ = nullptr;
    // The wire-resistance window's object lives from its first opening to the end.
    std::unique_ptr<frmResistivita> resistivita_;
};

} // namespace sverzo
