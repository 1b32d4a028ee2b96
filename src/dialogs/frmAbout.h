#pragma once

#include <memory>
#include <vector>

#include <QDialog>

class QLabel;
class QIcon;
class QPixmap;
class QPushButton;

namespace sverzo {

class TwipLayout;
struct TwipRow;

// The About window: title, version, credits and disclaimer. OK, Enter and the close
// box close it; it reads nothing but the version and changes nothing.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    // Creates the window and runs its load step; it opens centred on the screen.
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    // Controls, named as in the layout table, for the handlers and the tests.
    QLabel* lblAbout = nullptr;
    QLabel* Img1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* lblAbout_1 = nullptr;

    // Handlers.
    void Form_Load();
    void cmdOK_Click();

    // The window's layout table, in twips, in the order of the design.
    std::vector<TwipRow> LayoutTable();

    // The caption a label was given, line breaks as carriage returns. A label would
    // show a carriage return as a space, so it displays the text with line feeds.
    static QString Caption(const QLabel& label);

    // The layout in use and the factor it was applied with, for the tests.
    TwipLayout& Layout() { return *layout_; }
    double LayoutFactor() const { return layoutFactor_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void CentreOnScreen();

    std::unique_ptr<TwipLayout> layout_;
    double layoutFactor_ = 1.0;
};

} // namespace sverzo
