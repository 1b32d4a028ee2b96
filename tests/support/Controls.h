#pragma once

// Windows keep their controls private; tests find them by the objectName that the
// window's layout table gives them, as a screen reader or a user finds them by caption.

#include <QObject>
#include <QString>

namespace sverzo::test {

// The window's child of that type and name; a missing control ends the test run, since
// every test after it would only fail for the same reason.
template <typename T> T* Control(const QObject& window, const char* name)
{
    T* control = window.findChild<T*>(QLatin1String(name));
    if (control == nullptr)
        qFatal("the window has no control named %s", name);
    return control;
}

} // namespace sverzo::test
