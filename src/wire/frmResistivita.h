#pragma once

// The wire-resistance window. The object (material table and change flag) lives from the
// first opening to the end of the program; its dialog and controls are made anew at
// every opening and destroyed once it has closed.

#include <memory>
#include <vector>

#include <QString>

#include "common/widgets/TwipLayout.h"
#include "datafile/MaterialTable.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sverzo {

class frmMain;
class ResistivitaDialog;

class frmResistivita {
public:
    explicit frmResistivita(frmMain& owner);
    ~frmResistivita();

    // One window object per main window: never copied.
    frmResistivita(const frmResistivita&) = delete;
    frmResistivita& operator=(const frmResistivita&) = delete;

    // Opens the window modally (load step, modal showing, unload); returns once closed.
    void Show();

    // The materials: kept from one opening to the next, replaced by every successful read.
    MaterialTable aMaterials;
    // True from the first change of the table until the next save attempt.
    bool bChanged = false;

    // Controls, named as in the layout table; valid only while the window is open.
    QGroupBox* frRes = nullptr;
    QComboBox* cboResistivita = nullptr;
    QLineEdit* txtResistivita = nullptr;
    QLabel* lblResistivita = nullptr;
    QLabel* lblOhmxM = nullptr;
    QCheckBox* chkElenco = nullptr;
    QPushButton* cmdElenco = nullptr;
    QLabel* lblLunghezza = nullptr;
    QLineEdit* txtLunghezza = nullptr;
    QLabel* lblCm = nullptr;
    QLabel* lblDiametro = nullptr;
    QLineEdit* txtDiametro = nullptr;
    QLabel* lblMm = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* Image1 = nullptr;

    // Handlers, run by the controls and by the tests.
    void Form_Load();
    void Form_Unload();
    void chkElenco_Click();
    void cmdCalc_Click();
    void cmdElenco_Click();
    void cmdExit_Click();

    // Fills cboResistivita with the table's names in table order, nothing selected.
    void RiempiCombo(const MaterialTable& table);

    // The open window (nullptr while closed), its layout and the factor applied to it.
    QDialog* Dialog() const;
    TwipLayout* Layout() const { return layout_.get(); }
    double LayoutFactor() const { return layoutFactor_; }

private:
    // The layout table: every control with its place and size in twips, in table order.
    std::vector<TwipRow> LayoutRows() const;
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();
    // The one way the window closes: by the close box, Exit or after a calculation.
    void CloseWindow();
    // Runs Form_Unload once per opening, whatever closed the window.
    void UnloadOnce();
    // The save question that comes before a mode switch while the table has changes.
    void AskToSave();
    void SaveMaterials();
    void DeleteMaterial();
    void AddMaterial();

    frmMain& owner_;
    std::unique_ptr<ResistivitaDialog> dialog_;
    std::unique_ptr<TwipLayout> layout_;
    double layoutFactor_ = 1.0;
    bool unloaded_ = true;
};

} // namespace sverzo
