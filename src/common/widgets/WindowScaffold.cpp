#include "common/widgets/WindowScaffold.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace sverzo {

Qt::WindowFlags FrameFlags(Border border, bool dialog)
{
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (border == Border::Sizable)
        flags |= Qt::WindowMinimizeButtonHint;
    else
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

void DressWindow(QWidget& window, const WindowDesign& design)
{
    window.setObjectName(QLatin1String(design.objectName));
    window.setWindowTitle(QString::fromUtf8(design.caption));
    window.setWindowFlags(FrameFlags(design.border, window.parentWidget() != nullptr));
}

ScaffoldDialog::ScaffoldDialog(const WindowDesign& design, QWidget* owner)
    : QDialog(owner), design_(design)
{
    DressWindow(*this, design);
    setSizeGripEnabled(false);
}

ScaffoldDialog::~ScaffoldDialog() = default;

void ScaffoldDialog::PrepareLayout()
{
    if (!layout_)
        layout_ = std::make_unique<TwipLayout>(this, this, design_.layout);
}

void ScaffoldDialog::AlsoFit(const char* controlName, const QString& caption)
{
    PrepareLayout();
    if (auto* control = findChild<QWidget*>(QLatin1String(controlName)))
        layout_->AlsoFit(control, caption);
}

double ScaffoldDialog::FitLayout()
{
    PrepareLayout();
    factor_ = layout_->ApplyFitted();
    if (design_.placement == Placement::CentredOnScreen)
        CentreOnScreen();
    return factor_;
}

void ScaffoldDialog::CentreOnScreen()
{
    // The frame is not known before the window is shown, so the owner's frame stands in
    // for it. A window placed by hand keeps its place when the dialog is shown.
    QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where == nullptr)
        return;
    QMargins frame;
    if (const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        owner != nullptr && owner->isVisible()) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QSize outerSize = size().grownBy(frame);
    const QRect desk = where->availableGeometry();
    move(desk.x() + (desk.width() - outerSize.width()) / 2,
         desk.y() + (desk.height() - outerSize.height()) / 2);
}

void ScaffoldDialog::EnsureUnloaded()
{
    if (isVisible())
        close();
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
}

void ScaffoldDialog::done(int result)
{
    // Every way of closing (a button, the close box, Enter on a default button) ends here.
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void ScaffoldDialog::keyPressEvent(QKeyEvent* event)
{
    if (design_.escape == EscapeKey::Ignored &&
        (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel))) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sverzo
