/*
 * Reads a regular file, or its first bytes, through a single descriptor, so that the rollback, the
 * stamp, the size and the bytes all concern the same open file.
 */
#include "common/RegularFileRead.h"

#include "common/Failure.h"
#include "common/PosixFile.h"
#include "common/RollbackJournal.h"

#include <fcntl.h>

namespace sverzo {

using namespace posix;

QByteArray ReadRegularFile(const QString& path, qint64 maxSize, qint64 firstBytes, bool* whole,
                           FileStamp* stamp)
{
    const Fd fd = OpenRegular(path, O_RDONLY);
    struct stat info = Examine(fd.get(), path);
    // A rollback can change the file, so the size and stamp must come from a second look.
    if (RollBackCutRewrite(path, fd.get()))
        info = Examine(fd.get(), path);
    if (stamp)
        *stamp = StampOf(info);
    const qint64 size = info.st_size;
    const auto tooLarge = [&] {
        return Failure(QStringLiteral("%1 supera i %2 byte").arg(path).arg(maxSize));
    };
    if (maxSize >= 0 && size > maxSize)
        throw tooLarge();
    const qint64 wanted = firstBytes >= 0 && firstBytes < size ? firstBytes : size;
    // One byte more than the size told, to see a file that grew meanwhile.
    QByteArray bytes(wanted + 1, Qt::Uninitialized);
    const qint64 got = ReadFully(fd.get(), bytes.data(), wanted + 1, 0);
    if (got < 0)
        Fail(QStringLiteral("impossibile leggere %1").arg(path), errno);
    if (maxSize >= 0 && got > maxSize)
        throw tooLarge();
    // With 10 bytes told and 11 read, the file grew: whole is false and the caller gets the first
    // 10.
    if (whole)
        *whole = got <= wanted && wanted == size;
    bytes.truncate(qMin(got, wanted));
    return bytes;
}

} // namespace sverzo
