#pragma once

#include <QDialog>

namespace sverzo {

// The About window: title, version, credits and disclaimer.
class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* parent = nullptr);
};

} // namespace sverzo
