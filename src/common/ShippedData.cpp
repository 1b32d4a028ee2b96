#include "common/ShippedData.h"

#include "common/Failure.h"
#include "datafile/Xml_Function.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace sverzo {

namespace {

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes bytes as the new file path and returns true, or returns false when path exists
// already (it is left as it is). The bytes go to a temporary file in the same folder,
// flushed and synced to the disk, which then takes the name only if the name is still
// free; the folder is synced last, so that the new name survives a power cut. Throws
// Failure on any error, with no temporary file left behind.
bool WriteNewFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    QFile temp;
    for (int attempt = 1;; ++attempt) {
        temp.setFileName(target.absoluteDir().filePath(
            QStringLiteral(".%1.%2.tmp")
                .arg(target.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        // NewOnly: never write into a file someone else made. The mode follows the umask.
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        // A name that is taken is tried again under another; any other error ends here.
        if (!temp.exists() || attempt == 16)
            throw Failure(
                QStringLiteral("cannot create a file beside %1: %2").arg(path, temp.errorString()));
    }

    const auto fail = [&](const QString& why) {
        temp.close();
        QFile::remove(temp.fileName());
        throw Failure(QStringLiteral("cannot write %1: %2").arg(path, why));
    };
    if (temp.write(bytes) != bytes.size())
        fail(temp.errorString());
#ifdef _WIN32
    if (::_commit(temp.handle()) != 0)
        fail(ErrnoText(errno));
#else
    if (::fsync(temp.handle()) != 0)
        fail(ErrnoText(errno));
#endif
    temp.close();
    if (temp.error() != QFileDevice::NoError)
        fail(temp.errorString());

    // The temporary file takes the name only while it is free: a data file that
    // appeared meanwhile (a second start, the user) wins.
    bool placed = false;
    bool taken = false;
    QString why;
#ifdef _WIN32
    placed = ::MoveFileExW(reinterpret_cast<const wchar_t*>(
                               QDir::toNativeSeparators(temp.fileName()).utf16()),
                           reinterpret_cast<const wchar_t*>(
                               QDir::toNativeSeparators(target.absoluteFilePath()).utf16()),
                           MOVEFILE_WRITE_THROUGH) != 0;
    if (!placed) {
        const DWORD error = ::GetLastError();
        taken = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
        why = QStringLiteral("error %1").arg(error);
    }
#else
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    int error = EINVAL;
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    placed =
        ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
    error = placed ? 0 : errno;
#endif
    // A file system without the no-replace rename: a hard link refuses a taken name
    // just the same, and the temporary name is then dropped.
    if (!placed && (error == EINVAL || error == ENOSYS)) {
        placed = ::link(from.constData(), to.constData()) == 0;
        error = placed ? 0 : errno;
        ::unlink(from.constData());
    }
    taken = !placed && error == EEXIST;
    why = ErrnoText(error);
#endif
    if (!placed) {
        QFile::remove(temp.fileName());
        if (taken)
            return false;
        throw Failure(QStringLiteral("cannot write %1: %2").arg(path, why));
    }

#ifndef _WIN32
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && ::fsync(folder) == 0;
    const int syncError = errno;
    if (folder >= 0)
        ::close(folder);
    if (!synced)
        throw Failure(
            QStringLiteral("cannot sync the folder of %1: %2").arg(path, ErrnoText(syncError)));
#endif
    return true;
}

} // namespace

bool PlaceShippedData(const QString& folder, QString* reason)
{
    const QString dataPath = FormFullPath(folder, DataFileName());
    if (QFileInfo::exists(dataPath))
        return true;
    try {
        QFile shipped(FormFullPath(folder, ShippedDataFileName()));
        if (!shipped.open(QIODevice::ReadOnly))
            throw Failure(QStringLiteral("cannot read %1: %2")
                              .arg(shipped.fileName(), shipped.errorString()));
        const QByteArray bytes = shipped.readAll();
        if (shipped.error() != QFileDevice::NoError)
            throw Failure(QStringLiteral("cannot read %1: %2")
                              .arg(shipped.fileName(), shipped.errorString()));
        WriteNewFileAtomically(dataPath, bytes);
        return true;
    } catch (const Failure& failure) {
        if (reason != nullptr)
            *reason = failure.description();
        return false;
    }
}

} // namespace sverzo
