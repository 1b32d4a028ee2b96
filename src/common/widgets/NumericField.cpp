#include "common/widgets/NumericField.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "common/AppState.h"
#include "common/Platform.h"
#include "common/modFunction.h"
#include "common/widgets/Controls.h"

namespace sverzo {

void SelectText(QLineEdit* box)
{
    if (box == nullptr)
        return;
    if (!box->hasFocus())
        box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, static_cast<int>(box->text().size()));
}

QLineEdit* MakeNumberBox(QWidget* parent, const char* name)
{
    QLineEdit* box = MakeTextBox(parent, name);
    NumericField::Attach(box);
    return box;
}

NumericField* NumericField::Attach(QLineEdit* box)
{
    auto* field = new NumericField(box);
    box->installEventFilter(field);
    return field;
}

NumericField::NumericField(QLineEdit* box) : QObject(box), box_(box) {}

int NumericField::FilterKey(int keyCode)
{
    if (keyCode < 0 || keyCode > 255 || !IsValidKey(static_cast<short>(keyCode)))
        return 0;
    const QString converted = ConvDecimal(QString(QChar(keyCode)));
    // With an empty separator a full stop or comma has nothing to become.
    if (converted.isEmpty())
        return 0;
    return converted.at(0).unicode();
}

bool NumericField::FilterCommit(QInputMethodEvent* event)
{
    // A dead key or an input method hands over finished text without a key press: it
    // passes the same filter, character by character, as typed keys do.
    const QString commit = event->commitString();
    if (commit.isEmpty() || passing_)
        return false;
    QString accepted;
    for (QChar c : commit) {
        const int code = FilterKey(c.unicode());
        if (code == 0)
            Platform().Beep();
        else
            accepted.append(QChar(code));
    }
    if (accepted == commit)
        return false;
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    // The filtered copy goes through untouched: a separator such as an error text could
    // otherwise turn an accepted character into one the filter refuses.
    passing_ = true;
    QCoreApplication::sendEvent(box_, &filtered);
    passing_ = false;
    return true;
}

bool NumericField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return false;

    if (event->type() == QEvent::FocusIn) {
        SelectText(box_);
        // A mouse click places the cursor after the focus arrives; select again once it has.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QTimer::singleShot(0, box_, [box = box_] { SelectText(box); });
        }
        return false;
    }

    if (event->type() == QEvent::InputMethod)
        return FilterCommit(static_cast<QInputMethodEvent*>(event));

    if (event->type() != QEvent::KeyPress)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys that produce no character are never filtered; X11 gives Delete the code 127.
    if (text.isEmpty() || text == QStringLiteral("\x7f"))
        return false;

    QString accepted;
    for (QChar c : text) {
        const int code = FilterKey(c.unicode());
        if (code == 0) {
            Platform().Beep();
            return true;
        }
        accepted.append(QChar(code));
    }
    if (accepted == text)
        return false;
    box_->insert(accepted);
    return true;
}

} // namespace sverzo
