#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sverzo {

class TwipLayout;
class UpDown;
class frmMain;
struct TwipRow;

// The settings window: the decimals of every result and the logging switch. OK stores
// both in the data file and hands them to the main window; Cancel (Enter too, unless OK
// has the focus) and the close box change nothing; Escape does nothing.
class frmCfg : public QDialog {
    Q_OBJECT

public:
    // Creates the window and its controls over the main window, which gets the settings.
    explicit frmCfg(frmMain& owner);
    ~frmCfg() override;

    // Shows the current settings in the controls; called before the window is shown.
    void SetCfgData(std::int32_t lDec, bool bLog);

    // Controls, named as in the layout table, for the handlers and the tests.
    QLabel* lblDec = nullptr;
    QLineEdit* txtDec = nullptr;
    UpDown* ud = nullptr;
    QCheckBox* chkLog = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Handlers.
    void ud_DownClick();
    void ud_UpClick();
    void cmdOk_Click();
    void cmdCancel_Click();

    // The window's layout table, in twips, in the order of the design.
    std::vector<TwipRow> LayoutTable();

    // The layout in use and the factor it was applied with, for the tests.
    TwipLayout& Layout() { return *layout_; }
    double LayoutFactor() const { return layoutFactor_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    // The decimals text as a signed 32-bit integer, or nothing when it is not one.
    std::optional<std::int32_t> Decimals() const;

    frmMain& owner_;
    std::unique_ptr<TwipLayout> layout_;
    double layoutFactor_ = 1.0;
};

} // namespace sverzo
