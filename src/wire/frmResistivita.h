#pragma once

// The wire-resistance window. The object (material table and change flag) lives from the
// first opening to the end of the program; its dialog and controls are made anew at
// every opening.

namespace sverzo {

class frmMain;

class frmResistivita {
public:
    explicit frmResistivita(frmMain& owner);
    ~frmResistivita();

    // Opens the window modally (load step, modal showing, unload); returns once closed.
    void Show();

private:
    frmMain& owner_;
};

} // namespace sverzo
