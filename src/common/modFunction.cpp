/*
 * Holds small text helpers: a filter for typed character codes, the change of a decimal mark to
 * the one in the application state, and the joining of paths with the platform's separator.
 */
#include "common/modFunction.h"

#include "common/AppState.h"

namespace sverzo {

bool IsValidKey(short keyCode)
{
    switch (keyCode) {
    case 8:   // backspace
    case 9:   // tab
    case 10:  // line feed
    case 13:  // carriage return
    case 27:  // escape
    case 44:  // comma
    case 45:  // minus sign
    case 46:  // full stop
        return true;
    default:
        return keyCode >= 48 && keyCode <= 57;
    }
}

QString ConvDecimal(const QString& text)
{
    QString result = text;
    const QString& separator = App().DecimalSeparator;
    // The full stop is looked for first, and only one kind of mark is replaced: with "," as
    // separator "1.5" gives "1,5", while "1.234,5" gives "1,234,5".
    if (result.contains(QLatin1Char('.')))
        return result.replace(QLatin1Char('.'), separator);
    if (result.contains(QLatin1Char(',')))
        return result.replace(QLatin1Char(','), separator);
    return result;
}

QChar PathSeparator()
{
#ifdef _WIN32
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

QString JoinPath(const QString& folder, const QString& fileName)
{
    // Without this an empty folder would give "/name" on Linux, a path from the root.
    if (folder.isEmpty())
        return fileName;
    if (folder.endsWith(PathSeparator()))
        return folder + fileName;
    return folder + PathSeparator() + fileName;
}

// TODO(log): WriteLogLine, LogConfig, time stamp.
void WriteLogLine(const QString&, bool) {}
LogConfig CurrentLogConfig() { return {}; }
void SetLogConfigOverride(const LogConfig*) {}
QString LocaleDateSeparator() { return QStringLiteral("/"); }
QString LocaleTimeSeparator() { return QStringLiteral(":"); }
QString FormatTimeStamp(const QDateTime&, const QString&, const QString&) { return {}; }

} // namespace sverzo
