#pragma once

// What reaches a window without a key press: text that a dead key or an input method
// commits, and the actions a screen reader triggers.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QWidget>

namespace sverzo::test {

// Commits the text into the focused-or-not widget, as an input method does after a
// dead key or a composition.
inline void CommitText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event(QString(), {});
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

// Triggers one of the widget's accessibility actions (toggleAction(), pressAction() ...);
// false when the widget does not offer it.
inline bool TriggerAccessibleAction(QWidget* widget, const QString& action)
{
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    if (access == nullptr || access->actionInterface() == nullptr)
        return false;
    if (!access->actionInterface()->actionNames().contains(action))
        return false;
    access->actionInterface()->doAction(action);
    return true;
}

} // namespace sverzo::test
